/*
 * Reads a value and cell settings from the command line, applies them to a SegmentDigitProperties
 * and prints the characters its positions light. The arguments first become a Settings, where an
 * empty optional means "not given", and only the given ones reach the cell's setters. The text and
 * the optional picture are both made from the cell's values after the last setter, so they show
 * the same state.
 */
#include "tools/digit_command.h"

#include "controls/digit_size_class.h"
#include "controls/segment_digit_painter.h"
#include "controls/segment_digit_properties.h"
#include "controls/segment_digit_text.h"
#include "tools/command_line.h"
#include "tools/picture_file.h"

#include <limits>
#include <optional>

using namespace Qt::StringLiterals;

namespace DigitCommand {

namespace {

// Stricter than Qt's own conversion: only ASCII digits after an optional '-'. "+5", " 5" and a
// lone "-" are not numbers here and stay texts.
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
    // The text is known to be digits with an optional '-', so the conversion can fail only because
    // the number is too large. Leading zeros vanish on the way: "007" becomes 7.
    const qlonglong number = argument.toLongLong(&fits);
    if (fits)
        return number;
    const bool negative = argument.startsWith(u'-');
    QStringView digits = QStringView(argument).sliced(negative ? 1 : 0);
    // Drops leading zeros as the conversion above would, but keeps the last digit.
    // "-0099999999999999999999" becomes "-99999999999999999999", twenty nines, which no 64-bit
    // number can hold.
    while (digits.size() > 1 && digits.front() == u'0')
        digits = digits.sliced(1);
    return QString((negative ? QStringLiteral("-") : QString()) + digits);
}

// The optional numbers stay empty when their option is absent, so the cell keeps its own default
// and a given 0 can be told from nothing given.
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
    // The range is checked on the int before narrowing. 40000 fits an int, but cast to qint16 it
    // would wrap to -25536; here it gives an empty result and so a misuse.
    if (!ok || number < std::numeric_limits<qint16>::min()
        || number > std::numeric_limits<qint16>::max())
        return std::nullopt;
    return static_cast<qint16>(number);
}

// The settings read from the arguments, or what to give back at once: the help or the misuse.
std::optional<ToolResult> read(const QStringList &arguments, Settings &settings)
{
    CommandLine line(Command, u"VALUE"_s, QCoreApplication::translate("CommandLine", "the cell's value: a number, or any text"));
    // Pairs each option with the field it fills. The names must match those given to addOption
    // below, since line.value looks them up by name.
    const std::pair<QString, std::optional<qint16> *> numbers[] = {
        {u"keta"_s, &settings.keta},
        {u"zero-mode"_s, &settings.zeroMode},
        {u"shift"_s, &settings.shift},
        {u"fill-zero"_s, &settings.fillZero},
    };
    line.addOption({{u"keta"_s}, u"N"_s, QCoreApplication::translate("CommandLine", "the number of digit positions")});
    line.addOption({{u"zero-mode"_s}, u"N"_s, QCoreApplication::translate("CommandLine", "how a zero shows")});
    line.addOption({{u"shift"_s}, u"N"_s, QCoreApplication::translate("CommandLine", "the positions the value moves left")});
    line.addOption({{u"fill-zero"_s}, u"N"_s, QCoreApplication::translate("CommandLine", "whether the empty positions show 0")});
    line.addOption({{u"text"_s}, {}, QCoreApplication::translate("CommandLine", "take VALUE as a text, even when it reads as a number")});
    line.addOption({{u"o"_s}, u"FILE.png"_s, QCoreApplication::translate("CommandLine", "also save the cell as a picture")});
    // Has to come after every addOption and before any value is taken from line. An engaged result
    // is the help or a misuse, and run hands it back unchanged.
    if (std::optional<ToolResult> done = line.read(arguments))
        return done;
    for (const auto &[name, setting] : numbers) {
        const std::optional<QString> value = line.value(name);
        if (!value)
            continue;
        *setting = parseSetting(*value);
        if (!*setting)
            return line.misuse(QCoreApplication::translate("DigitCommand", "%1 needs a whole number from -32768 to 32767, not \"%2\"")
                                   .arg(CommandLine::typed(name), *value));
    }
    // Set on every path that returns nullopt, which is why run can dereference settings.value
    // without a test.
    settings.value = line.argument();
    settings.text = line.isSet(u"text"_s);
    settings.output = line.value(u"o"_s);
    return std::nullopt;
}

} // namespace

ToolResult run(const QStringList &arguments)
{
    Settings settings;
    if (const std::optional<ToolResult> done = read(arguments, settings))
        return *done;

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
    // The value is set last, after the settings that decide how it shows. With --text a value such
    // as 12 reaches the cell as a string and not as a number.
    cell.setValue(valueOf(*settings.value, settings.text));

    const SegmentDigitValues &values = cell.values();
    // The picture comes before the printed text: if it can't be written, the command fails and
    // prints no cell text.
    if (settings.output) {
        const QImage picture = paintSegmentDigit(
            values, DigitSizeClass::of(values.sizeClass).cellSize(values.Keta), 1,
            DigitDrawingVariant{});
        if (const QString failure = writePicture(*settings.output, picture); !failure.isEmpty())
            return ToolResult::failure(failure);
    }
    // Both steps take the same Keta, the cell's own after its setter, not the number typed, so the
    // text and the view agree on how many positions there are.
    const QString lit = SegmentDigitText::litView(
        SegmentDigitText::format(values.Value, values.ZeroMode, values.FillZero, values.Shift,
                                 values.Keta),
        values.Keta);
    ToolResult result;
    result.output = QString(lit + u'\n').toUtf8();
    return result;
}

} // namespace DigitCommand
