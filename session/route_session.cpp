/*
 * Carries the set route onto the panel and into one display state that listeners receive by
 * signal. A route set runs through RouteSet, which is handed this object as its panel and can call
 * back for the lamp test, messages and stop display; step moves the route's CurrentStop and then
 * shows it. showStop writes the cells at once but leaves the name to a queued call, so the strip
 * trails the cells until the event loop runs.
 */
#include "session/route_session.h"

#include "main_window/panel_display.h"
#include "main_window/stop_display.h"
#include "settings/program_options.h"
#include "sound/sound_player.h"

#include <utility>

RouteSession::RouteSession(PanelDisplay &panel, ProgramOptions &options, RouteData &route, SoundPlayer &sound,
                           RouteSessionHost &host, std::function<void(int milliseconds)> lampTestWait)
    : m_panel(panel)
    , m_options(options)
    , m_route(route)
    , m_sound(sound)
    , m_host(host)
    , m_lampTestWait(std::move(lampTestWait))
{
}

bool RouteSession::setRoute(const RouteSetRequest &request)
{
    // Set before the run, since the route set can itself call showStop, which must then already
    // rebuild the state from the new route.
    m_routeChanged = true;
    return RouteSet(m_route, *this).run(request);
}

bool RouteSession::setRoute(const QString &routeText, const QString &sectionText, const QDate &today)
{
    RouteSetRequest request;
    request.fareFolder = m_options.fareFolder();
    request.announcementFolder = m_options.announcementFolder();
    request.routeText = routeText;
    request.sectionText = sectionText;
    // The fixed text passes through as stored; otherwise 5 March 2024 becomes 03-05-2024.
    request.previewDate = m_options.previewDateChoice() == PreviewDateChoice::Fixed
        ? m_options.fixedPreviewDate()
        : today.toString(QStringLiteral("MM-dd-yyyy"));
    return setRoute(request);
}

bool RouteSession::showStop(int n)
{
    if (n < 1 || n > FareTable::Size)
        return false;
    const StopRecord &stop = m_route.fareTable().at(n);
    m_panel.showStopCells(stopDisplayWrites(stop, n, m_route.SectionNumber, m_lateNight,
                                            m_options.informationDigits(), m_route.RouteNumber));
    m_shownStop = n;
    // Reading the flag also clears it, so later stops of the same route keep the state. The
    // rebuilt state comes from the route alone; blanking and the ride part do not depend on the
    // route and are carried over.
    if (std::exchange(m_routeChanged, false)) {
        const DisplayState before = std::exchange(m_state, DisplayState::ofRoute(m_route));
        m_state.blanked = before.blanked;
        m_state.ride = before.ride;
    }
    m_state.showStop(m_route, n, m_lateNight);
    Q_EMIT stopShown(n);
    Q_EMIT displayChanged(m_state);
    // A stop shown by a click waiting meanwhile replaces the name before it is drawn.
    const bool drawingPosted = m_pendingStripName.has_value();
    m_pendingStripName = stop.StopName;
    if (!drawingPosted)
        QMetaObject::invokeMethod(this, &RouteSession::showPendingStripName, Qt::QueuedConnection);
    return true;
}

void RouteSession::showCurrentStop()
{
    // CurrentStop counts from 0 and stop positions from 1: CurrentStop 4 shows stop 5.
    showStop(m_route.CurrentStop + 1);
}

void RouteSession::step(Step step)
{
    if (!stepCurrentStop(m_route, step))
        return;
    const StopRecord &stop = m_route.fareTable().at(m_route.CurrentStop + 1);
    const SteppingSoundRule rule = m_options.steppingSoundRule();
    if (const std::optional<SoundSlot> slot = steppingSoundSlot(rule, stop)) {
        const qint16 sync = rule.waitForEnd ? -1 : 0;
        m_sound.playSoundFile(m_options.soundPath(*slot), QStringLiteral("S2"), sync, 0);
    }
    showCurrentStop();
}

void RouteSession::showPendingStripName()
{
    // Emptied as it is taken, so a queued call that arrives after a direct one finds nothing and
    // draws nothing.
    if (const std::optional<QString> name = std::exchange(m_pendingStripName, std::nullopt))
        m_panel.showStopName(*name);
}

void RouteSession::setBlanked(bool blanked)
{
    if (blanked) {
        // Without this, a call still queued would write its name onto the panel just blanked.
        m_pendingStripName.reset();
        m_panel.blank();
    } else {
        m_panel.unblank();
    }
    m_state.blanked = blanked;
    Q_EMIT displayChanged(m_state);
}

void RouteSession::setRide(std::optional<DisplayState::RidePart> ride)
{
    // An equal part sends no signal, so listeners are not made to redraw the same state.
    if (m_state.ride == ride)
        return;
    m_state.ride = std::move(ride);
    Q_EMIT displayChanged(m_state);
}

void RouteSession::playRouteSetSound()
{
    m_host.playRouteSetSound();
}

void RouteSession::loadAnnouncements(const QString &folder, const QString &routeFileName)
{
    m_host.loadAnnouncements(folder, routeFileName);
}

void RouteSession::showOnStrip(const QString &text)
{
    m_panel.showStopName(text);
}

void RouteSession::lightAllCells()
{
    m_panel.lightAllCells();
    m_state.lampTest = true;
    Q_EMIT displayChanged(m_state);
}

void RouteSession::pauseForLampTest(int milliseconds)
{
    // The wait lets the windows paint the lit cells.
    m_lampTestWait(milliseconds);
}

void RouteSession::zeroAllCells()
{
    m_panel.zeroAllCells();
    m_state.lampTest = false;
    Q_EMIT displayChanged(m_state);
}

void RouteSession::enableStepping()
{
    m_host.enableStepping();
}

void RouteSession::setPreviewDate(const QString &date)
{
    m_previewDate = date;
}

void RouteSession::showMessage(const QString &text)
{
    m_host.showMessage(text);
}
