#include "controls/strip_layout.h"

#include "text/cp932_codec.h"

namespace {

constexpr int StripHeight = 192;
constexpr int CellHeight = 32;
constexpr qsizetype MostStandingCells = 6;

} // namespace

StripCellPlacement stripCellPlacement(qsizetype cellCount, qint16 mode)
{
    switch (cellCount) {
    case 0:
        return {0, 0};
    case 1:
        return {80, 0};
    case 2:
        return mode == 2 ? StripCellPlacement{48, 64} : StripCellPlacement{32, 96};
    case 3:
        return {16, 64};
    case 4:
        return {8, 48};
    case 5:
        return {4, 38};
    default:
        return {0, 32};
    }
}

StripLayout layOutStripName(const QString &text, qint16 mode)
{
    const Cp932Codec codec;
    // Each character the code page lacks becomes an ideographic space, so the rest of the name
    // still shows in its own cells.
    const QByteArray name = codec.encodeSubstituting(text, QChar(0x3000));
    const qsizetype byteCount = name.size();
    const auto isLead = [&name](qsizetype at) {
        return Cp932Codec::isLeadByte(static_cast<unsigned char>(name.at(at)));
    };
    // Byte pairs, except that a one-byte character before a two-byte one takes a cell of its
    // own: a pair of it and half of the other would show neither.
    QList<QByteArrayView> cells;
    qsizetype at = 0;
    while (at + 1 < byteCount) {
        const qsizetype size = !isLead(at) && isLead(at + 1) ? 1 : 2;
        cells.append(QByteArrayView(name).sliced(at, size));
        at += size;
    }
    StripLayout layout;
    layout.cellCount = cells.size();
    layout.scrolls = layout.cellCount > MostStandingCells;
    layout.namePictureHeight = layout.scrolls ? CellHeight * static_cast<int>(layout.cellCount)
                                           : StripHeight;
    // An odd last byte makes a piece of its own below the cells.
    if (at < byteCount)
        cells.append(QByteArrayView(name).sliced(at));
    const StripCellPlacement placement = stripCellPlacement(layout.cellCount, mode);
    layout.pieces.reserve(cells.size());
    for (qsizetype i = 0; i < cells.size(); ++i)
        layout.pieces.append({codec.decode(cells.at(i)), placement.firstTop + placement.pitch * static_cast<int>(i)});
    return layout;
}
