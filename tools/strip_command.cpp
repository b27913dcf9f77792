#include "tools/strip_command.h"

#include "controls/frame_timer_clock.h"
#include "controls/strip_engine.h"
#include "tools/picture_file.h"

#include <limits>
#include <optional>

namespace StripCommand {

namespace {

ToolResult usageError(const QString &problem)
{
    return ToolResult::failure(problem + u"; usage: " + Usage);
}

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
    text.reserve((picture.width() + 1) * picture.height());
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x)
            text += picture.pixel(x, y) == dotColor ? '#' : '.';
        text += '\n';
    }
    return text;
}

} // namespace

ToolResult run(const QStringList &arguments)
{
    std::optional<QString> text;
    std::optional<qint16> mode;
    std::optional<qint16> fontMode;
    bool bold = false;
    bool ascii = false;
    std::optional<QString> output;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        if (argument == u"--mode" || argument == u"--font-mode" || argument == u"-o") {
            if (i + 1 == arguments.size())
                return usageError(argument + u" needs a value");
            const QString &value = arguments.at(++i);
            if (argument == u"-o") {
                if (output)
                    return usageError(QStringLiteral("-o is given twice"));
                if (value.isEmpty())
                    return usageError(QStringLiteral("-o needs a file name"));
                output = value;
                continue;
            }
            std::optional<qint16> &setting = argument == u"--mode" ? mode : fontMode;
            if (setting)
                return usageError(argument + u" is given twice");
            setting = parseShort(value);
            if (!setting)
                return usageError(argument + u" needs a whole number from -32768 to 32767, not \""
                                  + value + u'"');
        } else if (argument == u"--bold" || argument == u"--ascii") {
            bool &flag = argument == u"--bold" ? bold : ascii;
            if (flag)
                return usageError(argument + u" is given twice");
            flag = true;
        } else if (argument.startsWith(u'-') && argument.size() > 1) {
            return usageError(u"unknown option \"" + argument + u'"');
        } else if (text) {
            return usageError(QStringLiteral("strip takes one TEXT"));
        } else {
            text = argument;
        }
    }
    if (!text)
        return usageError(QStringLiteral("strip needs TEXT"));
    if (ascii == output.has_value())
        return usageError(QStringLiteral("give exactly one of --ascii and -o"));

    StripEngine strip(std::make_unique<FrameTimerClock>());
    if (mode)
        strip.setMode(*mode);
    if (fontMode)
        strip.setFontMode(*fontMode);
    strip.setFontBold(bold);
    strip.showName(*text);

    ToolResult result;
    if (ascii) {
        result.output = asciiPicture(strip.namePicture(), strip.dotRgb());
        return result;
    }
    if (const QString failure = writePicture(*output, strip.namePicture()); !failure.isEmpty())
        return ToolResult::failure(failure);
    return result;
}

} // namespace StripCommand
