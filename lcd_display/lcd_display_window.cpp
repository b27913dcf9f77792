/*
 * Hosts the painter in a window and feeds it three things: the state derived from the latest
 * display, the settings of the menu, and the moment made of page, name turn and clock. Timers
 * advance the moment and ask for a repaint, while showDisplay replaces the state and sets page and
 * names back at a new stop. The stop names are read on a pool thread and come back to the window
 * thread through a queued call, so the members they fill are touched there alone. Menu choices go
 * through setSettings, which applies, lays out, repaints and saves.
 */
#include "lcd_display/lcd_display_window.h"

#include "lcd_display/lcd_name_source.h"
#include "lcd_display/lcd_painter.h"
#include "lcd_display/lcd_turns.h"
#include "main_window/frame_place.h"
#include "settings/program_options.h"

#include <QAction>
#include <QActionGroup>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QPainter>
#include <QScreen>

#include <cmath>
#include <utility>

namespace {

const QList<int> PageTimes{3, 5, 8, 10};

} // namespace

LcdDisplayWindow::LcdDisplayWindow(QWidget &console, const DisplayState &display, const ProgramOptions &options,
                                   LcdNameSource::KanaOf kanaOf, QString settingsPath, std::function<QDateTime()> now,
                                   QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_console(console)
    , m_options(options)
    , m_kanaOf(std::move(kanaOf))
    , m_settingsPath(std::move(settingsPath))
    , m_now(std::move(now))
    , m_settings(LcdSettings::load(m_settingsPath))
{
    setObjectName(QStringLiteral("LcdDisplayWindow"));
    setWindowTitle(QStringLiteral("液晶運賃表示"));
    // The painter's frame image covers the whole window, so Qt need not clear the background
    // before a paint.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The driver's keys stay with the console when the screens open.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setMinimumSize(160, 45);
    // With one thread the readings run one after another in the order they were asked for, and
    // this window never calls m_kanaOf twice at once.
    m_namesReader.setMaxThreadCount(1);

    m_pageTimer.setInterval(m_settings.pageSeconds * 1000);
    connect(&m_pageTimer, &QTimer::timeout, this, &LcdDisplayWindow::turnPage);
    m_nameTimer.setInterval(LcdTurns::NameTurnMilliseconds);
    connect(&m_nameTimer, &QTimer::timeout, this, &LcdDisplayWindow::turnNames);
    // The clock shows minutes; a check each second keeps it at most a second late.
    m_clockTimer.setInterval(1000);
    // The lambda keeps the minute it drew last. It starts at -1, which no clock shows, so the
    // first tick repaints.
    connect(&m_clockTimer, &QTimer::timeout, this, [this, minute = -1]() mutable {
        if (const int now = moment().clock.minute(); now != minute) {
            minute = now;
            update();
        }
    });
    // resizeEvent starts this timer anew, so keepAspect runs once the size has rested and does not
    // fight a drag in progress.
    m_aspectTimer.setSingleShot(true);
    m_aspectTimer.setInterval(AspectSettleMilliseconds);
    connect(&m_aspectTimer, &QTimer::timeout, this, &LcdDisplayWindow::keepAspect);

    buildMenu();
    showDisplay(display);
}

LcdDisplayWindow::~LcdDisplayWindow()
{
    // The reading task uses this window and its m_kanaOf, so it must end before the members go.
    m_namesReader.waitForDone();
    // The geometry is valid once the window was shown or a saved place was loaded; without one
    // there is no place to keep.
    if (m_settings.geometry.isValid())
        saveSettings();
}

void LcdDisplayWindow::open()
{
    if (!isVisible()) {
        if (m_settings.geometry.isValid()) {
            // A place saved on a monitor that is gone, or partly off a screen, comes back whole
            // on one.
            setGeometry(m_settings.geometry);
            keepOnScreen(*this);
        } else {
            // At the first opening: the bottom left, clear of the panel at the top left and of
            // the console at the bottom right on a common screen.
            const QScreen *screen = m_console.screen() ? m_console.screen() : QGuiApplication::primaryScreen();
            const QRect room = screen ? screen->availableGeometry() : QRect(0, 0, 1280, 800);
            // On a screen 1920 wide two thirds are 1280, so FirstWidth's 960 stands; on the
            // fallback of 1280 the width is 853.
            const int width = std::min(FirstWidth, room.width() * 2 / 3);
            const int height = static_cast<int>(std::lround(width / LcdPainter::aspect(m_settings.twoScreens)));
            resize(width, height);
            // QRect::bottom() is the last row inside the rectangle, so + 1 gives the edge: 799 + 1
            // = 800 for a room 800 high from 0.
            move(room.left(), room.bottom() + 1 - height - FirstPlaceMargin);
        }
    }
    // Asked before show(), because showing may move the activation; the console gets it back below
    // if it had it.
    const bool consoleActive = m_console.isActiveWindow();
    show();
    // The frame too, which the window manager adds now or a moment later.
    keepOnScreenOnceFramed(*this);
    // The place shown is the one kept, not the one read.
    m_settings.geometry = geometry();
    raise();
    if (consoleActive)
        m_console.activateWindow();
    // Starting a running timer begins its interval again, so open() on a window already up gives
    // the current page a full turn.
    m_pageTimer.start();
    m_nameTimer.start();
    m_clockTimer.start();
}

// The modulo keeps the ride's time within one day, since QTime is invalid from 86,400,000 ms on.
LcdMoment LcdDisplayWindow::moment() const
{
    // A ride's clock is the simulated one, as its part of the display state keeps it.
    if (m_display.ride)
        return {m_paging.page(), m_nameTurn,
                QTime::fromMSecsSinceStartOfDay(static_cast<int>(
                    m_display.ride->simulatedTimeAt(DisplayState::RidePart::steadyNow()) % 86'400'000))};
    return {m_paging.page(), m_nameTurn, m_now().time()};
}

// The given settings replace the kept geometry too, so a caller should change a copy of
// settings(), as the menu does. m_settings is assigned before the actions are checked: the child
// fare action reports its change through toggled, and its handler returns when the setting already
// agrees. The grouped actions listen to triggered, which setChecked does not emit.
void LcdDisplayWindow::setSettings(const LcdSettings &settings)
{
    const bool screensChanged = settings.twoScreens != m_settings.twoScreens;
    m_settings = settings;
    m_pageTimer.setInterval(m_settings.pageSeconds * 1000);
    m_styleGroup->actions().at(m_settings.style == LcdSettings::Style::White ? 0 : 1)->setChecked(true);
    m_screensGroup->actions().at(m_settings.twoScreens ? 0 : 1)->setChecked(true);
    m_childAction->setChecked(m_settings.childFares);
    for (QAction *action : m_pageTimeGroup->actions())
        action->setChecked(action->data().toInt() == m_settings.pageSeconds);
    if (screensChanged)
        keepAspect();
    // Child fares and the number of screens change the grid even where the window keeps its size.
    layOutPages();
    update();
    saveSettings();
}

void LcdDisplayWindow::waitForNames()
{
    // When the task is done its result is still a posted event; sending the posted events delivers
    // it here without the event loop.
    m_namesReader.waitForDone();
    QCoreApplication::sendPostedEvents(this);
}

void LcdDisplayWindow::turnPage()
{
    if (m_paging.pageCount() <= 1)
        return;
    m_paging.turn();
    update();
}

void LcdDisplayWindow::turnNames()
{
    ++m_nameTurn;
    update();
}

// Names are read again only when the written list or the folder differs, so a mere change of stop
// costs no reading. readNames empties m_names, and the state built right after it shows the
// written names until the result arrives.
void LcdDisplayWindow::showDisplay(const DisplayState &display)
{
    m_display = display;
    const QStringList &written = display.stopNames;
    const QString folder = LcdNameSource::folderOf(m_options.announcementFolder(), m_options.fareFolder());
    if (written != m_namesWritten || folder != m_namesFolder)
        readNames(written, folder);
    const int stopBefore = m_state.shownStop;
    m_state = LcdDisplayState::of(display, m_names);
    layOutPages();
    // A new stop starts at its first page and its names as written.
    if (m_state.shownStop != stopBefore) {
        // The running timers start over, so the first page and the written names stay for a full
        // interval. Stopped ones are left for open() to start.
        m_paging.restart();
        m_nameTurn = 0;
        if (m_pageTimer.isActive())
            m_pageTimer.start();
        if (m_nameTimer.isActive())
            m_nameTimer.start();
    }
    update();
}

void LcdDisplayWindow::readNames(const QStringList &written, const QString &folder)
{
    // Recorded before the reading ends, so further calls with the same list and folder do not
    // start it again.
    m_namesWritten = written;
    m_namesFolder = folder;
    m_names.clear();
    const quint64 request = ++m_namesRequest;
    // The task gets copies of the list, folder and request number, because the members may change
    // while it runs.
    m_namesReader.start([this, written, folder, request] {
        std::vector<LcdStopName> names = LcdNameSource::namesOf(written, folder, m_kanaOf);
        // The window waits for this task before it goes, so it is there to receive them.
        QMetaObject::invokeMethod(this, [this, names = std::move(names), request]() mutable {
            // If request 4 ends after request 5 was made, its names belong to a replaced list and
            // are dropped.
            if (request != m_namesRequest)
                return;
            m_names = std::move(names);
            // The number of tickets does not depend on the names, so the pages need no new layout.
            m_state = LcdDisplayState::of(m_display, m_names);
            update();
        }, Qt::QueuedConnection);
    });
}

void LcdDisplayWindow::layOutPages()
{
    // Uses the size and settings paintEvent passes on, so the pages turned here are the pages
    // drawn there.
    const FareGrid grid = LcdPainter::fareGrid(m_state.ticketCount(), size(), m_settings);
    m_paging.setLayout(m_state.ticketCount(), grid.perPage());
}

void LcdDisplayWindow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    LcdPainter::paint(painter, size(), m_state, m_settings, moment(), m_paintCache);
}

void LcdDisplayWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layOutPages();
    // While the window is hidden the place kept in the settings is left alone.
    if (isVisible()) {
        m_settings.geometry = geometry();
        m_aspectTimer.start();
    }
}

void LcdDisplayWindow::moveEvent(QMoveEvent *event)
{
    QWidget::moveEvent(event);
    if (isVisible())
        m_settings.geometry = geometry();
}

void LcdDisplayWindow::closeEvent(QCloseEvent *event)
{
    saveSettings();
    // A closed window needs no turns; open() starts the timers again.
    m_pageTimer.stop();
    m_nameTimer.stop();
    m_clockTimer.stop();
    event->accept();
}

// The width stays and the height follows it. The resize brings another resizeEvent and so another
// run of the timer; that run finds the height within a pixel and ends the chain.
void LcdDisplayWindow::keepAspect()
{
    const int height = static_cast<int>(std::lround(width() / LcdPainter::aspect(m_settings.twoScreens)));
    if (std::abs(height - this->height()) > 1)
        resize(width(), height);
}

void LcdDisplayWindow::buildMenu()
{
    // Qt builds the context menu from the widget's own actions in the order they are added, so the
    // order of the calls below is the order of the menu.
    setContextMenuPolicy(Qt::ActionsContextMenu);
    const auto choice = [this](QActionGroup *group, const QString &text, auto &&apply) {
        QAction *action = group->addAction(text);
        action->setCheckable(true);
        connect(action, &QAction::triggered, this, [this, apply] {
            // Changes a copy, so that setSettings can still compare old and new settings.
            LcdSettings changed = m_settings;
            apply(changed);
            setSettings(changed);
        });
        addAction(action);
        return action;
    };
    const auto separator = [this] {
        auto *line = new QAction(this);
        line->setSeparator(true);
        addAction(line);
    };
    // The order within the group matters: White is action 0 and Black action 1, as setSettings and
    // the end of this method look them up. The screens group likewise has two screens first.
    m_styleGroup = new QActionGroup(this);
    choice(m_styleGroup, QStringLiteral("白地"), [](LcdSettings &s) { s.style = LcdSettings::Style::White; });
    choice(m_styleGroup, QStringLiteral("黒地"), [](LcdSettings &s) { s.style = LcdSettings::Style::Black; });
    separator();
    m_childAction = new QAction(QStringLiteral("小児運賃も表示"), this);
    m_childAction->setCheckable(true);
    // toggled also fires when code checks the action; the comparison stops setSettings from being
    // entered again by its own setChecked.
    connect(m_childAction, &QAction::toggled, this, [this](bool on) {
        if (on == m_settings.childFares)
            return;
        LcdSettings changed = m_settings;
        changed.childFares = on;
        setSettings(changed);
    });
    addAction(m_childAction);
    separator();
    m_pageTimeGroup = new QActionGroup(this);
    for (const int seconds : PageTimes) {
        choice(m_pageTimeGroup, QString::number(seconds) + u"秒ごとにページ送り",
               [seconds](LcdSettings &s) { s.pageSeconds = seconds; })
            ->setData(seconds);
    }
    separator();
    m_screensGroup = new QActionGroup(this);
    choice(m_screensGroup, QStringLiteral("2画面"), [](LcdSettings &s) { s.twoScreens = true; });
    choice(m_screensGroup, QStringLiteral("1画面"), [](LcdSettings &s) { s.twoScreens = false; });

    m_styleGroup->actions().at(m_settings.style == LcdSettings::Style::White ? 0 : 1)->setChecked(true);
    m_screensGroup->actions().at(m_settings.twoScreens ? 0 : 1)->setChecked(true);
    m_childAction->setChecked(m_settings.childFares);
    for (QAction *action : m_pageTimeGroup->actions())
        action->setChecked(action->data().toInt() == m_settings.pageSeconds);
}

void LcdDisplayWindow::saveSettings()
{
    // A setting that cannot be kept is no reason to stop the display; the next save tries again.
    m_settings.save(m_settingsPath);
}
