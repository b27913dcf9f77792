#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <iconv.h>
#include <optional>

// Windows code page 932, the encoding of every file and library call of the panel.
// glibc's "CP932" has the exact Microsoft mapping (0x5C is a backslash, 0x8160 is U+FF5E);
// "SHIFT_JIS" does not. One codec holds its converters open, so a caller that converts many
// strings (a whole fare file) should keep one.
class Cp932Codec
{
public:
    struct Encoded
    {
        QByteArray bytes;
        qsizetype failedAt = -1;  // index in the text of the first character code page 932 lacks
        char32_t failedChar = 0;
        bool ok() const { return failedAt < 0; }
        // "'①' (U+2460)": how messages name the character that could not be written.
        QString failedCharDescription() const { return describeCharacter(failedChar); }
    };

    // "'①' (U+2460)": how messages name a character.
    static QString describeCharacter(char32_t character);

    Cp932Codec();
    ~Cp932Codec();
    Cp932Codec(const Cp932Codec &) = delete;
    Cp932Codec &operator=(const Cp932Codec &) = delete;

    Encoded encode(QStringView text) const;
    // In one pass: each character the code page lacks (a surrogate pair is one) is written as
    // the substitute, which the code page must hold.
    QByteArray encodeSubstituting(QStringView text, QChar substitute) const;

    // Invalid bytes become U+FFFD, so nothing read is lost silently.
    QString decode(QByteArrayView bytes) const;
    // No text when the bytes are not valid code page 932.
    std::optional<QString> decodeStrict(QByteArrayView bytes) const;

    // Byte-wise length and middle of the code-page form; no result when the text holds a
    // character code page 932 lacks.
    std::optional<qsizetype> byteLength(QStringView text) const;
    // Bytes start..start+count-1 (start is 1-based) read back as text. A lead byte cut off at
    // the end of the piece is dropped; a trail byte at its start reads as a character of its own.
    std::optional<QString> midBytes(QStringView text, qsizetype start, qsizetype count) const;
    // The same piece of a code-page form already made, for a caller that takes many pieces of
    // one text.
    QString midOfBytes(QByteArrayView bytes, qsizetype start, qsizetype count) const;

    static bool isLeadByte(unsigned char byte);
    static bool isTrailByte(unsigned char byte);

private:
    QString decodeImpl(QByteArrayView bytes, bool *valid) const;

    iconv_t m_toCp932;
};
