/*
 * Holds the pattern, numbering and route number in force, and the files made from them. Choosing a
 * pattern resets the numbering and the route number to proposed values, while choosing a numbering
 * leaves the route number alone; both then rebuild the files. The route number takes no part in
 * build(), so changing it only alters the answers about replacing and writability.
 */
#include "gtfs_window/route_import_choice.h"

#include "fare/route_data.h"
#include "fare/route_number.h"
#include "gtfs/gtfs_route_writer.h"
#include "gtfs_window/loaded_feed.h"
#include "gtfs_window/route_number_proposal.h"

#include <QFileInfo>

RouteImportChoice::RouteImportChoice(std::shared_ptr<const LoadedFeed> feed, QString targetFolder)
    : m_feed(std::move(feed))
    , m_targetFolder(std::move(targetFolder))
{
}

void RouteImportChoice::choosePattern(size_t index)
{
    if (index >= m_feed->patterns.size())
        return;
    const GtfsPattern &pattern = m_feed->patterns[index];
    m_pattern = index;
    m_numberings.emplace(m_feed->feed, pattern);
    m_numbering = m_numberings->defaultNumbering();
    m_routeNumber = RouteNumberProposal::propose(
        m_feed->feed.route(pattern.routeId).shortName, [this](const QString &number) {
            return QFileInfo::exists(GtfsRouteWriter::fareFilePath(m_targetFolder, number));
        });
    build();
}

void RouteImportChoice::chooseNumbering(TicketNumbering numbering)
{
    // Without a pattern build() would dereference an empty optional.
    if (!m_pattern || numbering == m_numbering)
        return;
    m_numbering = numbering;
    build();
}

bool RouteImportChoice::replacesRoute() const
{
    // The text is checked first, so that a half-typed number is never made into a file path. The
    // disk is asked on each call.
    return RouteNumber::isRouteNumber(m_routeNumber)
        && QFileInfo::exists(GtfsRouteWriter::fareFilePath(m_targetFolder, m_routeNumber));
}

QString RouteImportChoice::replacementWarning() const
{
    if (!replacesRoute())
        return {};
    const QString name = RouteData::routeFileNameOf(m_routeNumber);
    return u"系統 " + m_routeNumber + u" のデータ（" + name + u".hy3、" + name
        + u"tp.csv）は置き換えられます。";
}

QString RouteImportChoice::whyNotWritable() const
{
    // The pattern comes first: until one is chosen m_files has not been built, and its error tells
    // nothing.
    if (!m_pattern)
        return QStringLiteral("停留所の並びを選んでください。");
    if (!m_files.error.isEmpty())
        return u"この並びは読み込めません: " + m_files.error;
    if (!RouteNumber::isRouteNumber(m_routeNumber))
        return u"系統番号は1〜" + QString::number(RouteNumber::MaxDigits)
            + u"桁の数字で、すべて0ではいけません。";
    return {};
}

void RouteImportChoice::build()
{
    m_files = GtfsRouteImport::build(m_feed->feed, m_feed->patterns[*m_pattern], m_numbering);
}
