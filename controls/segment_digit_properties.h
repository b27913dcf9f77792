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
    bool isChanged(QStringView key) const { return m_changed.contains(key); }

    quint32 unlitColor() const { return m_values.unlitColor; }
    void setUnlitColor(quint32 value);
    quint32 litColor() const { return m_values.litColor; }
    void setLitColor(quint32 value);
    qint16 fillZero() const { return m_values.FillZero; }
    // At most Keta; no lower limit.
    void setFillZero(qint16 value);
    qint16 zeroMode() const { return m_values.ZeroMode; }
    // 4 and above become 0; negative values are kept.
    void setZeroMode(qint16 value);
    qint16 shift() const { return m_values.Shift; }
    // Within 0..Keta - 1.
    void setShift(qint16 value);
    qint16 digitCount() const { return m_values.Keta; }
    // Outside 1..15 becomes 4. FillZero and Shift keep their values.
    void setDigitCount(qint16 value);
    qint16 sizeClass() const { return m_values.sizeClass; }
    // Anything but 1, 2 and 3 becomes 0.
    void setSizeClass(qint16 value);
    qint16 faceStyle() const { return m_values.faceStyle; }
    void setFaceStyle(qint16 value);
    const QVariant &value() const { return m_values.Value; }
    void setValue(const QVariant &value);
    bool userSettable() const { return m_values.userSettable; }
    void setUserSettable(bool value);
    quint32 backColor() const { return m_values.BackColor; }
    void setBackColor(quint32 value);

private:
    // Only the names of SegmentDigitKey come here: they outlive every cell.
    void markChanged(QStringView key) { m_changed.insert(key); }

    SegmentDigitValues m_values;
    QSet<QStringView> m_changed;
};
