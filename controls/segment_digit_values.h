#pragma once

#include <QStringView>
#include <QVariant>
#include <QtGlobal>

// What a digit cell stores, in the order it publishes its properties, with the defaults of a
// new cell. Nothing here is limited: loading and the settings dialog store values as they come.
struct SegmentDigitValues
{
    quint32 unlitColor = 9868950;
    quint32 litColor = 7525112;
    qint16 FillZero = 0;
    qint16 ZeroMode = 0;
    qint16 Shift = 0;
    qint16 Keta = 4;
    qint16 sizeClass = 0;
    qint16 faceStyle = 0;
    QVariant Value{0};
    bool userSettable = true;
    quint32 BackColor = 8421504;
};

// The names the values go by when a window stores its cells, and when a setter marks one changed.
namespace SegmentDigitKey {
constexpr QStringView unlitColor = u"BaseForeColor";
constexpr QStringView litColor = u"DegitForeColor";
constexpr QStringView FillZero = u"FillZero";
constexpr QStringView ZeroMode = u"ZeroMode";
constexpr QStringView Shift = u"Shift";
constexpr QStringView Keta = u"Keta";
constexpr QStringView sizeClass = u"DegitSize";
constexpr QStringView faceStyle = u"DegitStyle";
constexpr QStringView Value = u"Value";
constexpr QStringView userSettable = u"UserSet";
constexpr QStringView BackColor = u"BackColor";
} // namespace SegmentDigitKey
