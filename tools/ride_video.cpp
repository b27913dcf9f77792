/*
 * Turns the events of a ride into the pictures and sounds of a video. The caller sets the first
 * ride state with begin, moves the time with moveTo, applies the events due and then asks for the
 * frame. Events change the shared route session and add sounds at the current video time; frame
 * reads the panel and the display state back and composes them into one kept picture. Video times
 * are in microseconds, simulated times in milliseconds.
 */
#include "tools/ride_video.h"

#include "announce/announcement_list.h"
#include "announce/espeak_synthesizer.h"
#include "lcd_display/fare_paging.h"
#include "lcd_display/lcd_name_source.h"
#include "lcd_display/lcd_painter.h"
#include "lcd_display/lcd_turns.h"
#include "lcd_display/written_kana.h"
#include "recorder/manual_scroll_clock.h"
#include "recorder/sound_cue_recorder.h"
#include "recorder/sound_mix.h"
#include "ride/ride_guidance.h"
#include "sound/stop_request_chime.h"
#include "tools/panel_run.h"

#include <QPainter>
#include <QTime>

using namespace Qt::StringLiterals;

// The look is moved into m_look, so the later initialisers read the member and not the emptied
// parameter. Members are initialised in the order of their declaration, so m_look has to stay
// declared before m_places.
RideVideo::RideVideo(Look look, Ride &ride, PanelRun &run, ManualScrollClock &strip, SoundMix &mix,
                     SoundCueRecorder &cues, qint64 &now, std::vector<AnnouncementEntry> announcements)
    : m_look(std::move(look))
    , m_ride(ride)
    , m_run(run)
    , m_strip(strip)
    , m_mix(mix)
    , m_cues(cues)
    , m_now(now)
    , m_announcements(std::move(announcements))
    , m_voice(run.displayState().stopNames)
    , m_places(RecordLayout::places(m_look.layout, m_look.size, run.panel().size(),
                                    LcdPainter::aspect(m_look.lcd.twoScreens)))
    , m_names(LcdNameSource::namesOf(run.displayState().stopNames,
                                     LcdNameSource::folderOf(run.settings().announcementFolder(), run.settings().fareFolder()),
                                     &writtenKana))
{
}

// Comes before apply for the same moment, since apply places the speech by m_now.
void RideVideo::moveTo(qint64 videoTime)
{
    m_strip.moveTo(std::chrono::microseconds(videoTime));
    m_now = videoTime;
}

void RideVideo::begin(std::vector<qint64> arrivals)
{
    m_ridePart.simulatedTime = m_ride.startTime();
    m_ridePart.speed = m_look.speed;
    m_ridePart.arrivals = std::move(arrivals);
    m_run.routeSession().setRide(m_ridePart);
}

void RideVideo::apply(const Event &recorded)
{
    const RideEvent &event = recorded.event;
    RouteSession &session = m_run.routeSession();
    const RouteData &route = m_run.route();
    if (event.kind == RideEvent::Kind::Departure) {
        // Steps until the session has caught up: from stop 3 with 5 shown it goes on to 5. The
        // second test keeps CurrentStop at StopCount - 1 at most, and a stop already passed is
        // never stepped back to.
        while (route.CurrentStop < event.shownStop && route.CurrentStop + 1 < route.StopCount)
            session.step(Step::Forward);
        session.showPendingStripName();
    }
    // Built on the guidance left by the previous event, so events must be applied in order and
    // none twice.
    m_ridePart.guidance = RideGuidance::after(m_ridePart.guidance, event.kind);
    m_ridePart.simulatedTime = event.time;
    m_ridePart.speed = m_look.speed;
    m_ridePart.arrivals = recorded.arrivals;
    session.setRide(m_ridePart);
    if (event.kind == RideEvent::Kind::StopRequest)
        m_run.sound().playSoundFile(
            StopRequestChime::path(m_look.fareFolder), QString::fromUtf16(StopRequestChime::AliasSuffix), 0, 0);
    // Speech starts with the event unless the rule waits for the sound: at 10,000,000 with a sound
    // of 2,500,000 it starts at 12,500,000. With several entries, the last one played decides.
    qint64 voiceAt = m_now;
    const AnnouncementSoundRule rule = m_run.settings().announcementSoundRule();
    for (const int number : event.announcementEntries) {
        const std::optional<int> slot = soundSlotForNext(!rule.bySoundFlag, soundFlagOf(number));
        if (!slot)
            continue;
        m_run.sound().playSoundFile(m_run.settings().soundPath(static_cast<SoundSlot>(*slot)), u"S3"_s, 0, 0);
        if (rule.waitForEnd)
            voiceAt = m_now + m_cues.lastLength();
    }
    if (const std::vector<qint16> speech = m_voice.say(event); !speech.empty())
        m_mix.add(speech, EspeakSynthesizer::SampleRate, 1, SoundMix::sampleAt(voiceAt));
}

// Gives null when nothing visible has changed, so the caller can keep its last picture; the first
// call gives one. The pointer is to m_picture, which a later call paints over.
const QImage *RideVideo::frame(qint64 videoTime, qint64 simulated)
{
    bool changed = m_picture.isNull();
    if (!m_places.panel.isEmpty()) {
        QImage panel = m_run.panel().grab().toImage();
        if (panel != m_panel) {
            m_panel = std::move(panel);
            changed = true;
        }
    }
    if (!m_places.lcd.isEmpty()) {
        LcdDisplayState state = LcdDisplayState::of(m_run.displayState(), m_names);
        // A new stop starts the fare pages and name turns again from their beginning.
        if (state.shownStop != m_lcdState.shownStop)
            m_lcdStopShownAt = videoTime;
        const qint64 sinceShown = (videoTime - m_lcdStopShownAt) / 1000;
        FarePaging paging;
        paging.setLayout(state.ticketCount(),
            LcdPainter::fareGrid(state.ticketCount(), m_places.lcd.size(), m_look.lcd).perPage());
        // Times past midnight wrap: 25:10 is 90,600,000 ms, which leaves 4,200,000 and shows as
        // 01:10.
        const QTime clock = QTime::fromMSecsSinceStartOfDay(static_cast<int>(simulated % 86'400'000));
        // The clock is cut to the minute, so 08:15:20 and 08:15:50 compare equal and cause no
        // repaint.
        const LcdMoment moment{LcdTurns::pageAt(sinceShown, m_look.lcd.pageSeconds, paging.pageCount()),
            LcdTurns::nameTurnAt(sinceShown), QTime(clock.hour(), clock.minute())};
        if (state != m_lcdState || moment.page != m_lcdMoment.page || moment.nameTurn != m_lcdMoment.nameTurn
            || moment.clock != m_lcdMoment.clock) {
            m_lcdState = std::move(state);
            m_lcdMoment = moment;
            changed = true;
        }
    }
    if (!changed)
        return nullptr;
    if (m_picture.isNull()) {
        m_picture = QImage(m_look.size, QImage::Format_RGB32);
        // Space that neither the panel nor the LCD covers keeps this black, as later frames
        // repaint just their two places.
        m_picture.fill(Qt::black);
    }
    QPainter painter(&m_picture);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (!m_places.panel.isEmpty()) {
        painter.fillRect(m_places.panel, Qt::black);
        painter.drawImage(m_places.panel, m_panel);
    }
    if (!m_places.lcd.isEmpty()) {
        painter.fillRect(m_places.lcd, Qt::black);
        // The LCD painter gets a size and no position, so the origin is moved for it; the panel
        // must be drawn before this.
        painter.translate(m_places.lcd.topLeft());
        LcdPainter::paint(painter, m_places.lcd.size(), m_lcdState, m_look.lcd, m_lcdMoment, m_lcdCache);
    }
    return &m_picture;
}

qint16 RideVideo::soundFlagOf(int number) const
{
    // Entries are numbered from 1, so number 1 reads index 0. Testing for 1 first keeps 0 and
    // negative numbers out of the unsigned cast; a number outside the list has flag 0.
    return number >= 1 && size_t(number) <= m_announcements.size() ? m_announcements[size_t(number) - 1].SoundFlag
                                                                   : qint16(0);
}
