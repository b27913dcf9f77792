#pragma once

#include <QString>

// How a ride speaks, kept in a small file of its own ("ride.ini" beside the LCD window's), so
// that the program's settings file keeps its format.
struct RideSettings
{
    // The English line after the Japanese.
    bool english = true;
    // Long vowels of names in Latin letters with macrons (ō), else plain (o).
    bool macrons = false;

    static QString filePath();
    // The defaults for a missing or unreadable file, and for a value that is none of them.
    static RideSettings load(const QString &path = filePath());
    // Empty when written, else why not.
    QString save(const QString &path = filePath()) const;
    bool operator==(const RideSettings &) const = default;
};
