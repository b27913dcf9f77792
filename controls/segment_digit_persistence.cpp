/*
 * Turns a cell's values into a map of stored properties and back. write leaves out what equals its
 * default, and read fills a missing key from the same defaults in SegmentDigitValues. Changing a
 * default there therefore changes what maps already written without that key mean. The functions
 * at the end give fixed maps in the same form.
 */
#include "controls/segment_digit_persistence.h"

namespace SegmentDigitPersistence {

namespace {

// Value and default share one type, so the variant keeps the property's own type, such as a 16-bit
// integer for Keta.
template<typename T>
void writeUnlessDefault(QVariantMap &stored, QStringView key, T value, T defaultValue)
{
    if (value != defaultValue)
        stored.insert(key.toString(), QVariant::fromValue(value));
}

qint16 readInt16(const QVariantMap &stored, QStringView key, qint16 defaultValue)
{
    // The default stands in only for a missing key; a stored value that does not convert gives 0.
    // Larger numbers keep their low 16 bits, so 65537 reads as 1.
    return static_cast<qint16>(stored.value(key.toString(), defaultValue).toInt());
}

quint32 readColor(const QVariantMap &stored, QStringView key, quint32 defaultValue)
{
    // As above, a value that does not convert becomes colour 0, not the default.
    return stored.value(key.toString(), defaultValue).toUInt();
}

} // namespace

QVariantMap write(const SegmentDigitValues &values)
{
    const SegmentDigitValues defaults;
    QVariantMap stored;
    writeUnlessDefault(stored, SegmentDigitKey::unlitColor, values.unlitColor,
                       defaults.unlitColor);
    writeUnlessDefault(stored, SegmentDigitKey::litColor, values.litColor,
                       defaults.litColor);
    writeUnlessDefault(stored, SegmentDigitKey::FillZero, values.FillZero, defaults.FillZero);
    writeUnlessDefault(stored, SegmentDigitKey::ZeroMode, values.ZeroMode, defaults.ZeroMode);
    writeUnlessDefault(stored, SegmentDigitKey::Shift, values.Shift, defaults.Shift);
    writeUnlessDefault(stored, SegmentDigitKey::Keta, values.Keta, defaults.Keta);
    writeUnlessDefault(stored, SegmentDigitKey::sizeClass, values.sizeClass, defaults.sizeClass);
    writeUnlessDefault(stored, SegmentDigitKey::faceStyle, values.faceStyle, defaults.faceStyle);
    // Only the integer 0 itself is the default: 0.0 or "0" read back as what they were.
    const bool defaultValue = values.Value.typeId() == QMetaType::Int && values.Value.toInt() == 0;
    // An invalid variant is stored too, since its type is not int.
    if (!defaultValue)
        stored.insert(SegmentDigitKey::Value.toString(), values.Value);
    writeUnlessDefault(stored, SegmentDigitKey::userSettable, values.userSettable, defaults.userSettable);
    writeUnlessDefault(stored, SegmentDigitKey::BackColor, values.BackColor, defaults.BackColor);
    return stored;
}

// No value is limited here: a stored Keta of -3 comes back as -3, and the code that lays out and
// draws the cell has to cope with it.
SegmentDigitValues read(const QVariantMap &stored)
{
    const SegmentDigitValues defaults;
    SegmentDigitValues values;
    values.unlitColor = readColor(stored, SegmentDigitKey::unlitColor, defaults.unlitColor);
    values.litColor = readColor(stored, SegmentDigitKey::litColor,
                                      defaults.litColor);
    values.FillZero = readInt16(stored, SegmentDigitKey::FillZero, defaults.FillZero);
    values.ZeroMode = readInt16(stored, SegmentDigitKey::ZeroMode, defaults.ZeroMode);
    values.Shift = readInt16(stored, SegmentDigitKey::Shift, defaults.Shift);
    values.Keta = readInt16(stored, SegmentDigitKey::Keta, defaults.Keta);
    values.sizeClass = readInt16(stored, SegmentDigitKey::sizeClass, defaults.sizeClass);
    values.faceStyle = readInt16(stored, SegmentDigitKey::faceStyle, defaults.faceStyle);
    // Kept as a variant without conversion, so the text "007" stays text with its zeros.
    values.Value = stored.value(SegmentDigitKey::Value.toString(), defaults.Value);
    values.userSettable = stored.value(SegmentDigitKey::userSettable.toString(), defaults.userSettable).toBool();
    values.BackColor = readColor(stored, SegmentDigitKey::BackColor, defaults.BackColor);
    return values;
}

QVariantMap fareCell()
{
    // An empty map makes read give every default.
    return {};
}

QVariantMap clockCell()
{
    // Wrapped as qint16 to match the type write stores for Keta; a plain 2 would be an int.
    return {{SegmentDigitKey::Keta.toString(), QVariant::fromValue<qint16>(2)}};
}

QVariantMap previewCell()
{
    // The value is text here, and read hands it on as text.
    return {{SegmentDigitKey::Value.toString(), QStringLiteral("123")},
            {SegmentDigitKey::userSettable.toString(), false}};
}

} // namespace SegmentDigitPersistence
