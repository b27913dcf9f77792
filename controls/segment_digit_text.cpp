/*
 * Turns a cell's value into characters in a fixed order: the zero rule, then rounding with zero
 * fill or the plain text, then the blanks of the shift, and last the cut to the rightmost
 * positions. Numbers and texts that parse as decimals go through the same rules; other text passes
 * unchanged. Digits are handled as strings, so a long numeric text loses no precision. litView
 * takes the finished text and pads it to the full width of the cell.
 */
#include "controls/segment_digit_text.h"

#include <QMetaType>

#include <cmath>
#include <optional>

namespace SegmentDigitText {

namespace {

// A number as sign and decimal digits; integer digits without leading zeros, so zero is "".
struct Decimal
{
    bool negative = false;
    QString integer;
    QString fraction;
};

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t';
}

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// Reads from left to right and fails if something is left over before the trailing blanks.
// "007.50" gives integer "7" and fraction "50".
std::optional<Decimal> parseDecimal(QStringView text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isBlank(text.at(begin)))
        ++begin;
    while (end > begin && isBlank(text.at(end - 1)))
        --end;
    Decimal decimal;
    if (begin < end && (text.at(begin) == u'-' || text.at(begin) == u'+')) {
        decimal.negative = text.at(begin) == u'-';
        ++begin;
    }
    qsizetype i = begin;
    while (i < end && isDigit(text.at(i)))
        ++i;
    QStringView integer = text.sliced(begin, i - begin);
    QStringView fraction;
    if (i < end && text.at(i) == u'.') {
        const qsizetype fractionBegin = ++i;
        while (i < end && isDigit(text.at(i)))
            ++i;
        fraction = text.sliced(fractionBegin, i - fractionBegin);
    }
    // A lone sign or point has no digits and fails, while "5." and ".5" pass. This has to be
    // tested before the leading zeros go, or "0" would fail too.
    if (i != end || (integer.isEmpty() && fraction.isEmpty()))
        return std::nullopt;
    while (!integer.isEmpty() && integer.front() == u'0')
        integer = integer.sliced(1);
    decimal.integer = integer.toString();
    decimal.fraction = fraction.toString();
    return decimal;
}

// Types outside this list, bool among them, are treated as text.
bool isNumberType(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Float:
    case QMetaType::Double:
        return true;
    default:
        return false;
    }
}

bool isFloatingType(const QVariant &value)
{
    return value.typeId() == QMetaType::Float || value.typeId() == QMetaType::Double;
}

bool isUnsignedType(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::UShort:
    case QMetaType::UInt:
    case QMetaType::ULong:
    case QMetaType::ULongLong:
        return true;
    default:
        return false;
    }
}

// Infinities and NaN have no digits to show or fill: they count as text.
bool isNumber(const QVariant &value)
{
    return isNumberType(value) && (!isFloatingType(value) || std::isfinite(value.toDouble()));
}

QString textOf(const QVariant &value)
{
    if (!isNumber(value))
        return value.toString();
    // Fifteen significant digits hide binary noise: 0.1 + 0.2 shows as 0.3. From 1E+15 on, the
    // text has an exponent.
    if (isFloatingType(value))
        return QString::number(value.toDouble(), 'G', 15);
    if (isUnsignedType(value))
        return QString::number(value.toULongLong());
    return QString::number(value.toLongLong());
}

// 0 or -1, as a number or as a text that reads as one.
bool equals(const QVariant &value, int wanted)
{
    if (isNumber(value)) {
        if (isFloatingType(value))
            return value.toDouble() == wanted;
        // Compared as unsigned, because the largest 64-bit value would look like -1 once converted
        // to signed.
        if (isUnsignedType(value))
            return wanted == 0 && value.toULongLong() == 0;
        return value.toLongLong() == wanted;
    }
    if (value.typeId() != QMetaType::QString)
        return false;
    const std::optional<Decimal> decimal = parseDecimal(value.toString());
    // The fraction may hold zeros only: "-1.00" equals -1, but "0.5" does not equal 0.
    if (!decimal || decimal->fraction.count(u'0') != decimal->fraction.size())
        return false;
    // The sign is ignored here, so "-0" counts as zero.
    if (wanted == 0)
        return decimal->integer.isEmpty();
    return decimal->negative && decimal->integer == u"1";
}

// An invalid QVariant counts as empty too, since its string is empty.
bool isEmptyText(const QVariant &value)
{
    return !isNumber(value) && value.toString().isEmpty();
}

// Mode 0 blanks a zero, mode 1 shows empty text as 0, mode 2 shows -1 as 0 but blanks a real zero,
// and mode 3 shows all three as 0. The replacement is the integer 0, so "0.00" under mode 1
// becomes "0".
QVariant applyZeroRule(const QVariant &value, qint16 zeroMode)
{
    const QVariant emptyText{QString()};
    const QVariant zero{0};
    switch (zeroMode) {
    case 0:
        return isEmptyText(value) || equals(value, 0) ? emptyText : value;
    case 1:
        return isEmptyText(value) || equals(value, 0) ? zero : value;
    case 2:
        // Returns at once, so the 0 made from -1 is not blanked by the zero test that follows.
        if (equals(value, -1))
            return zero;
        return equals(value, 0) ? emptyText : value;
    case 3:
        return isEmptyText(value) || equals(value, 0) || equals(value, -1) ? zero : value;
    // Negative modes arrive here, since the setter keeps them, and so do stored modes above 3.
    default:
        return value;
    }
}

// Only the first fraction digit decides, and the sign is left alone, so "-12.5" becomes -13 and
// "12.49" becomes 12.
void roundHalfAwayFromZero(Decimal &decimal)
{
    const bool roundsUp = !decimal.fraction.isEmpty() && decimal.fraction.front() >= u'5';
    decimal.fraction.clear();
    if (!roundsUp)
        return;
    // Carries over trailing nines: "199" becomes "200". If no other digit is left, a 1 goes in
    // front: "99" becomes "100", and the empty integer of "0.5" becomes "1".
    qsizetype i = decimal.integer.size() - 1;
    while (i >= 0 && decimal.integer.at(i) == u'9')
        decimal.integer[i--] = u'0';
    if (i < 0)
        decimal.integer.prepend(u'1');
    else
        decimal.integer[i] = QChar(decimal.integer.at(i).unicode() + 1);
}

std::optional<Decimal> wholeNumberOf(const QVariant &value)
{
    if (isNumber(value)) {
        if (isFloatingType(value)) {
            // std::round also rounds halves away from zero, so the number 12.5 and the text "12.5"
            // fill alike.
            const double rounded = std::round(value.toDouble());
            // Format 'f' writes plain digits without an exponent, which the fill needs to count
            // positions.
            return Decimal{rounded < 0, rounded == 0 ? QString() : QString::number(std::fabs(rounded), 'f', 0), {}};
        }
        if (isUnsignedType(value))
            return Decimal{false, QString::number(value.toULongLong()), {}};
        const qlonglong number = value.toLongLong();
        // The magnitude of the smallest 64-bit number does not fit the signed type.
        const qulonglong magnitude = number < 0 ? 0 - static_cast<qulonglong>(number)
                                                : static_cast<qulonglong>(number);
        return Decimal{number < 0, number == 0 ? QString() : QString::number(magnitude), {}};
    }
    if (value.typeId() != QMetaType::QString)
        return std::nullopt;
    std::optional<Decimal> decimal = parseDecimal(value.toString());
    if (decimal)
        roundHalfAwayFromZero(*decimal);
    return decimal;
}

QString zeroFilled(const Decimal &whole, qint16 fillZero)
{
    // A value that rounds to zero loses its sign: "-000" would read as a fare.
    const QString digits = whole.integer.isEmpty() ? QStringLiteral("0") : whole.integer;
    const bool negative = whole.negative && !whole.integer.isEmpty();
    // The sign is not counted: -5 with a fill of 3 gives "-005". A number longer than the fill
    // count keeps its digits.
    const qsizetype zeros = qMax<qsizetype>(0, fillZero - digits.size());
    return (negative ? QStringLiteral("-") : QString()) + QString(zeros, u'0') + digits;
}

} // namespace

bool readsAsNumber(const QString &text)
{
    return parseDecimal(text).has_value();
}

QString format(const QVariant &value, qint16 zeroMode, qint16 fillZero, qint16 shift, qint16 keta)
{
    const QVariant v = applyZeroRule(value, zeroMode);
    QString text;
    // The fill sees the value after the zero rule, so a zero blanked by mode 0 stays blank instead
    // of becoming "000". Text that is no number falls back to textOf.
    const std::optional<Decimal> whole = fillZero > 0 ? wholeNumberOf(v) : std::nullopt;
    if (whole)
        text = zeroFilled(*whole, fillZero);
    else
        text = textOf(v);
    if (shift >= 1)
        text += QString(shift, u' ');
    // Cutting after the shift drops leading characters: "1234" with shift 1 and keta 4 gives "234
    // ". The test is needed because right() returns the whole string for a negative count.
    return keta > 0 ? text.right(keta) : QString();
}

QString litView(const QString &text, qint16 keta)
{
    if (keta <= 0)
        return {};
    // "12" with keta 4 becomes two spaces and "12".
    QString view = QString(qMax<qsizetype>(0, keta - text.size()), u' ') + text.right(keta);
    // "!" is the font's all-off glyph: nothing lights where it stands.
    view.replace(u'!', u' ');
    return view;
}

} // namespace SegmentDigitText
