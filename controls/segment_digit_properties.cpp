/*
 * Each setter applies its limit, stores the result in the shared values and adds the property's
 * key to the changed set, even if the value stays the same. The limits of FillZero and Shift use
 * Keta as it is at the call, so a new digit count has to be set before them to count.
 */
#include "controls/segment_digit_properties.h"

#include <algorithm>

void SegmentDigitProperties::setUnlitColor(quint32 value)
{
    m_values.unlitColor = value;
    markChanged(SegmentDigitKey::unlitColor);
}

void SegmentDigitProperties::setLitColor(quint32 value)
{
    m_values.litColor = value;
    markChanged(SegmentDigitKey::litColor);
}

void SegmentDigitProperties::setFillZero(qint16 value)
{
    // With Keta 4, a value of 6 becomes 4, while -2 is kept and fills nothing when drawn.
    m_values.FillZero = std::min(value, m_values.Keta);
    markChanged(SegmentDigitKey::FillZero);
}

void SegmentDigitProperties::setZeroMode(qint16 value)
{
    m_values.ZeroMode = value >= 4 ? qint16(0) : value;
    markChanged(SegmentDigitKey::ZeroMode);
}

void SegmentDigitProperties::setShift(qint16 value)
{
    // A loaded Keta may be 0 or less: then only 0 is left.
    const qint16 highest = std::max<qint16>(0, static_cast<qint16>(m_values.Keta - 1));
    // With Keta 4, a shift of 9 becomes 3, which leaves one position for the text's last
    // character.
    m_values.Shift = std::clamp<qint16>(value, 0, highest);
    markChanged(SegmentDigitKey::Shift);
}

void SegmentDigitProperties::setDigitCount(qint16 value)
{
    // Out of range means the default, not the nearest limit: 16 gives 4, not 15.
    m_values.Keta = value <= 0 || value >= 16 ? qint16(4) : value;
    markChanged(SegmentDigitKey::Keta);
}

void SegmentDigitProperties::setSizeClass(qint16 value)
{
    m_values.sizeClass = value >= 1 && value <= 3 ? value : qint16(0);
    markChanged(SegmentDigitKey::sizeClass);
}

void SegmentDigitProperties::setFaceStyle(qint16 value)
{
    m_values.faceStyle = value;
    markChanged(SegmentDigitKey::faceStyle);
}

void SegmentDigitProperties::setValue(const QVariant &value)
{
    m_values.Value = value;
    markChanged(SegmentDigitKey::Value);
}

void SegmentDigitProperties::setUserSettable(bool value)
{
    m_values.userSettable = value;
    markChanged(SegmentDigitKey::userSettable);
}

void SegmentDigitProperties::setBackColor(quint32 value)
{
    m_values.BackColor = value;
    markChanged(SegmentDigitKey::BackColor);
}
