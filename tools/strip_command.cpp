/*
 * Draws a stop name with the strip engine and gives its picture as text or as an image file. All
 * options are checked before the engine is made, so misuse draws nothing. The engine then gets its
 * modes, the weight and the name, and its picture goes to asciiPicture or writePicture.
 */
#include "tools/strip_command.h"

#include "controls/frame_timer_clock.h"
#include "controls/strip_engine.h"
#include "tools/command_line.h"
#include "tools/picture_file.h"

#include <limits>
#include <optional>

using namespace Qt::StringLiterals;

namespace StripCommand {

namespace {

// Parses as int first and then tests the range, so 32768 is refused and not wrapped to -32768.
// Text that is no number, the empty one included, gives nothing.
std::optional<qint16> parseShort(const QString &text)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    if (!ok || value < std::numeric_limits<qint16>::min()
        || value > std::numeric_limits<qint16>::max())
        return std::nullopt;
    return static_cast<qint16>(value);
}

// One line of 37 characters per pixel row: "#" for a dot in the fore colour, "." for the rest.
QByteArray asciiPicture(const QImage &picture, QRgb dotColor)
{
    QByteArray text;
    // One byte more than the width for each row, for the line break: a row of 37 dots takes 38.
    text.reserve((picture.width() + 1) * picture.height());
    for (int y = 0; y < picture.height(); ++y) {
        // Compares the whole colour, alpha included, so a pixel of even a slightly different shade
        // counts as no dot.
        for (int x = 0; x < picture.width(); ++x)
            text += picture.pixel(x, y) == dotColor ? '#' : '.';
        text += '\n';
    }
    return text;
}

} // namespace

ToolResult run(const QStringList &arguments)
{
    CommandLine line(Command, u"TEXT"_s, QCoreApplication::translate("CommandLine", "the stop name, as a fare file holds it"));
    line.addOption({{u"mode"_s}, u"N"_s, QCoreApplication::translate("CommandLine", "the strip's mode, as the options set it")});
    line.addOption({{u"font-mode"_s}, u"N"_s, QCoreApplication::translate("CommandLine", "the strip's font mode, as the options set it")});
    line.addOption({{u"bold"_s}, {}, QCoreApplication::translate("CommandLine", "bold glyphs")});
    line.addOption({{u"ascii"_s}, {}, QCoreApplication::translate("CommandLine", "print the dots as lines of \"#\" and \".\"")});
    line.addOption({{u"o"_s}, u"FILE.png"_s, QCoreApplication::translate("CommandLine", "save the picture")});
    if (const std::optional<ToolResult> done = line.read(arguments))
        return *done;
    // The places follow names below: 0 is the mode, 1 the font mode. An option left out stays
    // empty, which is not the same as 0.
    std::optional<qint16> settings[2];
    const QString names[] = {u"mode"_s, u"font-mode"_s};
    for (int at = 0; at < 2; ++at) {
        if (const std::optional<QString> value = line.value(names[at])) {
            settings[at] = parseShort(*value);
            if (!settings[at])
                return line.misuse(QCoreApplication::translate("StripCommand", "%1 needs a whole number from -32768 to 32767, not \"%2\"")
                                       .arg(CommandLine::typed(names[at]), *value));
        }
    }
    const std::optional<qint16> mode = settings[0];
    const std::optional<qint16> fontMode = settings[1];
    const bool bold = line.isSet(u"bold"_s);
    const bool ascii = line.isSet(u"ascii"_s);
    const std::optional<QString> output = line.value(u"o"_s);
    if (output && output->isEmpty())
        return line.misuse(QCoreApplication::translate("StripCommand", "-o needs a file name"));
    // Equal means both or neither: with --ascii and -o it is true against true, with none of them
    // false against false. Past this line, no --ascii means output has a value.
    if (ascii == output.has_value())
        return line.misuse(QCoreApplication::translate("StripCommand", "give exactly one of --ascii and -o"));
    const QString &text = line.argument();

    StripEngine strip(std::make_unique<FrameTimerClock>());
    // Set only when given, so the engine otherwise keeps the mode it starts with; the font mode
    // below is treated alike.
    if (mode)
        strip.setMode(*mode);
    if (fontMode)
        strip.setFontMode(*fontMode);
    strip.setFontBold(bold);
    strip.showName(text);

    ToolResult result;
    if (ascii) {
        result.output = asciiPicture(strip.namePicture(), strip.dotRgb());
        return result;
    }
    // An empty text means the picture was saved; the result then prints nothing.
    if (const QString failure = writePicture(*output, strip.namePicture()); !failure.isEmpty())
        return ToolResult::failure(failure);
    return result;
}

} // namespace StripCommand
