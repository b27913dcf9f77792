#pragma once

#include <QColor>
#include <QFont>
#include <QHash>
#include <QImage>
#include <QString>

#include <list>

// Lines of text drawn once at the device's own pixel size and kept: the LCD repeats the same
// fares and ticket numbers stop after stop, and text above 64 pixels is otherwise outlined
// anew at every paint. Never scaled: a picture is used only at the size it was drawn for.
class TextPictureCache
{
public:
    static constexpr int Capacity = 1024;

    // The text in font and colour, drawn for devicePixelRatio, its device pixel ratio set.
    const QImage &picture(const QString &text, const QFont &font, const QColor &colour, qreal devicePixelRatio);

private:
    struct Entry
    {
        QString key;
        QImage picture;
    };
    std::list<Entry> m_order; // most recently used first
    QHash<QString, std::list<Entry>::iterator> m_entries;
};
