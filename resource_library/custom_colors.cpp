/*
 * Keeps the block as raw bytes and decodes a colour only when asked. The QColor functions go
 * through color and setColor, so the byte order is settled there alone.
 */
#include "resource_library/custom_colors.h"

#include "platform/windows_color.h"

#include <algorithm>

CustomColors CustomColors::fromBytes(QByteArrayView bytes)
{
    CustomColors block;
    const qsizetype count = std::min(bytes.size(), Size);
    for (qsizetype i = 0; i < count; ++i)
        block.m_bytes[static_cast<size_t>(i)] = static_cast<quint8>(bytes[i]);
    return block;
}

QByteArray CustomColors::toBytes() const
{
    return QByteArray(reinterpret_cast<const char *>(m_bytes.data()), Size);
}

quint32 CustomColors::color(int index) const
{
    Q_ASSERT(index >= 0 && index < ColorCount);
    // Four bytes per entry: index 2 starts at byte 8.
    const auto at = static_cast<size_t>(index) * 4;
    return static_cast<quint32>(m_bytes[at]) | static_cast<quint32>(m_bytes[at + 1]) << 8
        | static_cast<quint32>(m_bytes[at + 2]) << 16 | static_cast<quint32>(m_bytes[at + 3]) << 24;
}

void CustomColors::setColor(int index, quint32 bgr)
{
    Q_ASSERT(index >= 0 && index < ColorCount);
    const auto at = static_cast<size_t>(index) * 4;
    // Lowest byte first: 0x00FF8040 is stored as 40 80 FF 00.
    for (size_t i = 0; i < 4; ++i)
        m_bytes[at + i] = static_cast<quint8>(bgr >> (8 * i));
}

std::array<QColor, CustomColors::ColorCount> CustomColors::qColors() const
{
    std::array<QColor, ColorCount> colors;
    for (int i = 0; i < ColorCount; ++i)
        colors[static_cast<size_t>(i)] = fromWindowsColor(color(i));
    return colors;
}

void CustomColors::setQColors(const std::array<QColor, ColorCount> &colors)
{
    for (int i = 0; i < ColorCount; ++i) {
        const quint32 bgr = toWindowsColor(colors[static_cast<size_t>(i)]);
        // The new value has a zero high byte, so the stored one is masked before comparing:
        // 0x01FF0000 counts as equal to 0x00FF0000 and keeps its 01. A changed colour overwrites
        // all four bytes.
        if (bgr != (color(i) & 0x00FFFFFFu))
            setColor(i, bgr);
    }
}
