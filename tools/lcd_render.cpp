/*
 * Reads the options for saving a picture of the LCD and draws that picture without a window.
 * addOptions declares the options, read() checks them and fills a Request, and draw() turns the
 * Request and a DisplayState into an image. Checks that need only the command line are made in
 * read(); whether the page exists depends on the stops and tickets shown, so draw() decides that.
 */
#include "tools/lcd_render.h"

#include "fare/display_state.h"
#include "lcd_display/lcd_display_state.h"
#include "lcd_display/lcd_name_source.h"
#include "lcd_display/lcd_painter.h"
#include "lcd_display/written_kana.h"
#include "lcd_display/lcd_paint_cache.h"
#include "settings/program_options.h"
#include "tools/command_line.h"

#include <QDateTime>
#include <QPainter>

#include <cmath>

namespace LcdRender {

namespace {

// Both bounds are included. Text that is not wholly a number, such as "12px", or that overflows an
// int gives nothing, just like a value out of range.
std::optional<int> numberIn(const QString &text, int low, int high)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    if (!ok || value < low || value > high)
        return std::nullopt;
    return value;
}

} // namespace

void addOptions(CommandLine &line)
{
    line.addOption({{u"display"_qs}, u"panel|lcd"_qs, QCoreApplication::translate("CommandLine", "with lcd, save the LCD's screens instead")});
    line.addOption({{u"page"_qs}, u"N"_qs, QCoreApplication::translate("CommandLine", "the fare screen's page, from 1")});
    line.addOption({{u"name-turn"_qs}, u"N"_qs, QCoreApplication::translate("CommandLine", "0: names as written; 1, 2: their next forms")});
    // Not "--style": the application takes that for its widget style before the tool sees it.
    line.addOption({{u"lcd-style"_qs}, u"white|black"_qs, QCoreApplication::translate("CommandLine", "the LCD's look")});
    line.addOption({{u"child-fares"_qs}, {}, QCoreApplication::translate("CommandLine", "the child fares beside the adults'")});
    line.addOption({{u"screens"_qs}, u"1|2"_qs, QCoreApplication::translate("CommandLine", "one screen or two")});
    line.addOption({{u"width"_qs}, u"PX"_qs, QCoreApplication::translate("CommandLine", "the picture's width, 160 to 3840 (960 unless given)")});
}

// Returns an empty text on success and otherwise the message to show. The request is filled as the
// checks go along, so after a message it may be half set and should not be drawn.
QString read(const CommandLine &line, Request &request)
{
    if (const std::optional<QString> display = line.value(u"display"_qs)) {
        if (*display != u"panel" && *display != u"lcd")
            return QCoreApplication::translate("LcdRender", "--display needs panel or lcd, not \"%1\"").arg(*display);
        request.lcd = *display == u"lcd";
    }
    // These options are refused without --display lcd instead of being ignored. The loop has to
    // follow the reading of --display, which sets request.lcd.
    const QString lcdOnly[] = {u"page"_qs, u"name-turn"_qs, u"lcd-style"_qs, u"child-fares"_qs, u"screens"_qs, u"width"_qs};
    for (const QString &name : lcdOnly) {
        if (!request.lcd && line.isSet(name))
            return QCoreApplication::translate("LcdRender", "%1 needs --display lcd").arg(CommandLine::typed(name));
    }
    request.look.childFares = line.isSet(u"child-fares"_qs);
    // Here and below, an option that is not given leaves the value the Request came with.
    if (const std::optional<QString> style = line.value(u"lcd-style"_qs)) {
        if (*style != u"white" && *style != u"black")
            return QCoreApplication::translate("LcdRender", "--lcd-style needs white or black, not \"%1\"").arg(*style);
        request.look.style = *style == u"black" ? LcdSettings::Style::Black : LcdSettings::Style::White;
    }
    if (const std::optional<QString> screens = line.value(u"screens"_qs)) {
        if (*screens != u"1" && *screens != u"2")
            return QCoreApplication::translate("LcdRender", "--screens needs 1 or 2, not \"%1\"").arg(*screens);
        request.look.twoScreens = *screens == u"2";
    }
    if (const std::optional<QString> value = line.value(u"page"_qs)) {
        // Only a rough upper bound: the real number of pages is not known until draw() has the
        // ticket count. A page that passes here can still be refused there.
        const std::optional<int> page = numberIn(*value, 1, LcdDisplayState::MaxTicketNumbers);
        if (!page)
            return QCoreApplication::translate("LcdRender", "--page needs a page from 1, not \"%1\"").arg(*value);
        request.page = *page;
    }
    if (const std::optional<QString> value = line.value(u"name-turn"_qs)) {
        const std::optional<int> turn = numberIn(*value, 0, 2);
        if (!turn)
            return QCoreApplication::translate("LcdRender", "--name-turn needs 0, 1 or 2, not \"%1\"").arg(*value);
        request.nameTurn = *turn;
    }
    if (const std::optional<QString> value = line.value(u"width"_qs)) {
        const std::optional<int> width = numberIn(*value, MinWidth, MaxWidth);
        if (!width)
            return QCoreApplication::translate("LcdRender", "--width needs %1 to %2 pixels, not \"%3\"").arg(MinWidth).arg(MaxWidth).arg(*value);
        request.width = *width;
    }
    return {};
}

// Gives no image, and the reason in *error, when the page does not exist. The scale multiplies the
// pixels, not the layout.
std::optional<QImage> draw(const DisplayState &display, const ProgramOptions &options, const Request &request,
                           double scale, QString *error)
{
    const std::vector<LcdStopName> names = LcdNameSource::namesOf(
        display.stopNames, LcdNameSource::folderOf(options.announcementFolder(), options.fareFolder()), &writtenKana);
    const LcdDisplayState state = LcdDisplayState::of(display, names);

    // The height follows from the width and the aspect of one screen or two: with an aspect of 2,
    // a width of 960 gives a height of 480. It is rounded to whole units.
    const QSizeF size(request.width, std::round(request.width / LcdPainter::aspect(request.look.twoScreens)));
    // The grid depends on the ticket count, the size and the look, so the same page number may
    // exist at one width and not at another.
    const int pages = LcdPainter::fareGrid(state.ticketCount(), size, request.look).pageCount(state.ticketCount());
    if (request.page > pages) {
        *error = QCoreApplication::translate("LcdRender", "--page %1 is beyond the fare screen's %2 pages").arg(request.page).arg(pages);
        return std::nullopt;
    }
    // At scale 2 a size of 960 by 480 gives 1920 by 960 pixels. The device pixel ratio lets the
    // painter go on working in the 960 by 480 units of size, so it must be set before the QPainter
    // is made.
    QImage picture((size * scale).toSize(), QImage::Format_RGB32);
    picture.setDevicePixelRatio(scale);
    QPainter painter(&picture);
    LcdPaintCache cache;
    // Pages count from 1 on the command line and from 0 in the painter, hence the subtraction. The
    // time passed along is the clock's at the moment of drawing.
    LcdPainter::paint(painter, size, state, request.look,
                      {request.page - 1, request.nameTurn, QDateTime::currentDateTime().time()}, cache);
    return picture;
}

} // namespace LcdRender
