/*
 * Joins the frame "自動運行" to the ride session and the recorder. The set route is prepared into the
 * session, its trips are listed in the frame, and a start hands the chosen trip and the time of
 * day to the session. The session's changes and a one-second timer both lead to showRideState(),
 * which reads the whole state afresh, while announcements and the stop request chime come back
 * through the host overrides. buildRideFrame() must run first, as the other methods use the frame
 * and the actions it makes.
 */
#include "console/operation_panel.h"

#include "console/console_look.h"
#include "console/ride_frame.h"
#include "ride/ride_event_line.h"
#include "ride/trip_timetable_file.h"
#include "settings/program_options.h"
#include "sound/sound_player.h"
#include "sound/stop_request_chime.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QPushButton>

#include <cstdio>

using namespace ConsoleLook;

namespace {

// Drops the part of a second: 61999 ms is shown as 61 s. The division comes before the narrowing
// to 32 bits.
QString clockText(qint64 milliseconds)
{
    return TripTimetableFile::timeText(static_cast<qint32>(milliseconds / 1000));
}

// There is no default label, so a compiler can warn when a new kind has no caption. End leaves the
// switch and takes the final return.
QString kindCaption(RideEvent::Kind kind)
{
    switch (kind) {
    case RideEvent::Kind::Departure: return QStringLiteral("発車");
    case RideEvent::Kind::Approach: return QStringLiteral("まもなく");
    case RideEvent::Kind::StopRequest: return QStringLiteral("降車合図");
    case RideEvent::Kind::Arrival: return QStringLiteral("到着");
    case RideEvent::Kind::LastStop: return QStringLiteral("終点");
    case RideEvent::Kind::End: break;
    }
    return QStringLiteral("終了");
}

} // namespace

void OperationPanel::buildRideFrame()
{
    // The frame starts right at the foot of the normal console, so it can be seen only once
    // showRideFrame() has made the window higher.
    m_rideFrame = placed(new RideFrame(this), QStringLiteral("FrameRide"),
                         QRect(2, ClientSize.height(), ClientSize.width() - 4, RideFrame::Height));
    m_rideFrame->hide();
    // Done before settingsChanged is connected, so that showing the loaded settings can neither
    // save them again nor prepare a ride.
    m_rideFrame->showSettings(RideSettings::load());
    connect(m_rideFrame, &RideFrame::startClicked, this, &OperationPanel::startRide);
    connect(m_rideFrame, &RideFrame::pauseClicked, this, [this] {
        if (m_ride.paused())
            m_ride.resume();
        else
            m_ride.pause();
    });
    connect(m_rideFrame, &RideFrame::stopClicked, &m_ride, &RideSession::stop);
    connect(m_rideFrame, &RideFrame::skipClicked, &m_ride, &RideSession::skipToNextEvent);
    connect(m_rideFrame, &RideFrame::speedChosen, &m_ride, &RideSession::setSpeed);
    connect(m_rideFrame, &RideFrame::stopRequestClicked, &m_ride, &RideSession::requestStop);
    // A failed save is reported, but the settings still apply. A running ride is not prepared
    // anew, since that would change the route under it.
    connect(m_rideFrame, &RideFrame::settingsChanged, this, [this](const RideSettings &settings) {
        if (const QString error = settings.save(); !error.isEmpty())
            showMessage(error);
        // The names in Latin letters follow the long vowels from the next ride.
        if (!m_ride.running())
            prepareRide();
    });
    connect(&m_ride, &RideSession::changed, this, &OperationPanel::showRideState);
    // A test hook: the ride's events on standard output, as the tool prints them.
    if (qEnvironmentVariableIsSet("UNARIO_RIDE_EVENTS"))
        connect(&m_ride, &RideSession::eventHappened, this, [this](const RideEvent &event) {
            const QByteArray line = RideEventLine::of(event, *m_ride.ride(), false);
            std::fwrite(line.constData(), 1, static_cast<size_t>(line.size()), stdout);
            // Output to a pipe is buffered, so each line is flushed for the reader to get it when
            // the event happens.
            std::fflush(stdout);
        });
    // The seconds go on between events while the frame shows them; nothing runs without a ride.
    m_rideTimeTimer.setInterval(1000);
    connect(&m_rideTimeTimer, &QTimer::timeout, this, &OperationPanel::showRideState);

    m_rideFrameAction = new QAction(QStringLiteral("自動運行"), this);
    m_rideFrameAction->setCheckable(true);
    m_rideFrameAction->setShortcut(QKeySequence(Qt::Key_A));
    m_rideFrameAction->setShortcutContext(Qt::WindowShortcut);
    connect(m_rideFrameAction, &QAction::toggled, this, &OperationPanel::showRideFrame);
    addAction(m_rideFrameAction);

    m_recordAction = new QAction(QStringLiteral("録画..."), this);
    m_recordAction->setEnabled(false);
    connect(m_recordAction, &QAction::triggered, this, &OperationPanel::recordRide);
    addAction(m_recordAction);
    connect(&m_recording, &RideRecording::finished, this, [this](const QString &message) {
        m_recordAction->setEnabled(m_ride.route() != nullptr);
        showMessage(message);
    });
}

// Records the prepared route, whether or not a ride is running. Nothing changes until a file is
// picked, so cancelling the picker leaves everything as it was.
void OperationPanel::recordRide()
{
    const RideRoute *route = m_ride.route();
    if (!route || m_recording.running())
        return;
    RideRecording::Request request;
    request.fareFolder = QDir(m_options.fareFolder().isEmpty() ? QStringLiteral(".") : m_options.fareFolder()).absolutePath();
    request.route = m_route.RouteNumber;
    request.section = QString::number(m_route.SectionNumber);
    const bool timetabled = route->timetable && !route->timetable->trips.empty();
    // Without a timetable the frame's list still has one entry, chosen as 0, which is no index
    // into the trips; hence -1, and the request names no trip.
    const int trip = timetabled ? m_rideFrame->chosenTrip() : -1;
    if (trip >= 0 && trip < static_cast<int>(route->timetable->trips.size()))
        request.trip = route->timetable->trips[static_cast<size_t>(trip)].id;
    // Stops count from 1, so a shown stop of 0 is recorded from stop 1.
    request.from = std::max(1, m_session.shownStop());
    request.speed = m_ride.speed();
    QString folder = QStandardPaths::writableLocation(QStandardPaths::MoviesLocation);
    // Qt may name a movies folder that does not exist; the fare folder is offered then.
    if (folder.isEmpty() || !QDir(folder).exists())
        folder = request.fareFolder;
    // The filter is a caption and its patterns, each ended by a null character, with one more null
    // to end the list.
    request.output = m_services.pickers->pickNewFile(
        this, QStringLiteral("動画") + QChar(0) + QStringLiteral("*.mp4;*.webm") + QChar(0) + QChar(0),
        RideRecording::offeredPath(folder, request.route, m_services.now()), QStringLiteral("録画"));
    if (request.output.isEmpty())
        return;
    if (m_services.savedSettingsFile)
        request.settingsFile = m_services.savedSettingsFile();
    if (QFileInfo::exists(m_services.lcdSettingsFile))
        request.lcdSettingsFile = m_services.lcdSettingsFile;
    // Disabled before the start, so that a finished signal raised within start() can enable it
    // again and have the last word.
    m_recordAction->setEnabled(false);
    m_recording.start(m_services.recorder, request);
}

int OperationPanel::clientHeight() const
{
    return ClientSize.height() + (rideFrameShown() ? RideFrame::Height + 2 : 0);
}

bool OperationPanel::rideFrameShown() const
{
    // isHidden() tells the frame's own state even while the console itself is not on the screen;
    // isVisible() would be false then.
    return m_rideFrame && !m_rideFrame->isHidden();
}

void OperationPanel::showRideFrame(bool shown)
{
    if (shown == rideFrameShown())
        return;
    // The frame changes before the action: setChecked() may emit toggled and call this method
    // again, and that call must find the state already reached and return. The other way round,
    // the window would be moved twice.
    m_rideFrame->setVisible(shown);
    m_rideFrameAction->setChecked(shown);
    // The console grows upwards, so that a console at the screen's foot keeps the frame on it.
    const int grown = RideFrame::Height + 2;
    // The present width is kept, so an open preview stays open.
    setFixedSize(width(), clientHeight());
    move(x(), y() + (shown ? -grown : grown));
    if (shown && !m_ride.route())
        prepareRide();
    // Needed when hiding as well: it stops the timer.
    showRideState();
}

// When preparing fails, the trip list is emptied with -1 chosen, and m_rideProblem holds the
// reason for showRideState() to show.
void OperationPanel::prepareRide()
{
    if (m_route.RouteNumber.isEmpty())
        return;
    QStringList captions;
    int chosen = -1;
    // An empty fare folder is the current one, as the route set reads it.
    const QString folder = m_options.fareFolder().isEmpty() ? QStringLiteral(".") : m_options.fareFolder();
    m_rideProblem.clear();
    if (m_ride.prepare(folder, m_route.RouteNumber, m_rideFrame->settings(), &m_rideProblem)) {
        const RideRoute &route = *m_ride.route();
        if (route.timetable && !route.timetable->trips.empty()) {
            for (const TripTimetable::Trip &trip : route.timetable->trips)
                captions << clockText(qint64(trip.firstDeparture()) * 1000).left(5) + u' ' + trip.id;
            // This takes seconds since midnight, while startRide() passes milliseconds: 08:05:00
            // is 29100 here and 29100000 there.
            chosen = m_ride.tripLeavingAfter(m_services.now().time().msecsSinceStartOfDay() / 1000);
        } else {
            captions << QStringLiteral("時刻表なし (90秒間隔)");
            chosen = 0;
        }
    }
    m_rideFrame->showTrips(captions, chosen);
    showRideState();
}

void OperationPanel::startRide()
{
    const RideRoute *route = m_ride.route();
    if (!route)
        return;
    const bool timetabled = route->timetable && !route->timetable->trips.empty();
    QString error;
    if (!m_ride.start(timetabled ? m_rideFrame->chosenTrip() : -1,
                      m_services.now().time().msecsSinceStartOfDay(), &error))
        showMessage(error);
}

// Can be called at any time, as it depends on nothing but the present state. The timer runs only
// while a ride is running and the frame is shown; starting it again restarts its second.
void OperationPanel::showRideState()
{
    const bool running = m_ride.running();
    m_recordAction->setEnabled(m_ride.route() && !m_recording.running());
    m_rideFrame->showRunning(running, m_ride.paused());
    m_rideFrame->showSpeed(m_ride.speed());
    m_rideFrame->showStopRequested(m_ride.stopRequested() && running);
    if (running && rideFrameShown())
        m_rideTimeTimer.start();
    else
        m_rideTimeTimer.stop();
    if (!running) {
        // Without a ride the line tells, in this order, that a prepared route is standing still,
        // that no route is set, or why the route cannot be ridden.
        m_rideFrame->showTime(QString(), m_ride.route()           ? QStringLiteral("停止中")
                                             : m_rideProblem.isEmpty() ? QStringLiteral("路線未設定")
                                                                       : m_rideProblem);
        return;
    }
    QString next;
    // After the last event there is no next one, and the text stays empty.
    if (const RideEvent *event = m_ride.nextEvent())
        next = u"次: " + clockText(event->time) + u' ' + kindCaption(event->kind) + u' '
            + m_ride.ride()->stops()[static_cast<size_t>(event->stop)].name;
    m_rideFrame->showTime(clockText(m_ride.simulatedTime()) + u" ×" + QString::number(m_ride.speed()), next);
}

void OperationPanel::announce(const RideEvent &event, const QString &english)
{
    m_announcer.announceRide(event, english);
}

void OperationPanel::playStopRequestChime()
{
    const QString path = StopRequestChime::path(m_options.fareFolder());
    // An empty path means there is no chime to play, and the request passes without a sound.
    if (!path.isEmpty())
        m_sound.playSoundFile(path, QString::fromUtf16(StopRequestChime::AliasSuffix), 0, 0);
}
