#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QColor>
#include <QtGlobal>

#include <array>

// The colour picker's table of custom colours as the settings file keeps it: 68 bytes, the
// first 64 being 16 colours as little-endian 0x00BBGGRR values. Nobody interprets the last
// 4 bytes; they are kept as they came.
class CustomColors
{
public:
    static constexpr qsizetype Size = 68;
    static constexpr int ColorCount = 16;

    // All zero, as on the first run.
    CustomColors() = default;
    // The first 68 bytes; a shorter block is read as if zeros followed it.
    static CustomColors fromBytes(QByteArrayView bytes);
    QByteArray toBytes() const;

    quint32 color(int index) const;
    void setColor(int index, quint32 bgr);

    std::array<QColor, ColorCount> qColors() const;
    // Entries whose colour did not change keep their bytes, so opening and closing the picker
    // leaves the block as it was even where its high bytes are not zero.
    void setQColors(const std::array<QColor, ColorCount> &colors);

    friend bool operator==(const CustomColors &, const CustomColors &) = default;

private:
    std::array<quint8, Size> m_bytes{};
};
