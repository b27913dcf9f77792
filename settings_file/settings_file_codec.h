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

    struct Decoded
    {
        SettingsRecords records;
        // Where the bytes ended before the layout did: the rest reads as zeros and empty
        // strings. Empty for a whole file.
        QString shortAt;
        qsizetype extraBytes = 0;  // bytes after the last item
        // The first string whose bytes are not code page 932; they read with U+FFFD.
        QString undecodableAt;
        bool complete() const { return shortAt.isEmpty(); }
    };

    Encoded encode(const SettingsRecords &records, Unencodable unencodable) const;
    Decoded decode(QByteArrayView bytes) const;

private:
    Cp932Codec m_cp932;
};
