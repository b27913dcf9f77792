#pragma once

#include "controls/segment_digit_values.h"

#include <QSet>
#include <QString>

// A digit cell's published properties with the limits their setters apply. Every setter marks
// its property changed for the persistence of the window that holds the cell; the drawing and
// sizing that some setters trigger are the widget's.
class SegmentDigitProperties
{
public:
    const SegmentDigitValues &values() const { return m_values; }
    // Loading and the settings dialog store values as they come: no limits, nothing marked.
    void store(const SegmentDigitValues &values) { m_values = values; }
    bool isChanged(QStringView key) const { return m_changed.contains(key.toString()); }

    quint32 BaseForeColor() const { return m_values.BaseForeColor; }
    void setBaseForeColor(quint32 New_BaseForeColor);
    quint32 DegitForeColor() const { return m_values.DegitForeColor; }
    void setDegitForeColor(quint32 New_DegitForeColor);
    qint16 FillZero() const { return m_values.FillZero; }
    // At most Keta; no lower limit.
    void setFillZero(qint16 New_FillZero);
    qint16 ZeroMode() const { return m_values.ZeroMode; }
    // 4 and above become 0; negative values are kept.
    void setZeroMode(qint16 New_ZeroMode);
    qint16 Shift() const { return m_values.Shift; }
    // Within 0..Keta - 1.
    void setShift(qint16 New_Shift);
    qint16 Keta() const { return m_values.Keta; }
    // Outside 1..15 becomes 4. FillZero and Shift keep their values.
    void setKeta(qint16 New_Keta);
    qint16 DegitSize() const { return m_values.DegitSize; }
    // Anything but 1, 2 and 3 becomes 0.
    void setDegitSize(qint16 New_DegitSize);
    qint16 DegitStyle() const { return m_values.DegitStyle; }
    void setDegitStyle(qint16 New_DegitStyle);
    const QVariant &Value() const { return m_values.Value; }
    void setValue(const QVariant &New_Value);
    bool UserSet() const { return m_values.UserSet; }
    void setUserSet(bool New_UserSet);
    quint32 BackColor() const { return m_values.BackColor; }
    void setBackColor(quint32 New_BackColor);

private:
    void markChanged(QStringView key) { m_changed.insert(key.toString()); }

    SegmentDigitValues m_values;
    QSet<QString> m_changed;
};
