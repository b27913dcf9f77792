/*
 * Reduces a cell's text to the code page 932 number of its first character and picks a face by
 * where that number lies. The ranges compared in stripFontFor rely on the number being built with
 * the lead byte as its high half.
 */
#include "controls/strip_font_choice.h"

#include "text/cp932_codec.h"

namespace {

constexpr quint16 Unwritable = u'?';

// Full-width punctuation, digits, Latin, kana and Greek come before the first kanji 亜.
bool isNonKanjiDoubleByte(quint16 code)
{
    return code >= 0x8000 && code <= 0x889E;
}

bool isFullWidthDigitOrLatin(quint16 code)
{
    return code >= 0x824F && code <= 0x829A;
}

} // namespace

quint16 firstCharacterCode(const Cp932Codec &codec, QStringView cellText)
{
    if (cellText.isEmpty())
        return Unwritable;
    // A character beyond U+FFFF is two UTF-16 units, and half of such a pair cannot be encoded
    // alone.
    const qsizetype length = cellText.front().isHighSurrogate() && cellText.size() > 1 ? 2 : 1;
    const Cp932Codec::Encoded encoded = codec.encode(cellText.first(length));
    if (!encoded.ok() || encoded.bytes.isEmpty())
        return Unwritable;
    const auto lead = static_cast<quint16>(static_cast<unsigned char>(encoded.bytes.front()));
    if (encoded.bytes.size() == 1)
        return lead;
    // 0x88 and 0x9F give 0x889F, the first kanji, one past the end of the non-kanji range.
    return static_cast<quint16>(lead << 8 | static_cast<unsigned char>(encoded.bytes.at(1)));
}

StripFont stripFontFor(quint16 code, qint16 fontMode)
{
    switch (fontMode) {
    case 1:
        return StripFont::Mincho;
    // A single-byte code is at most 0xFF, below the range, so half-width text goes with the kanji
    // in modes 2 and 3.
    case 2:
        return isNonKanjiDoubleByte(code) ? StripFont::Mincho : StripFont::Gothic;
    case 3:
        return isNonKanjiDoubleByte(code) ? StripFont::Gothic : StripFont::Mincho;
    case 4:
        return isFullWidthDigitOrLatin(code) ? StripFont::Gothic : StripFont::Mincho;
    default:
        return StripFont::Gothic;
    }
}
