/*
 * Draws the fare and guidance screens at whatever size the window has. screensOf divides the area
 * into rectangles, gridOf and cellsOf place the ticket cells in them, and sizes are shares of one
 * screen's height, so the picture scales as a whole. paint keeps the parts that stay between stops
 * in a cached image, then draws fares, names and clock over it at each call. Text goes through
 * drawFitted, which takes its pictures from the cache shared by both steps. The window asks
 * fareGrid for the same grid when it counts pages.
 */
#include "lcd_display/lcd_painter.h"

#include "lcd_display/child_fare.h"
#include "lcd_display/fare_paging.h"
#include "lcd_display/lcd_paint_cache.h"
#include "resource_library/system_faces.h"

#include <QFontMetricsF>
#include <QLocale>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

// lookOf fills this by position, so a colour added or moved here must be added or moved in both of
// its lists.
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
    // The family is looked up at the first call and kept for the program's life.
    static const QString family = systemFace(QStringLiteral("ＭＳ Ｐゴシック"));
    QFont font(family);
    // Qt takes only pixel sizes above zero, and a very small window would round down to 0.
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(pixels))));
    font.setBold(bold);
    return font;
}

// One line in box at most `pixels` high: narrowed down to half its width, then smaller, so a
// long name stays whole. Drawn from the cache's picture, set on whole device pixels.
void drawFitted(QPainter &painter, TextPictureCache &cache, const QRectF &box, const QString &text, double pixels,
                bool bold, const QColor &colour, Qt::Alignment alignment)
{
    if (text.isEmpty() || box.width() <= 0 || box.height() <= 0)
        return;
    QFont font = faceAt(pixels, bold);
    double width = QFontMetricsF(font).horizontalAdvance(text);
    if (width > box.width()) {
        // In steps of 5 %, so that names of about one length share their faces.
        const double ratio = box.width() / width;
        // A text 200 wide in a box of 150 has ratio 0.75: 0.75 * 20 = 15 steps, a stretch of 75 %.
        // Rounding down makes the text narrower than needed rather than too wide; 0.79 also gives
        // 75 %.
        if (ratio >= 0.5) {
            font.setStretch(std::max(50, static_cast<int>(std::floor(ratio * 20)) * 5));
        } else {
            // At half width the rest must come from the size. A text 250 wide at 40 pixels in a
            // box of 100 has ratio 0.4, so it is set at 40 * 0.4 * 2 = 32 pixels: 250 * 0.8 * 0.5
            // = 100.
            font.setStretch(50);
            font.setPixelSize(std::max(1, static_cast<int>(std::floor(pixels * ratio * 2))));
        }
        width = QFontMetricsF(font).horizontalAdvance(text);
    }
    const qreal ratio = painter.device()->devicePixelRatioF();
    const QImage &picture = cache.picture(text, font, colour, ratio);
    // The picture holds device pixels; its size is needed in the painter's units to place it in
    // the box.
    const QSizeF drawn = picture.deviceIndependentSize();
    double x = box.left();
    if (alignment & Qt::AlignHCenter)
        x = box.center().x() - drawn.width() / 2;
    else if (alignment & Qt::AlignRight)
        x = box.right() - drawn.width();
    double y = box.center().y() - drawn.height() / 2;
    if (alignment & Qt::AlignTop)
        y = box.top();
    // At a ratio of 1.5 a position of 10.5 is device pixel 15.75; it moves to 16, which is 10.67
    // in the painter's units. Between pixels the picture would be resampled and blur.
    const auto onPixels = [ratio](double at) { return std::round(at * ratio) / ratio; };
    painter.drawImage(QPointF(onPixels(x), onPixels(y)), picture);
}

QString fareText(int fare)
{
    // The C locale keeps the digits the same whatever language the system runs in.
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

// Works from the content rectangle, so the strips left over when the window is off its aspect stay
// outside the screens. The bezel is 3 % of the content's height around the screens, and between
// them when there are two.
Screens screensOf(QSizeF area, bool twoScreens)
{
    const QRectF content = LcdPainter::contentRect(area, twoScreens);
    const double bezel = content.height() * 0.03;
    Screens screens;
    if (twoScreens) {
        // Three bezels are taken off the width: left, middle and right. The guidance screen is the
        // fare screen moved by its width and one bezel.
        const double width = (content.width() - 3 * bezel) / 2;
        const double height = content.height() - 2 * bezel;
        screens.fare = {content.left() + bezel, content.top() + bezel, width, height};
        screens.guidance = screens.fare.translated(width + bezel, 0);
        screens.unit = height;
        screens.fareBand = {screens.fare.left(), screens.fare.top(), width, 0.13 * height};
        // The band ends at 0.13 of the height and the cells begin at 0.16, which leaves 0.03
        // between them.
        screens.grid = screens.fare.adjusted(0.025 * height, 0.16 * height, -0.025 * height, -0.025 * height);
        return screens;
    }
    screens.fare = content.adjusted(bezel, bezel, -bezel, -bezel);
    const double height = screens.fare.height();
    screens.unit = height;
    // In one screen 1000 high the guidance takes 0 to 360, the fare band 360 to 440 and the cells
    // 460 to 980. The fare rectangle stays the whole screen, so filling it colours the ground
    // under the guidance as well.
    screens.guidance = {screens.fare.left(), screens.fare.top(), screens.fare.width(), 0.36 * height};
    screens.fareBand = {screens.fare.left(), screens.fare.top() + 0.36 * height, screens.fare.width(), 0.08 * height};
    screens.grid = screens.fare.adjusted(0.02 * height, 0.46 * height, -0.02 * height, -0.02 * height);
    return screens;
}

// The least cell height is a share of the screen's height and grows when child fares need a second
// line. Cutting the quotient down keeps rows from falling below it: with a least of 0.1, say, a
// grid 0.815 units high holds 8 rows. One row is kept in any case.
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

void drawPageMark(QPainter &painter, TextPictureCache &cache, const QRectF &band, int page, int pageCount, const Look &look)
{
    if (pageCount <= 1)
        return;
    const double h = band.height();
    // page counts from 0, the text from 1.
    const QString text = QString::number(page + 1) + u'/' + QString::number(pageCount);
    const QRectF textBox(band.right() - 2.6 * h, band.top(), 2.4 * h, h);
    drawFitted(painter, cache, textBox, text, 0.55 * h, true, look.bandText, Qt::AlignRight | Qt::AlignVCenter);
    // A dot per page, the page up filled, as far as they fit beside the text.
    const double dot = 0.22 * h;
    // Beyond 12 pages the dots wrap: page index 13 of 15 fills dot 13 % 12 = 1, the second, while
    // the text still names the page itself.
    const int dots = std::min(pageCount, 12);
    // The dots end at the text box's left edge: in a band 100 high a dot is 22 wide and takes 35.2
    // with its space, so three begin 105.6 to the left of it.
    double x = textBox.left() - dots * 1.6 * dot;
    painter.setPen(QPen(look.bandText, std::max(1.0, 0.04 * h)));
    for (int i = 0; i < dots; ++i, x += 1.6 * dot) {
        painter.setBrush(i == page % dots ? QBrush(look.bandText) : QBrush(Qt::NoBrush));
        painter.drawEllipse(QRectF(x, band.center().y() - dot / 2, dot, dot));
    }
    // Takes the fill off again, so that later outlines on this painter are not filled by it.
    painter.setBrush(Qt::NoBrush);
}

// Where the cells of a page lie and how large their parts are.
struct Cells
{
    // The cells fill the area without remainder: width and height are the pitch from cell to cell,
    // the gap included. Inside the gap a cell is divided from top to bottom into the tab with the
    // number and the fare part; adultHeight is the upper share of the fare part, and what is left
    // of it belongs to the child fare.
    FareGrid grid;
    int page = 0;
    int pageCount = 1;
    FarePaging::Range shown;
    QRectF area;
    double width = 0;
    double height = 0;
    double gap = 0;
    double tabHeight = 0;
    double fareHeight = 0;
    double adultHeight = 0;

    // Precondition: ticket lies in the shown range. With first 21 and 5 columns, ticket 28 has
    // index 7: column 2, row 1, both from 0. Half the gap on each side puts neighbouring cells one
    // gap apart.
    QRectF cell(int ticket) const
    {
        const int index = ticket - shown.first;
        return {area.left() + (index % grid.columns) * width + gap / 2,
                area.top() + (index / grid.columns) * height + gap / 2, width - gap, height - gap};
    }
};

Cells cellsOf(const Screens &screens, const LcdDisplayState &state, const LcdSettings &settings, int page)
{
    Cells cells;
    cells.grid = gridOf(state.ticketCount(), screens, settings.childFares);
    cells.pageCount = cells.grid.pageCount(state.ticketCount());
    // The page comes from the caller's moment and may be beyond this layout, so it is held to the
    // pages there are.
    cells.page = std::clamp(page, 0, cells.pageCount - 1);
    cells.shown = FarePaging::numbersOnPage(cells.page, state.ticketCount(), cells.grid.perPage());
    cells.area = screens.grid;
    cells.width = cells.area.width() / cells.grid.columns;
    cells.height = cells.area.height() / cells.grid.rows;
    // Taken from the shorter side, so the gap is equal across and down whatever the shape of the
    // cells.
    cells.gap = std::min(cells.width, cells.height) * 0.06;
    const double inner = cells.height - cells.gap;
    // Of an inner height of 100, child fares leave 32 for the tab, 38.08 for the adult fare and
    // 29.92 for the child fare; without them the tab has 40 and the fare 60.
    cells.tabHeight = inner * (settings.childFares ? 0.32 : 0.4);
    cells.fareHeight = inner - cells.tabHeight;
    cells.adultHeight = settings.childFares ? cells.fareHeight * 0.56 : cells.fareHeight;
    return cells;
}

// A rectangle on whole device pixels, so that it is filled without blending its edges.
QRectF onPixels(const QRectF &rect, qreal ratio)
{
    // Both corners are rounded, not the size, so rectangles sharing an edge still share it
    // afterwards. Width and height may therefore differ by a pixel from cell to cell.
    const auto snap = [ratio](double at) { return std::round(at * ratio) / ratio; };
    return QRectF(QPointF(snap(rect.left()), snap(rect.top())), QPointF(snap(rect.right()), snap(rect.bottom())));
}

// What stays while stops change on a page: the band, the cells and their numbers.
void drawFareFrame(QPainter &painter, TextPictureCache &cache, const Screens &screens, const Cells &cells,
                   bool showsStop, const LcdSettings &settings, const Look &look)
{
    // The result is kept in the cached frame, so nothing drawn here may depend on a value missing
    // from paint's frame key; the fares and the late night mark are in drawFares for that reason.
    const QRectF &band = screens.fareBand;
    drawBand(painter, band, look);
    const double h = band.height();
    drawFitted(painter, cache, band.adjusted(0.4 * h, 0, -band.width() / 2, 0), QStringLiteral("運賃　Fare"), 0.5 * h,
               true, look.bandText, Qt::AlignLeft | Qt::AlignVCenter);
    if (settings.childFares) {
        const QRectF legend(band.left() + band.width() * 0.46, band.top(), band.width() * 0.2, h);
        drawFitted(painter, cache, legend.adjusted(0, 0, -legend.width() / 2, 0), QStringLiteral("大人"), 0.42 * h, true,
                   look.bandText, Qt::AlignLeft | Qt::AlignVCenter);
        // Lightened, because the colour for child fares is chosen for the cells and the legend
        // stands on the dark band.
        drawFitted(painter, cache, legend.adjusted(legend.width() / 2, 0, 0, 0), QStringLiteral("小児"), 0.42 * h, true,
                   look.childFare.lighter(130), Qt::AlignLeft | Qt::AlignVCenter);
    }
    drawPageMark(painter, cache, band, cells.page, cells.pageCount, look);
    // Without a stop the band and its page mark stand alone, with no empty cells below.
    if (!showsStop)
        return;
    const qreal ratio = painter.device()->devicePixelRatioF();
    // The edge is a whole number of device pixels and at least one. A cell 40 high at ratio 2
    // gives 40 * 0.02 * 2 = 1.6, rounded to 2 device pixels, or 1 unit.
    const double edge = std::max(1.0 / ratio, std::round(cells.height * 0.02 * ratio) / ratio);
    const double numberPixels = cells.tabHeight * 0.86;
    for (int ticket = cells.shown.first; ticket <= cells.shown.last; ++ticket) {
        const QRectF cell = onPixels(cells.cell(ticket), ratio);
        // The edge is made by filling the cell in its colour and laying the inside over it, which
        // needs no pen and blends no line.
        painter.fillRect(cell, look.cellEdge);
        const QRectF inside = cell.adjusted(edge, edge, -edge, -edge);
        painter.fillRect(inside, look.cell);
        // The edge is taken off the tab's height, so the tab ends tabHeight below the cell's top,
        // about where drawFares begins the fare.
        const QRectF tab = onPixels(QRectF(inside.left(), inside.top(), inside.width(), cells.tabHeight - edge), ratio);
        painter.fillRect(tab, look.tab);
        drawFitted(painter, cache, tab, QString::number(ticket), numberPixels, true, look.number, Qt::AlignCenter);
    }
}

// The fares of the stop on the cells of its page.
void drawFares(QPainter &painter, TextPictureCache &cache, const Screens &screens, const Cells &cells,
               const LcdDisplayState &state, const LcdSettings &settings, const Look &look)
{
    const QRectF &band = screens.fareBand;
    if (state.lateNight) {
        // The mark lies between 0.34 and 0.46 of the band's width and so ends where the child fare
        // legend begins.
        const QRectF middle(band.left() + band.width() * 0.34, band.top(), band.width() * 0.12, band.height());
        drawFitted(painter, cache, middle, QStringLiteral("深夜"), 0.5 * band.height(), true, look.mark,
                   Qt::AlignLeft | Qt::AlignVCenter);
    }
    // Without a stop the frame has no cells, so fares would stand on the bare screen.
    if (!state.showsStop())
        return;
    // Every fare of the page in one size: the widest decides it.
    QString widest = fareText(0);
    for (int ticket = cells.shown.first; ticket <= cells.shown.last; ++ticket) {
        // Fares are compared by their number of characters, and the first of the longest is
        // measured for the page. The start value, the text of 0 yen, gives something to measure on
        // a page without fares, so the division below has a width.
        if (const std::optional<int> fare = state.fares[static_cast<size_t>(ticket - 1)];
            fare && fareText(*fare).size() > widest.size())
            widest = fareText(*fare);
    }
    const double reference = 100;
    // Measured once at 100 pixels and scaled from there: a widest text of 250 in an inner width of
    // 110 allows 100 * 110 * 0.88 / 250 = 38.7 pixels. The cell's height may ask for less, and the
    // smaller size is taken.
    const double widestAt100 = QFontMetricsF(faceAt(reference, true)).horizontalAdvance(widest);
    const double innerWidth = cells.width - cells.gap;
    const double farePixels = std::min(cells.adultHeight * 0.78, reference * innerWidth * 0.88 / widestAt100);
    // Held to 80 % of the adult size, so the child fare stays the smaller one even where its own
    // strip has room for more.
    const double childPixels = std::min((cells.fareHeight - cells.adultHeight) * 0.8, farePixels * 0.8);
    for (int ticket = cells.shown.first; ticket <= cells.shown.last; ++ticket) {
        const std::optional<int> fare = state.fares[static_cast<size_t>(ticket - 1)];
        // The cell keeps its number from the frame and shows no amount, unlike a fare of 0, which
        // is drawn.
        if (!fare)
            continue;
        const QRectF cell = cells.cell(ticket);
        const QRectF adult(cell.left(), cell.top() + cells.tabHeight, cell.width(), cells.adultHeight);
        drawFitted(painter, cache, adult, fareText(*fare), farePixels, true, look.fare, Qt::AlignCenter);
        if (settings.childFares) {
            const QRectF child(cell.left(), adult.bottom(), cell.width(), cells.fareHeight - cells.adultHeight);
            // Set at the top of its strip, close under the adult fare it belongs to.
            drawFitted(painter, cache, child, fareText(childFare(*fare)), childPixels, true, look.childFare,
                       Qt::AlignHCenter | Qt::AlignTop);
        }
    }
}

// Shared by paint, which fills the band in the cached frame, and drawGuidance, which writes on it;
// computed apart, the texts could leave their band.
QRectF guidanceBandOf(const QRectF &screen, double unit, bool withLaterStops)
{
    return {screen.left(), screen.top(), screen.width(), (withLaterStops ? 0.13 : 0.1) * unit};
}

void drawGuidance(QPainter &painter, TextPictureCache &cache, const QRectF &screen, double unit, bool withLaterStops,
                  const LcdDisplayState &state, const LcdMoment &moment, const Look &look)
{
    const QRectF band = guidanceBandOf(screen, unit, withLaterStops);
    const double bandHeight = band.height();
    const double pad = 0.4 * bandHeight;
    // The clock comes before the check for a stop, so it runs while no stop is shown.
    if (moment.clock.isValid())
        drawFitted(painter, cache, band.adjusted(band.width() * 0.6, 0, -pad, 0), moment.clock.toString(u"HH:mm"),
                   0.62 * bandHeight, true, look.bandText, Qt::AlignRight | Qt::AlignVCenter);
    if (!state.showsStop())
        return;
    const int stopCount = static_cast<int>(state.stops.size());
    const bool last = state.shownStop == stopCount;
    using Guidance = DisplayState::RidePart::Guidance;
    // The first condition that holds decides: a requested stop outranks the approach, and both
    // outrank the last stop's heading. Outside a ride the guidance stays at Next, so the choice is
    // then between the last two.
    const QString heading = state.guidance == Guidance::StopRequested ? QStringLiteral("次 とまります")
        : state.guidance == Guidance::Approaching                   ? QStringLiteral("まもなく")
        : last                                                       ? QStringLiteral("次は　終点")
                                                                     : QStringLiteral("次は　Next");
    drawFitted(painter, cache, band.adjusted(pad, 0, -band.width() * 0.45, 0), heading, 0.55 * bandHeight, true,
               look.bandText, Qt::AlignLeft | Qt::AlignVCenter);
    // stop is an index from 0. Arrivals are empty outside a ride and may be fewer than the stops;
    // an empty text then means that no column for the time is set aside.
    const auto arrivalOf = [&state](int stop) {
        return stop < state.arrivals.size() ? state.arrivals.at(stop) : QString();
    };
    if (!state.routeNumber.isEmpty())
        drawFitted(painter, cache, band.adjusted(band.width() * 0.38, 0, -band.width() * 0.3, 0),
                   u"系統 " + state.routeNumber, 0.42 * bandHeight, false, look.bandText, Qt::AlignCenter);

    const double margin = 0.05 * unit;
    // showsStop() has held shownStop within 1 to the number of stops, so the index is valid.
    const LcdStopName &next = state.stops[static_cast<size_t>(state.shownStop - 1)];
    // With later stops the name ends at 0.13 + 0.03 + 0.34 = 0.50 units, leaving the lower half
    // for them. In one screen it ends at 0.10 + 0.01 + 0.24 = 0.35, just within the guidance's
    // 0.36.
    const double nameTop = band.bottom() + (withLaterStops ? 0.03 : 0.01) * unit;
    const double nameHeight = (withLaterStops ? 0.34 : 0.24) * unit;
    const QRectF nameBox(screen.left() + margin, nameTop, screen.width() - 2 * margin, nameHeight);
    // The due time keeps a column of its own, so a long name shrinks beside it instead of under it.
    const QString due = arrivalOf(state.shownStop - 1);
    // The name gives up the right 14 % of the box and the time begins at 87 %, so 1 % stays free
    // between them.
    const QRectF nameArea = due.isEmpty() ? nameBox : nameBox.adjusted(0, 0, -nameBox.width() * 0.14, 0);
    drawFitted(painter, cache, nameArea, next.formAt(moment.nameTurn), nameHeight * 0.8, true, look.name, Qt::AlignCenter);
    if (!due.isEmpty())
        drawFitted(painter, cache, nameBox.adjusted(nameBox.width() * 0.87, nameHeight * 0.7, 0, 0), due,
                   nameHeight * 0.22, false, look.laterName, Qt::AlignRight | Qt::AlignBottom);
    // In one screen the fare band follows directly below, so there is no room for further stops.
    if (!withLaterStops)
        return;

    // The stops after it down a line of the route, as far as three.
    const int later = std::min(3, stopCount - state.shownStop);
    const double rowHeight = 0.12 * unit;
    // Three rows of 0.12 from 0.55 units end at 0.91, inside the screen.
    const double top = nameBox.bottom() + 0.05 * unit;
    const double lineX = screen.left() + 0.09 * unit;
    painter.setRenderHint(QPainter::Antialiasing);
    // At the last stop nothing follows, so no line is drawn.
    if (later > 0) {
        painter.setPen(QPen(look.line, 0.018 * unit, Qt::SolidLine, Qt::RoundCap));
        // The line ends at the middle of the last row, where its dot lies: with three rows, 2.5
        // rows below top. It is drawn before the dots so that they cover it.
        painter.drawLine(QPointF(lineX, nameBox.bottom()), QPointF(lineX, top + (later - 0.5) * rowHeight));
    }
    for (int i = 0; i < later; ++i) {
        // shownStop counts from 1, so as an index it already means the following stop: with stop 4
        // shown, i = 0 reads index 4, the fifth.
        const LcdStopName &stop = state.stops[static_cast<size_t>(state.shownStop + i)];
        const double y = top + i * rowHeight;
        const double dot = 0.045 * unit;
        painter.setPen(QPen(look.line, 0.012 * unit));
        // Filled in the screen's colour, so the route line does not show through the ring.
        painter.setBrush(look.screen);
        painter.drawEllipse(QRectF(lineX - dot / 2, y + rowHeight / 2 - dot / 2, dot, dot));
        painter.setBrush(Qt::NoBrush);
        const QRectF box(lineX + 0.06 * unit, y, screen.right() - margin - lineX - 0.06 * unit, rowHeight);
        const QString due = arrivalOf(state.shownStop + i);
        // The time has the right fifth of the row to itself; a row without one gives the name the
        // full width.
        const QRectF nameRow = due.isEmpty() ? box : box.adjusted(0, 0, -box.width() * 0.2, 0);
        drawFitted(painter, cache, nameRow, stop.formAt(moment.nameTurn), rowHeight * 0.66, false, look.laterName,
                   Qt::AlignLeft | Qt::AlignVCenter);
        if (!due.isEmpty())
            drawFitted(painter, cache, box.adjusted(box.width() * 0.8, 0, 0, 0), due, rowHeight * 0.5, false,
                       look.laterName, Qt::AlignRight | Qt::AlignVCenter);
    }
}

} // namespace

// Takes the full width first and falls back to the full height when that would be too tall, then
// centres the result. With a ratio of 2, say, an area of 300 by 100 would need a height of 150, so
// it becomes 200 by 100 with 50 free on either side.
QRectF LcdPainter::contentRect(QSizeF area, bool twoScreens)
{
    const double ratio = aspect(twoScreens);
    QSizeF size(area.width(), area.width() / ratio);
    if (size.height() > area.height())
        size = {area.height() * ratio, area.height()};
    return {QPointF((area.width() - size.width()) / 2, (area.height() - size.height()) / 2), size};
}

// Goes through the same steps as paint; a different way here would let the window turn pages that
// the painter does not have.
FareGrid LcdPainter::fareGrid(int ticketCount, QSizeF area, const LcdSettings &settings)
{
    return gridOf(ticketCount, screensOf(area, settings.twoScreens), settings.childFares);
}

void LcdPainter::paint(QPainter &painter, QSizeF area, const LcdDisplayState &state, const LcdSettings &settings,
                       const LcdMoment &moment, LcdPaintCache &cache)
{
    const Look look = lookOf(settings.style);
    const Screens screens = screensOf(area, settings.twoScreens);
    // Computed at each paint and not kept with the frame, since the fares need the cells as well.
    const Cells cells = cellsOf(screens, state, settings, moment.page);
    const qreal ratio = painter.device()->devicePixelRatioF();
    // The frame is drawn again only when the window, the look or the page changes.
    const QString frameKey = QStringLiteral("%1x%2@%3 %4%5%6 %7/%8 of %9 %10")
                                 .arg(area.width())
                                 .arg(area.height())
                                 .arg(ratio)
                                 .arg(settings.style == LcdSettings::Style::Black ? u'b' : u'w')
                                 .arg(settings.childFares ? u'c' : u'a')
                                 .arg(settings.twoScreens ? 2 : 1)
                                 .arg(cells.page)
                                 .arg(cells.pageCount)
                                 .arg(state.ticketCount())
                                 .arg(state.blanked ? u'B' : state.showsStop() ? u'S' : u'N');
    // Whatever the drawing below depends on must be part of the key, or an outdated frame would
    // stay up. The last letter tells blanked, stop shown and no stop apart, because each has
    // different parts in the frame.
    if (cache.frameKey != frameKey) {
        // The image has the device's pixels and carries the ratio, so the code below draws in the
        // same units as on the window and the result is copied without scaling.
        cache.frame = QImage((area * ratio).toSize(), QImage::Format_RGB32);
        cache.frame.setDevicePixelRatio(ratio);
        QPainter framePainter(&cache.frame);
        framePainter.fillRect(QRectF(QPointF(0, 0), area), look.housing);
        framePainter.fillRect(onPixels(screens.fare, ratio), look.screen);
        // With one screen the guidance lies inside the fare rectangle, which has just been filled.
        if (settings.twoScreens)
            framePainter.fillRect(onPixels(screens.guidance, ratio), look.screen);
        // A blanked display keeps its housing and dark or light screens, without bands, cells or
        // text.
        if (!state.blanked) {
            drawFareFrame(framePainter, cache.text, screens, cells, state.showsStop(), settings, look);
            drawBand(framePainter, guidanceBandOf(screens.guidance, screens.unit, settings.twoScreens), look);
        }
        cache.frameKey = frameKey;
    }
    // The opaque frame covers the whole area and so wipes the texts of the paint before; it must
    // come first.
    painter.drawImage(QPointF(0, 0), cache.frame);
    if (state.blanked)
        return;
    drawFares(painter, cache.text, screens, cells, state, settings, look);
    drawGuidance(painter, cache.text, screens.guidance, screens.unit, settings.twoScreens, state, moment, look);
}
