#pragma once

#include <QRect>
#include <QString>
#include <QStringView>

// A small INI file, written as QSettings reads it but through the one writer that keeps the old
// file whole when the disk is full or the program is killed. Groups and keys come out in the
// order they are added.
class IniFileWriter
{
public:
    void beginGroup(QStringView name);
    void add(QStringView key, QStringView value);
    void add(QStringView key, int value);
    // As QSettings writes a rectangle: @Rect(x y width height).
    void add(QStringView key, const QRect &value);

    // Makes the file's folder when it is missing. Empty when written, else why not.
    [[nodiscard]] QString save(const QString &path) const;

private:
    QString m_text;
};
