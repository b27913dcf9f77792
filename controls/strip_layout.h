#pragma once

#include <QList>
#include <QString>

// Where the cells of a name go on the strip: the first cell's top and the distance between
// cell tops, by the number of full cells.
struct StripCellPlacement
{
    int firstTop = 0;
    int pitch = 0;
};

StripCellPlacement stripCellPlacement(qsizetype cellCount, qint16 mode);

// One cell's text of the name and the top of the cell it is drawn in.
struct StripPiece
{
    QString text;
    int top = 0;

    bool operator==(const StripPiece &) const = default;
};

struct StripLayout
{
    qsizetype cellCount = 0; // cells, the odd last byte not counted
    int namePictureHeight = 0;
    bool scrolls = false;
    QList<StripPiece> pieces;
};

// Cuts a name into byte pairs of its code page 932 form and places them; the name is encoded
// once, so a long one costs its length. A cell never holds half a character: a one-byte
// character before a two-byte one takes a cell of its own. A character the code page lacks
// takes one blank full-width cell.
StripLayout layOutStripName(const QString &text, qint16 mode);
