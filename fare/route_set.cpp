#include "fare/route_set.h"

#include "platform/folder_recovery.h"

#include <algorithm>

namespace {

const QString IndexOutOfRange = QStringLiteral("インデックスが有効範囲にありません。");

} // namespace

RouteSet::RouteSet(RouteData &route, RouteSetPanel &panel)
    : m_route(route)
    , m_panel(panel)
{
}

QString RouteSet::folderWithSeparator(const QString &folder)
{
    // An empty folder stays empty: adding "/" would turn a relative file name into one at the
    // root.
    if (folder.isEmpty() || folder.endsWith(u'/'))
        return folder;
    // A folder written on Windows ends in its separator, which is no separator here.
    if (folder.endsWith(u'\\'))
        return folder.chopped(1) + u'/';
    return folder + u'/';
}

// The route number's digit rule applies, so "007x" gives 7 and "x7" gives 1. Only six digits are
// kept so that toLongLong cannot overflow and return 0, which would mean section 1: "1234567"
// becomes 123456, then 300.
qint16 RouteSet::sectionNumberOf(const QString &sectionText)
{
    // The text is read as a number from its start, as the route number is.
    const qint64 value = RouteData::routeFileNameOf(sectionText).left(6).toLongLong();
    if (value == 0)
        return 1;
    return static_cast<qint16>(std::min<qint64>(value, 300));
}

QString RouteSet::messageFor(const FareLoadResult &result)
{
    switch (result.outcome) {
    case FareLoadOutcome::Missing:
        return QStringLiteral("指定した系統のデータがありません...");
    case FareLoadOutcome::Empty:
        return QStringLiteral("指定した系統はデータの数が0(未登録)の可能性があります...");
    case FareLoadOutcome::SectionTooLarge:
        return QStringLiteral("指定した区間はデータの数よりも多いです...\r\n  解決法：正しい区間を入力して下さい.");
    case FareLoadOutcome::Failed:
        return result.description;
    case FareLoadOutcome::Loaded:
        break;
    }
    return QString();
}

bool RouteSet::run(const RouteSetRequest &request)
{
    const QString fareFolder = folderWithSeparator(request.fareFolder);
    const QString announcementFolder = folderWithSeparator(request.announcementFolder);
    m_panel.playRouteSetSound();
    m_route.RouteNumber = request.routeText;
    m_route.SectionNumber = sectionNumberOf(request.sectionText);
    const QString routeFileName = m_route.routeFileName();
    // A route whose import died midway is read as all old or all new.
    FolderRecovery::recover(fareFolder.isEmpty() ? QStringLiteral(".") : fareFolder);
    if (announcementFolder != fareFolder)
        FolderRecovery::recover(announcementFolder.isEmpty() ? QStringLiteral(".") : announcementFolder);

    const FareLoadResult loaded = m_route.loadFareFile(fareFolder + routeFileName + u".hy3");
    if (loaded.outcome != FareLoadOutcome::Loaded) {
        m_panel.showMessage(messageFor(loaded));
        return false;
    }
    // A refused route leaves the announcements of the route still shown, as it leaves the panel.
    m_panel.loadAnnouncements(announcementFolder, routeFileName);
    m_panel.showOnStrip(QStringLiteral("系統選別中"));
    m_panel.lightAllCells();
    m_panel.pauseForLampTest(LampTestMilliseconds);
    m_panel.zeroAllCells();
    m_panel.enableStepping();
    m_panel.setPreviewDate(request.previewDate);
    if (!m_panel.showStop(m_route.CurrentStop + 1)) {
        m_panel.showMessage(IndexOutOfRange);
        return false;
    }
    return true;
}
