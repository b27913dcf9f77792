#include "tools/digit_command.h"

#include "controls/digit_size_class.h"
#include "controls/segment_digit_painter.h"
#include "controls/segment_digit_properties.h"
#include "controls/segment_digit_text.h"
#include "tools/picture_file.h"

#include <limits>
#include <optional>

namespace DigitCommand {

namespace {

ToolResult usageError(const QString &problem)
{
    return ToolResult::failure(problem + u"; usage: " + Usage);
}

bool isAsciiLetter(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

// "-5", "--5" and "-" are values; "-o" and "--keta" are options.
bool isOption(const QString &argument)
{
    if (argument.size() < 2 || argument.front() != u'-')
        return false;
    if (isAsciiLetter(argument.at(1)))
        return true;
    return argument.at(1) == u'-' && argument.size() > 2 && isAsciiLetter(argument.at(2));
}

bool isWholeNumber(const QString &text)
{
    const QStringView digits = QStringView(text).sliced(text.startsWith(u'-') ? 1 : 0);
    if (digits.isEmpty())
        return false;
    for (const QChar c : digits) {
        if (c < u'0' || c > u'9')
            return false;
    }
    return true;
}

// A number beyond 64 bits keeps its digits as a text that reads as a number, so it shows and
// fills as a number would.
QVariant valueOf(const QString &argument, bool asText)
{
    if (asText || !isWholeNumber(argument))
        return argument;
    bool fits = false;
    const qlonglong number = argument.toLongLong(&fits);
    if (fits)
        return number;
    const bool negative = argument.startsWith(u'-');
    QStringView digits = QStringView(argument).sliced(negative ? 1 : 0);
    while (digits.size() > 1 && digits.front() == u'0')
        digits = digits.sliced(1);
    return QString((negative ? QStringLiteral("-") : QString()) + digits);
}

struct Settings
{
    std::optional<QString> value;
    std::optional<qint16> keta;
    std::optional<qint16> zeroMode;
    std::optional<qint16> shift;
    std::optional<qint16> fillZero;
    bool text = false;
    std::optional<QString> output;
};

std::optional<qint16> parseSetting(const QString &text)
{
    bool ok = false;
    const int number = text.toInt(&ok);
    if (!ok || number < std::numeric_limits<qint16>::min()
        || number > std::numeric_limits<qint16>::max())
        return std::nullopt;
    return static_cast<qint16>(number);
}

// Empty when the arguments are fine, else what is wrong.
QString parse(const QStringList &arguments, Settings &settings)
{
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        if (!isOption(argument)) {
            if (settings.value)
                return QStringLiteral("digit takes one VALUE");
            settings.value = argument;
            continue;
        }
        if (argument == u"--text") {
            if (settings.text)
                return QStringLiteral("--text is given twice");
            settings.text = true;
            continue;
        }
        std::optional<qint16> *setting = nullptr;
        if (argument == u"--keta")
            setting = &settings.keta;
        else if (argument == u"--zero-mode")
            setting = &settings.zeroMode;
        else if (argument == u"--shift")
            setting = &settings.shift;
        else if (argument == u"--fill-zero")
            setting = &settings.fillZero;
        else if (argument != u"-o")
            return u"unknown option \"" + argument + u'"';
        if (i + 1 == arguments.size())
            return argument + u" needs a value";
        const QString &value = arguments.at(++i);
        if (!setting) {
            if (settings.output)
                return QStringLiteral("-o is given twice");
            settings.output = value;
            continue;
        }
        if (*setting)
            return argument + u" is given twice";
        *setting = parseSetting(value);
        if (!*setting)
            return argument + u" needs a whole number from -32768 to 32767, not \"" + value + u'"';
    }
    if (!settings.value)
        return QStringLiteral("digit needs VALUE");
    return {};
}

} // namespace

ToolResult run(const QStringList &arguments)
{
    Settings settings;
    const QString problem = parse(arguments, settings);
    if (!problem.isEmpty())
        return usageError(problem);

    // Through the setters, in this order, so that their limits apply as in a cell.
    SegmentDigitProperties cell;
    if (settings.keta)
        cell.setDigitCount(*settings.keta);
    if (settings.fillZero)
        cell.setFillZero(*settings.fillZero);
    if (settings.zeroMode)
        cell.setZeroMode(*settings.zeroMode);
    if (settings.shift)
        cell.setShift(*settings.shift);
    cell.setValue(valueOf(*settings.value, settings.text));

    const SegmentDigitValues &values = cell.values();
    if (settings.output) {
        const QImage picture = paintSegmentDigit(
            values, DigitSizeClass::of(values.sizeClass).cellSize(values.Keta), 1,
            DigitDrawingVariant{});
        if (const QString failure = writePicture(*settings.output, picture); !failure.isEmpty())
            return ToolResult::failure(failure);
    }
    const QString lit = SegmentDigitText::litView(
        SegmentDigitText::format(values.Value, values.ZeroMode, values.FillZero, values.Shift,
                                 values.Keta),
        values.Keta);
    ToolResult result;
    result.output = QString(lit + u'\n').toUtf8();
    return result;
}

} // namespace DigitCommand
