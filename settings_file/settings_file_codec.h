#pragma once

#include "settings_file/settings_records.h"
#include "text/cp932_codec.h"

#include <QByteArrayView>
#include <QString>

// The settings file's bytes and its records, both ways. Values are little-endian and signed;
// a string is a 16-bit count of code page 932 bytes and those bytes.
class SettingsFileCodec
{
public:
    // A file whose strings are all empty.
    static constexpr qsizetype EmptyStringsSize = 598;
    // The longest text one string can hold, its count being 16 bits.
    static constexpr qsizetype MaxStringBytes = 0xFFFF;

    // What to do with a character code page 932 lacks: write "?" as the platform's conversion
    // does, or refuse the whole.
    enum class Unencodable { Substitute, Refuse };

    struct Encoded
    {
        QByteArray bytes;
        QString problem;  // empty when written
    };

    // A character code page 932 has under two codes (a kanji of NEC's rows that IBM's rows
    // hold too, a sign of row 13 that row 2 holds), read from the code it does not write.
    struct Recoded
    {
        QString field;  // empty when every string writes back as it was read
        QChar character;
        QByteArray read;
        QByteArray written;
    };

    struct Decoded
    {
        SettingsRecords records;
        // Where the bytes ended before the layout did: the rest reads as zeros and empty
        // strings. Empty for a whole file.
        QString shortAt;
        qsizetype extraBytes = 0;  // bytes after the last item
        // The first string whose bytes are not code page 932; they read with U+FFFD.
        QString undecodableAt;
        // The first such character of a string that decoded: written back, the file differs.
        Recoded recoded;
        bool complete() const { return shortAt.isEmpty(); }
    };

    Encoded encode(const SettingsRecords &records, Unencodable unencodable) const;
    Decoded decode(QByteArrayView bytes) const;

private:
    Cp932Codec m_cp932;
};
