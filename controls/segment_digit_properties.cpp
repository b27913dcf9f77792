#include "controls/segment_digit_properties.h"

#include <algorithm>

void SegmentDigitProperties::setBaseForeColor(quint32 New_BaseForeColor)
{
    m_values.BaseForeColor = New_BaseForeColor;
    markChanged(SegmentDigitKey::BaseForeColor);
}

void SegmentDigitProperties::setDegitForeColor(quint32 New_DegitForeColor)
{
    m_values.DegitForeColor = New_DegitForeColor;
    markChanged(SegmentDigitKey::DegitForeColor);
}

void SegmentDigitProperties::setFillZero(qint16 New_FillZero)
{
    m_values.FillZero = std::min(New_FillZero, m_values.Keta);
    markChanged(SegmentDigitKey::FillZero);
}

void SegmentDigitProperties::setZeroMode(qint16 New_ZeroMode)
{
    m_values.ZeroMode = New_ZeroMode >= 4 ? qint16(0) : New_ZeroMode;
    markChanged(SegmentDigitKey::ZeroMode);
}

void SegmentDigitProperties::setShift(qint16 New_Shift)
{
    // A loaded Keta may be 0 or less: then only 0 is left.
    const qint16 highest = std::max<qint16>(0, static_cast<qint16>(m_values.Keta - 1));
    m_values.Shift = std::clamp<qint16>(New_Shift, 0, highest);
    markChanged(SegmentDigitKey::Shift);
}

void SegmentDigitProperties::setKeta(qint16 New_Keta)
{
    m_values.Keta = New_Keta <= 0 || New_Keta >= 16 ? qint16(4) : New_Keta;
    markChanged(SegmentDigitKey::Keta);
}

void SegmentDigitProperties::setDegitSize(qint16 New_DegitSize)
{
    m_values.DegitSize = New_DegitSize >= 1 && New_DegitSize <= 3 ? New_DegitSize : qint16(0);
    markChanged(SegmentDigitKey::DegitSize);
}

void SegmentDigitProperties::setDegitStyle(qint16 New_DegitStyle)
{
    m_values.DegitStyle = New_DegitStyle;
    markChanged(SegmentDigitKey::DegitStyle);
}

void SegmentDigitProperties::setValue(const QVariant &New_Value)
{
    m_values.Value = New_Value;
    markChanged(SegmentDigitKey::Value);
}

void SegmentDigitProperties::setUserSet(bool New_UserSet)
{
    m_values.UserSet = New_UserSet;
    markChanged(SegmentDigitKey::UserSet);
}

void SegmentDigitProperties::setBackColor(quint32 New_BackColor)
{
    m_values.BackColor = New_BackColor;
    markChanged(SegmentDigitKey::BackColor);
}
