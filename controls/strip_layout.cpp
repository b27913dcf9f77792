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
    StripLayout layout;
    layout.cellCount = byteCount / 2;
    layout.scrolls = layout.cellCount > MostStandingCells;
    layout.namePictureHeight = layout.scrolls ? CellHeight * static_cast<int>(layout.cellCount)
                                           : StripHeight;
    const StripCellPlacement placement = stripCellPlacement(layout.cellCount, mode);
    // An odd last byte makes a piece of its own; pieces further on are empty and draw nothing.
    layout.pieces.reserve((byteCount + 1) / 2);
    for (qsizetype i = 1; 2 * i - 1 <= byteCount; ++i) {
        QString piece = codec.midOfBytes(name, 2 * i - 1, 2);
        // A byte that reads as no character (half of a split pair) leaves its half blank.
        piece.replace(u'\uFFFD', u' ');
        layout.pieces.append({piece, placement.firstTop + placement.pitch * static_cast<int>(i - 1)});
    }
    return layout;
}
