#include "lcd_display/lcd_painter.h"

#include "lcd_display/child_fare.h"
#include "lcd_display/fare_paging.h"
#include "resource_library/system_faces.h"

#include <QFontMetricsF>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {

struct Look
{
    QColor housing;
    QColor screen;
    QColor band;
    QColor bandText;
    QColor cell;
    QColor cellEdge;
    QColor tab;
    QColor number;
    QColor fare;
    QColor childFare;
    QColor name;
    QColor laterName;
    QColor line;
    QColor mark;
};

Look lookOf(LcdSettings::Style style)
{
    if (style == LcdSettings::Style::Black)
        return {QColor(0x16, 0x16, 0x18), QColor(0x05, 0x07, 0x0C), QColor(0x12, 0x2A, 0x4A), Qt::white,
                QColor(0x10, 0x14, 0x1E), QColor(0x2C, 0x36, 0x48), QColor(0x1C, 0x3C, 0x66),
                QColor(0xE6, 0xF0, 0xFF), QColor(0xFF, 0xD5, 0x3A), QColor(0xFF, 0x8A, 0x65), Qt::white,
                QColor(0xB8, 0xC4, 0xD6), QColor(0x3F, 0x9B, 0xFF), QColor(0xFF, 0xD5, 0x3A)};
    return {QColor(0x3A, 0x3C, 0x40), QColor(0xF7, 0xF8, 0xFA), QColor(0x1B, 0x4B, 0x8F), Qt::white, Qt::white,
            QColor(0xC6, 0xCD, 0xD8), QColor(0xDD, 0xE8, 0xF6), QColor(0x1B, 0x3A, 0x6B), QColor(0x10, 0x10, 0x10),
            QColor(0xC6, 0x28, 0x28), QColor(0x10, 0x10, 0x10), QColor(0x4A, 0x52, 0x60),
            QColor(0x1B, 0x6B, 0xD8), QColor(0xFF, 0xD5, 0x3A)};
}

QFont faceAt(double pixels, bool bold)
{
    static const QString family = systemFace(QStringLiteral("ＭＳ Ｐゴシック"));
    QFont font(family);
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(pixels))));
    font.setBold(bold);
    return font;
}

// One line in box at most `pixels` high: narrowed down to half its width, then smaller, so a
// long name stays whole.
void drawFitted(QPainter &painter, const QRectF &box, const QString &text, double pixels, bool bold,
                const QColor &colour, Qt::Alignment alignment)
{
    if (text.isEmpty() || box.width() <= 0 || box.height() <= 0)
        return;
    QFont font = faceAt(pixels, bold);
    const double width = QFontMetricsF(font).horizontalAdvance(text);
    if (width > box.width()) {
        const double ratio = box.width() / width;
        if (ratio >= 0.5) {
            font.setStretch(std::max(50, static_cast<int>(std::floor(ratio * 100))));
        } else {
            font.setStretch(50);
            font.setPixelSize(std::max(1, static_cast<int>(std::floor(pixels * ratio * 2))));
        }
    }
    painter.setFont(font);
    painter.setPen(colour);
    painter.drawText(box, alignment | Qt::TextSingleLine, text);
}

QString fareText(int fare)
{
    return QLocale::c().toString(fare) + u'円';
}

struct Screens
{
    QRectF fare;
    QRectF guidance; // in one screen: its upper band
    QRectF grid;     // where the fare cells lie
    QRectF fareBand;
    double unit = 1; // the height of one 16:9 screen
};

Screens screensOf(QSizeF area, bool twoScreens)
{
    const QRectF content = LcdPainter::contentRect(area, twoScreens);
    const double bezel = content.height() * 0.03;
    Screens screens;
    if (twoScreens) {
        const double width = (content.width() - 3 * bezel) / 2;
        const double height = content.height() - 2 * bezel;
        screens.fare = {content.left() + bezel, content.top() + bezel, width, height};
        screens.guidance = screens.fare.translated(width + bezel, 0);
        screens.unit = height;
        screens.fareBand = {screens.fare.left(), screens.fare.top(), width, 0.13 * height};
        screens.grid = screens.fare.adjusted(0.025 * height, 0.16 * height, -0.025 * height, -0.025 * height);
        return screens;
    }
    screens.fare = content.adjusted(bezel, bezel, -bezel, -bezel);
    const double height = screens.fare.height();
    screens.unit = height;
    screens.guidance = {screens.fare.left(), screens.fare.top(), screens.fare.width(), 0.36 * height};
    screens.fareBand = {screens.fare.left(), screens.fare.top() + 0.36 * height, screens.fare.width(), 0.08 * height};
    screens.grid = screens.fare.adjusted(0.02 * height, 0.46 * height, -0.02 * height, -0.02 * height);
    return screens;
}

FareGrid gridOf(int ticketCount, const Screens &screens, bool childFares)
{
    const double least = childFares ? LcdPainter::MinCellHeightWithChildFares : LcdPainter::MinCellHeight;
    const int maxRows = std::max(1, static_cast<int>(screens.grid.height() / (least * screens.unit)));
    return FareGrid::choose(ticketCount, screens.grid.size(), LcdPainter::CellAspect, maxRows);
}

void drawBand(QPainter &painter, const QRectF &band, const Look &look)
{
    painter.fillRect(band, look.band);
}

void drawPageMark(QPainter &painter, const QRectF &band, int page, int pageCount, const Look &look)
{
    if (pageCount <= 1)
        return;
    const double h = band.height();
    const QString text = QString::number(page + 1) + u'/' + QString::number(pageCount);
    const QRectF textBox(band.right() - 2.6 * h, band.top(), 2.4 * h, h);
    drawFitted(painter, textBox, text, 0.55 * h, true, look.bandText, Qt::AlignRight | Qt::AlignVCenter);
    // A dot per page, the page up filled, as far as they fit beside the text.
    const double dot = 0.22 * h;
    const int dots = std::min(pageCount, 12);
    double x = textBox.left() - dots * 1.6 * dot;
    painter.setPen(QPen(look.bandText, std::max(1.0, 0.04 * h)));
    for (int i = 0; i < dots; ++i, x += 1.6 * dot) {
        painter.setBrush(i == page % dots ? QBrush(look.bandText) : QBrush(Qt::NoBrush));
        painter.drawEllipse(QRectF(x, band.center().y() - dot / 2, dot, dot));
    }
    painter.setBrush(Qt::NoBrush);
}

void drawFareScreen(QPainter &painter, const Screens &screens, const LcdDisplayState &state,
                    const LcdSettings &settings, const LcdMoment &moment, const Look &look)
{
    const QRectF &band = screens.fareBand;
    drawBand(painter, band, look);
    const double h = band.height();
    const double fontPixels = 0.5 * h;
    drawFitted(painter, band.adjusted(0.4 * h, 0, -band.width() / 2, 0), QStringLiteral("運賃　Fare"), fontPixels,
               true, look.bandText, Qt::AlignLeft | Qt::AlignVCenter);
    const FareGrid grid = gridOf(state.ticketCount(), screens, settings.childFares);
    const int pageCount = grid.pageCount(state.ticketCount());
    const int page = std::clamp(moment.page, 0, pageCount - 1);
    // The legend and the late-night mark sit in the band's middle.
    QRectF middle(band.left() + band.width() * 0.36, band.top(), band.width() * 0.3, h);
    if (state.lateNight) {
        drawFitted(painter, middle, QStringLiteral("深夜"), fontPixels, true, look.mark, Qt::AlignLeft | Qt::AlignVCenter);
    }
    if (settings.childFares) {
        const QRectF legend = middle.translated(0.1 * band.width(), 0);
        drawFitted(painter, legend.adjusted(0, 0, -legend.width() / 2, 0), QStringLiteral("大人"), 0.42 * h, true,
                   look.bandText, Qt::AlignLeft | Qt::AlignVCenter);
        drawFitted(painter, legend.adjusted(legend.width() / 2, 0, 0, 0), QStringLiteral("小児"), 0.42 * h, true,
                   look.childFare.lighter(130), Qt::AlignLeft | Qt::AlignVCenter);
    }
    drawPageMark(painter, band, page, pageCount, look);
    if (!state.showsStop())
        return;

    const FarePaging::Range shown = FarePaging::numbersOnPage(page, state.ticketCount(), grid.perPage());
    const QRectF &area = screens.grid;
    const double cellWidth = area.width() / grid.columns;
    const double cellHeight = area.height() / grid.rows;
    const double gap = std::min(cellWidth, cellHeight) * 0.06;
    const double innerWidth = cellWidth - gap;
    const double innerHeight = cellHeight - gap;
    const double tabHeight = innerHeight * (settings.childFares ? 0.32 : 0.4);
    const double fareHeight = innerHeight - tabHeight;
    const double adultHeight = settings.childFares ? fareHeight * 0.56 : fareHeight;
    // Every fare of the page in one size: the widest decides it.
    QString widest = fareText(0);
    for (int ticket = shown.first; ticket <= shown.last; ++ticket) {
        if (const std::optional<int> fare = state.fares[static_cast<size_t>(ticket - 1)];
            fare && fareText(*fare).size() > widest.size())
            widest = fareText(*fare);
    }
    const double reference = 100;
    const double widestAt100 = QFontMetricsF(faceAt(reference, true)).horizontalAdvance(widest);
    const double farePixels = std::min(adultHeight * 0.78, reference * innerWidth * 0.88 / widestAt100);
    const double childPixels = std::min((fareHeight - adultHeight) * 0.8, farePixels * 0.8);
    const double numberPixels = tabHeight * 0.86;
    const double radius = innerHeight * 0.08;

    painter.setRenderHint(QPainter::Antialiasing);
    for (int ticket = shown.first; ticket <= shown.last; ++ticket) {
        const int index = ticket - shown.first;
        const QRectF cell(area.left() + (index % grid.columns) * cellWidth + gap / 2,
                          area.top() + (index / grid.columns) * cellHeight + gap / 2, innerWidth, innerHeight);
        QPainterPath outline;
        outline.addRoundedRect(cell, radius, radius);
        painter.fillPath(outline, look.cell);
        painter.setPen(QPen(look.cellEdge, std::max(1.0, innerHeight * 0.02)));
        painter.drawPath(outline);
        const QRectF tab(cell.left(), cell.top(), cell.width(), tabHeight);
        QPainterPath tabPath;
        tabPath.addRoundedRect(tab, radius, radius);
        painter.fillPath(tabPath, look.tab);
        drawFitted(painter, tab, QString::number(ticket), numberPixels, true, look.number, Qt::AlignCenter);
        const std::optional<int> fare = state.fares[static_cast<size_t>(ticket - 1)];
        if (!fare)
            continue;
        const QRectF adult(cell.left(), tab.bottom(), cell.width(), adultHeight);
        drawFitted(painter, adult, fareText(*fare), farePixels, true, look.fare, Qt::AlignCenter);
        if (settings.childFares) {
            const QRectF child(cell.left(), adult.bottom(), cell.width(), fareHeight - adultHeight);
            drawFitted(painter, child, fareText(childFare(*fare)), childPixels, true, look.childFare,
                       Qt::AlignHCenter | Qt::AlignTop);
        }
    }
}

void drawGuidance(QPainter &painter, const QRectF &screen, double unit, bool withLaterStops,
                  const LcdDisplayState &state, const LcdMoment &moment, const Look &look)
{
    const double bandHeight = (withLaterStops ? 0.13 : 0.1) * unit;
    const QRectF band(screen.left(), screen.top(), screen.width(), bandHeight);
    drawBand(painter, band, look);
    const double pad = 0.4 * bandHeight;
    if (moment.clock.isValid())
        drawFitted(painter, band.adjusted(band.width() * 0.6, 0, -pad, 0), moment.clock.toString(u"HH:mm"),
                   0.62 * bandHeight, true, look.bandText, Qt::AlignRight | Qt::AlignVCenter);
    if (!state.showsStop())
        return;
    const int stopCount = static_cast<int>(state.stops.size());
    const bool last = state.shownStop == stopCount;
    drawFitted(painter, band.adjusted(pad, 0, -band.width() * 0.45, 0),
               last ? QStringLiteral("次は　終点") : QStringLiteral("次は　Next"), 0.55 * bandHeight, true,
               look.bandText, Qt::AlignLeft | Qt::AlignVCenter);
    if (!state.routeNumber.isEmpty())
        drawFitted(painter, band.adjusted(band.width() * 0.38, 0, -band.width() * 0.3, 0),
                   u"系統 " + state.routeNumber, 0.42 * bandHeight, false, look.bandText, Qt::AlignCenter);

    const double margin = 0.05 * unit;
    const LcdStopName &next = state.stops[static_cast<size_t>(state.shownStop - 1)];
    const double nameTop = band.bottom() + (withLaterStops ? 0.03 : 0.01) * unit;
    const double nameHeight = (withLaterStops ? 0.34 : 0.24) * unit;
    const QRectF nameBox(screen.left() + margin, nameTop, screen.width() - 2 * margin, nameHeight);
    drawFitted(painter, nameBox, next.formAt(moment.nameTurn), nameHeight * 0.8, true, look.name, Qt::AlignCenter);
    if (!withLaterStops)
        return;

    // The stops after it down a line of the route, as far as three.
    const int later = std::min(3, stopCount - state.shownStop);
    const double rowHeight = 0.12 * unit;
    const double top = nameBox.bottom() + 0.05 * unit;
    const double lineX = screen.left() + 0.09 * unit;
    painter.setRenderHint(QPainter::Antialiasing);
    if (later > 0) {
        painter.setPen(QPen(look.line, 0.018 * unit, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(QPointF(lineX, nameBox.bottom()), QPointF(lineX, top + (later - 0.5) * rowHeight));
    }
    for (int i = 0; i < later; ++i) {
        const LcdStopName &stop = state.stops[static_cast<size_t>(state.shownStop + i)];
        const double y = top + i * rowHeight;
        const double dot = 0.045 * unit;
        painter.setPen(QPen(look.line, 0.012 * unit));
        painter.setBrush(look.screen);
        painter.drawEllipse(QRectF(lineX - dot / 2, y + rowHeight / 2 - dot / 2, dot, dot));
        painter.setBrush(Qt::NoBrush);
        const QRectF box(lineX + 0.06 * unit, y, screen.right() - margin - lineX - 0.06 * unit, rowHeight);
        drawFitted(painter, box, stop.formAt(moment.nameTurn), rowHeight * 0.66, false, look.laterName,
                   Qt::AlignLeft | Qt::AlignVCenter);
    }
}

} // namespace

QRectF LcdPainter::contentRect(QSizeF area, bool twoScreens)
{
    const double ratio = aspect(twoScreens);
    QSizeF size(area.width(), area.width() / ratio);
    if (size.height() > area.height())
        size = {area.height() * ratio, area.height()};
    return {QPointF((area.width() - size.width()) / 2, (area.height() - size.height()) / 2), size};
}

FareGrid LcdPainter::fareGrid(int ticketCount, QSizeF area, const LcdSettings &settings)
{
    return gridOf(ticketCount, screensOf(area, settings.twoScreens), settings.childFares);
}

void LcdPainter::paint(QPainter &painter, QSizeF area, const LcdDisplayState &state, const LcdSettings &settings,
                       const LcdMoment &moment)
{
    const Look look = lookOf(settings.style);
    painter.fillRect(QRectF(QPointF(0, 0), area), look.housing);
    const Screens screens = screensOf(area, settings.twoScreens);
    painter.fillRect(screens.fare, look.screen);
    if (settings.twoScreens)
        painter.fillRect(screens.guidance, look.screen);
    if (state.blanked)
        return;
    drawFareScreen(painter, screens, state, settings, moment, look);
    drawGuidance(painter, screens.guidance, screens.unit, settings.twoScreens, state, moment, look);
}
