#pragma once

#include "announce/announcement_entry.h"
#include "fare/display_state.h"
#include "lcd_display/lcd_display_state.h"
#include "lcd_display/lcd_moment.h"
#include "lcd_display/lcd_paint_cache.h"
#include "lcd_display/lcd_settings.h"
#include "lcd_display/lcd_stop_name.h"
#include "recorder/record_layout.h"
#include "ride/ride.h"
#include "tools/ride_voice.h"

#include <QImage>
#include <QSize>
#include <QString>

#include <vector>

class ManualScrollClock;
class PanelRun;
class SoundCueRecorder;
class SoundMix;

// The video's frames and sound, from a ride's events as they come: the panel and the LCD drawn
// by their painters from the display state at each frame's time, the sounds the session plays
// caught at their times, and the voice mixed in.
class RideVideo
{
public:
    struct Look
    {
        QString fareFolder;
        int speed = 1;
        RecordLayout::Layout layout = RecordLayout::Layout::Both;
        QSize size{1920, 1080};
        LcdSettings lcd;
    };
    // An event and when the bus is due at each stop once it has happened, as the LCD shows them.
    struct Event
    {
        RideEvent event;
        std::vector<qint64> arrivals;
    };

    RideVideo(Look look, Ride &ride, PanelRun &run, ManualScrollClock &strip, SoundMix &mix, SoundCueRecorder &cues,
              qint64 &now, std::vector<AnnouncementEntry> announcements);

    bool voiceWorks() const { return m_voice.works(); }
    // The video time (µs) of a simulated time (ms).
    qint64 videoTime(qint64 simulated) const { return (simulated - m_ride.startTime()) * 1000 / m_look.speed; }
    void moveTo(qint64 videoTime);
    // The ride as the LCD shows it before its first event.
    void begin(std::vector<qint64> arrivals);
    void apply(const Event &recorded);
    // The picture at a time, none when it is the last one's.
    const QImage *frame(qint64 videoTime, qint64 simulated);

private:
    qint16 soundFlagOf(int number) const;

    Look m_look;
    Ride &m_ride;
    PanelRun &m_run;
    ManualScrollClock &m_strip;
    SoundMix &m_mix;
    SoundCueRecorder &m_cues;
    qint64 &m_now;
    std::vector<AnnouncementEntry> m_announcements;
    DisplayState::RidePart m_ridePart;
    RideVoice m_voice;
    RecordLayout::Places m_places;
    std::vector<LcdStopName> m_names;
    LcdPaintCache m_lcdCache;
    QImage m_picture;
    QImage m_panel;
    LcdDisplayState m_lcdState;
    LcdMoment m_lcdMoment;
    qint64 m_lcdStopShownAt = 0; // µs of video
};
