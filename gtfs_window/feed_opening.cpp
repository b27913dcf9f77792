/*
 * Turns drops, Ctrl+O and direct calls into one import window at a time, all through open(). An
 * event filter on both windows offers to take a drag only when droppedFeedPath() finds a feed in
 * it, and the drop itself goes through the same test. A window that finishes its import passes the
 * route number on to the callback given at construction.
 */
#include "gtfs_window/feed_opening.h"

#include "fare/route_set.h"
#include "gtfs_window/gtfs_import_window.h"
#include "main_window/beside_place.h"
#include "main_window/frame_place.h"
#include "resource_library/pickers.h"
#include "settings/program_options.h"

#include <QDir>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QScreen>
#include <QShortcut>
#include <QUrl>
#include <QWidget>

using namespace Qt::StringLiterals;

FeedOpening::FeedOpening(QWidget &console, QWidget &panel, const ProgramOptions &options,
                         MessageBox &messages, Pickers &pickers,
                         std::function<void(const QString &routeNumber)> routeImported,
                         GtfsImportWindow::ReadingDoubts readingDoubts)
    : QObject(&console)
    , m_console(console)
    , m_options(options)
    , m_messages(messages)
    , m_pickers(pickers)
    , m_routeImported(std::move(routeImported))
    , m_readingDoubts(std::move(readingDoubts))
{
    for (QWidget *window : {&console, &panel}) {
        window->setAcceptDrops(true);
        window->installEventFilter(this);
    }
    // The shortcut belongs to the console, so it does not fire while the panel is the active
    // window.
    auto *openKey = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_O), &console);
    connect(openKey, &QShortcut::activated, this, &FeedOpening::pickAndOpen);
}

void FeedOpening::open(const QString &path)
{
    // The pointer turns null when a window closed earlier has been deleted, so there may be
    // nothing to close.
    if (m_window)
        m_window->close();
    m_window = new GtfsImportWindow(QFileInfo(path).absoluteFilePath(), targetFolder(), m_messages, &m_console,
                                    m_readingDoubts);
    m_window->setAttribute(Qt::WA_DeleteOnClose);
    // A window of its own that the console does not cover.
    m_window->setWindowFlag(Qt::Window);
    connect(m_window, &GtfsImportWindow::imported, this,
            [this](const QString &routeNumber) { m_routeImported(routeNumber); });
    m_window->show();
    // Beside the console, whose keys and entry the driver may want to see meanwhile.
    moveFrameTo(*m_window, [this](const QSize &frame) {
        const QRect console = m_console.frameGeometry();
        const QScreen *screen = m_console.screen();
        // Without a screen the console's own rectangle stands in for the free area.
        const QPoint beside = placeBeside(frame, console, screen ? screen->availableGeometry() : console);
        return placeOnScreen(QRect(beside, frame));
    });
    m_window->raise();
    m_window->activateWindow();
}

void FeedOpening::pickAndOpen()
{
    // The filter is a list of description and pattern pairs separated by zeros; the _s literal
    // carries its length, so the zeros inside it are kept.
    const QString path = m_pickers.pickFile(&m_console, 0, u"GTFS-JP のフィード (*.zip)\0*.zip\0\0"_s,
                                            QString(), u"GTFS-JPのフィードを開く"_s);
    if (!path.isEmpty())
        open(path);
}

QString FeedOpening::targetFolder() const
{
    // An empty folder means the working folder itself. With "fares/" and a working folder of
    // /home/sim the result is /home/sim/fares.
    const QString folder = RouteSet::folderWithSeparator(m_options.fareFolder());
    return QDir::cleanPath(QDir::current().absoluteFilePath(folder.isEmpty() ? u"."_s : folder));
}

QString FeedOpening::droppedFeedPath(const QMimeData &data)
{
    const QList<QUrl> urls = data.urls();
    if (urls.size() != 1 || !urls.front().isLocalFile())
        return {};
    const QFileInfo file(urls.front().toLocalFile());
    // A folder passes whatever it holds, and FEED.ZIP passes as well as feed.zip; a path that does
    // not exist is neither and gives an empty string.
    if (file.isDir() || (file.isFile() && file.suffix().compare(u"zip"_s, Qt::CaseInsensitive) == 0))
        return file.absoluteFilePath();
    return {};
}

bool FeedOpening::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove) {
        // QDragEnterEvent derives from QDragMoveEvent, so one cast serves both event types.
        auto *drag = static_cast<QDragMoveEvent *>(event);
        if (drag->mimeData() && !droppedFeedPath(*drag->mimeData()).isEmpty()) {
            drag->acceptProposedAction();
            return true;
        }
    } else if (event->type() == QEvent::Drop) {
        auto *drop = static_cast<QDropEvent *>(event);
        if (const QString path = drop->mimeData() ? droppedFeedPath(*drop->mimeData()) : QString();
            !path.isEmpty()) {
            drop->acceptProposedAction();
            open(path);
            return true;
        }
    }
    // Drags and drops without a feed, like every other event, go on to the window.
    return QObject::eventFilter(watched, event);
}
