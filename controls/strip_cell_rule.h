#pragma once

#include <QPoint>
#include <QString>

// How one character cell is drawn: the text that is drawn, where in the scratch picture, and
// whether its dots are copied transposed (the vertical-writing form).
struct StripCellRule
{
    QString text;
    QPoint offset;
    bool transposed = false;

    bool operator==(const StripCellRule &) const = default;
};

StripCellRule stripCellRule(const QString &text, qint16 fontMode);
