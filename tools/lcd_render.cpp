#include "tools/lcd_render.h"

#include "app/simulator.h"
#include "console/operation_panel.h"
#include "lcd_display/lcd_display_state.h"
#include "lcd_display/lcd_name_source.h"
#include "lcd_display/lcd_painter.h"
#include "lcd_display/written_kana.h"
#include "lcd_display/lcd_paint_cache.h"
#include "settings/current_settings.h"

#include <QDateTime>
#include <QPainter>

#include <cmath>

namespace LcdRender {

namespace {

std::optional<int> numberIn(const QString &text, int low, int high)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    if (!ok || value < low || value > high)
        return std::nullopt;
    return value;
}

} // namespace

QString take(QStringList &arguments, Request &request, const std::function<bool(QStringView)> &takesValue)
{
    const QStringList valued{u"--display"_qs, u"--page"_qs, u"--name-turn"_qs, u"--lcd-style"_qs, u"--screens"_qs,
                             u"--width"_qs};
    QStringList rest;
    QStringList lcdOnly;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        if (argument == u"--child-fares") {
            request.look.childFares = true;
            lcdOnly << argument;
            continue;
        }
        if (!valued.contains(argument)) {
            rest << argument;
            if (takesValue(argument) && i + 1 < arguments.size())
                rest << arguments.at(++i);
            continue;
        }
        if (i + 1 == arguments.size())
            return argument + u" needs a value";
        const QString &value = arguments.at(++i);
        if (argument == u"--display") {
            if (value != u"panel" && value != u"lcd")
                return u"--display needs panel or lcd, not \"" + value + u'"';
            request.lcd = value == u"lcd";
            continue;
        }
        lcdOnly << argument;
        // Not "--style": the application takes that for its widget style before the tool sees it.
        if (argument == u"--lcd-style") {
            if (value != u"white" && value != u"black")
                return u"--lcd-style needs white or black, not \"" + value + u'"';
            request.look.style = value == u"black" ? LcdSettings::Style::Black : LcdSettings::Style::White;
        } else if (argument == u"--screens") {
            if (value != u"1" && value != u"2")
                return u"--screens needs 1 or 2, not \"" + value + u'"';
            request.look.twoScreens = value == u"2";
        } else if (argument == u"--page") {
            const std::optional<int> page = numberIn(value, 1, LcdDisplayState::MaxTicketNumbers);
            if (!page)
                return u"--page needs a page from 1, not \"" + value + u'"';
            request.page = *page;
        } else if (argument == u"--name-turn") {
            const std::optional<int> turn = numberIn(value, 0, 2);
            if (!turn)
                return u"--name-turn needs 0, 1 or 2, not \"" + value + u'"';
            request.nameTurn = *turn;
        } else {
            const std::optional<int> width = numberIn(value, MinWidth, MaxWidth);
            if (!width)
                return QStringLiteral("--width needs %1 to %2 pixels, not \"%3\"").arg(MinWidth).arg(MaxWidth).arg(value);
            request.width = *width;
        }
    }
    if (!request.lcd && !lcdOnly.isEmpty())
        return lcdOnly.front() + u" needs --display lcd";
    arguments = rest;
    return {};
}

std::optional<QImage> draw(Simulator &simulator, const Request &request, double scale, QString *error)
{
    OperationPanel &console = simulator.operationPanel();
    const RouteData &route = simulator.route();
    QStringList written;
    for (int position = 1; position <= std::min<int>(route.StopCount, FareTable::Size); ++position)
        written << route.fareTable().at(position).StopName;
    const CurrentSettings &options = simulator.settings();
    const std::vector<LcdStopName> names = LcdNameSource::namesOf(
        written, LcdNameSource::folderOf(options.announcementFolder(), options.fareFolder()), &writtenKana);
    const LcdDisplayState state = LcdDisplayState::of(route, console.routeSession().shownStop(),
                                                      console.routeSession().lateNight(), console.displayBlanked(), names);

    const QSizeF size(request.width, std::round(request.width / LcdPainter::aspect(request.look.twoScreens)));
    const int pages = LcdPainter::fareGrid(state.ticketCount(), size, request.look).pageCount(state.ticketCount());
    if (request.page > pages) {
        *error = QStringLiteral("--page %1 is beyond the fare screen's %2 pages").arg(request.page).arg(pages);
        return std::nullopt;
    }
    QImage picture((size * scale).toSize(), QImage::Format_RGB32);
    picture.setDevicePixelRatio(scale);
    QPainter painter(&picture);
    LcdPaintCache cache;
    LcdPainter::paint(painter, size, state, request.look,
                      {request.page - 1, request.nameTurn, QDateTime::currentDateTime().time()}, cache);
    return picture;
}

} // namespace LcdRender
