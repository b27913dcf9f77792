/*
 * Converts between UTF-16 text and code page 932, by a different route in each direction. Encoding
 * runs through the iconv descriptor that a codec opens in its constructor and closes in its
 * destructor; decoding looks characters up in one table that is built on first use and shared by
 * all codecs. The byte-wise functions encode the text, cut the bytes and decode the piece. The
 * encoding methods are const but move the state of the descriptor, so one codec must not encode on
 * two threads at once, and each failed conversion resets that state.
 */
#include "text/cp932_codec.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace {

constexpr char16_t kReplacement = u'\uFFFD';

iconv_t openConverter(const char *to, const char *from)
{
    const iconv_t cd = iconv_open(to, from);
    // iconv_open reports failure as -1 cast to iconv_t, not as a null pointer.
    if (cd == reinterpret_cast<iconv_t>(-1))
        throw std::runtime_error("iconv has no CP932 converter");
    return cd;
}

// What code page 932 reads each byte and each pair of a lead byte and any byte as, NoCharacter
// where it reads nothing. Taken once from iconv itself, so reading a text is a lookup per
// character instead of a conversion call per text.
class DecodeTable
{
public:
    static constexpr char16_t NoCharacter = 0xFFFF;

    DecodeTable()
    {
        // Naming the byte order keeps iconv from writing a byte order mark before the first
        // character. The units are used in place as char16_t, which relies on a little-endian
        // machine.
        const iconv_t cd = openConverter("UTF-16LE", "CP932");
        for (int byte = 0; byte < 256; ++byte) {
            // A lead byte gets no entry in m_single: its slot stays 0, not NoCharacter, so
            // single() must not be asked about lead bytes. decodeImpl tests isLeadByte first for
            // that reason.
            if (!Cp932Codec::isLeadByte(static_cast<unsigned char>(byte))) {
                const char single[] = {static_cast<char>(byte)};
                m_single[static_cast<size_t>(byte)] = convert(cd, single, 1);
                continue;
            }
            for (int trail = 0; trail < 256; ++trail) {
                const char pair[] = {static_cast<char>(byte), static_cast<char>(trail)};
                m_pairs[index(static_cast<unsigned char>(byte), static_cast<unsigned char>(trail))] =
                    convert(cd, pair, 2);
            }
        }
        iconv_close(cd);
    }

    char16_t single(unsigned char byte) const { return m_single[byte]; }
    char16_t pair(unsigned char lead, unsigned char trail) const { return m_pairs[index(lead, trail)]; }

private:
    // The lead byte selects a row of 256 entries: 0x82 and 0xA0 give 0x82A0. Rows of bytes that
    // are not lead bytes stay 0.
    static size_t index(unsigned char lead, unsigned char trail) { return size_t{lead} << 8 | trail; }

    // One character from exactly these bytes, else NoCharacter.
    static char16_t convert(iconv_t cd, const char *bytes, size_t length)
    {
        char16_t unit[2] = {};
        char *in = const_cast<char *>(bytes);
        size_t inLeft = length;
        char *out = reinterpret_cast<char *>(unit);
        size_t outLeft = sizeof unit;
        const size_t converted = iconv(cd, &in, &inLeft, &out, &outLeft);
        // Brings the descriptor back to its initial state, so that a failed sequence cannot affect
        // the next one.
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
        // Success means that all input is used and exactly one UTF-16 unit is written, which
        // leaves 2 of the 4 output bytes. An incomplete sequence, or one that yields two units,
        // counts as no character.
        if (converted == static_cast<size_t>(-1) || inLeft != 0 || outLeft != sizeof unit - 2)
            return NoCharacter;
        return unit[0];
    }

    std::array<char16_t, 256> m_single{};
    std::array<char16_t, 65536> m_pairs{};
};

const DecodeTable &decodeTable()
{
    // Built by the first decoding; C++ makes other threads wait until it is complete. If the
    // constructor throws, the next call tries again.
    static const DecodeTable table;
    return table;
}

} // namespace

QString Cp932Codec::describeCharacter(char32_t character)
{
    const QString hex = QString::number(static_cast<uint>(character), 16).toUpper();
    // Pads to at least four digits: 0x41 becomes U+0041, while 0x1F600 keeps its five.
    return u'\'' + QString::fromUcs4(&character, 1) + u"' (U+" + hex.rightJustified(4, u'0')
        + u')';
}

Cp932Codec::Cp932Codec()
    : m_toCp932(openConverter("CP932", "UTF-16LE"))
{
}

Cp932Codec::~Cp932Codec()
{
    iconv_close(m_toCp932);
}

bool Cp932Codec::isLeadByte(unsigned char byte)
{
    // The gap between the ranges matters: 0xA1 to 0xDF are half-width katakana of one byte each.
    return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

bool Cp932Codec::isTrailByte(unsigned char byte)
{
    // The range overlaps ASCII letters, the backslash and the lead bytes, so a byte's role is
    // known only by reading from a character boundary onwards.
    return byte >= 0x40 && byte <= 0xFC && byte != 0x7F;
}

Cp932Codec::Encoded Cp932Codec::encode(QStringView text) const
{
    Encoded result;
    // A character is at most two bytes in code page 932 and at least one UTF-16 unit.
    result.bytes.resize(text.size() * 2);
    char *in = const_cast<char *>(reinterpret_cast<const char *>(text.utf16()));
    size_t inLeft = static_cast<size_t>(text.size()) * 2;
    char *out = result.bytes.data();
    size_t outLeft = static_cast<size_t>(result.bytes.size());
    // An empty text skips the loop and gives empty bytes with ok() true.
    while (inLeft > 0) {
        if (iconv(m_toCp932, &in, &inLeft, &out, &outLeft) != static_cast<size_t>(-1))
            break;
        // On failure iconv leaves the input pointer at the character it could not convert. Half
        // the byte distance is the index in UTF-16 units.
        const qsizetype index = (in - reinterpret_cast<const char *>(text.utf16())) / 2;
        result.failedAt = index;
        const QChar first = text.at(index);
        result.failedChar = first.unicode();
        // A surrogate pair is reported as its one code point; a lone surrogate is reported as it
        // stands.
        if (first.isHighSurrogate() && index + 1 < text.size() && text.at(index + 1).isLowSurrogate())
            result.failedChar = QChar::surrogateToUcs4(first, text.at(index + 1));
        // A failed result carries no partial bytes, and the descriptor is reset for the next call.
        result.bytes.clear();
        iconv(m_toCp932, nullptr, nullptr, nullptr, nullptr);
        return result;
    }
    result.bytes.resize(out - result.bytes.data());
    return result;
}

QByteArray Cp932Codec::encodeSubstituting(QStringView text, QChar substitute) const
{
    // Encoded once, before the main conversion starts to use the same descriptor. A substitute
    // that the code page lacks would give no bytes here, and the characters it stands for would
    // vanish.
    const QByteArray substituteBytes = encode(QStringView(&substitute, 1)).bytes;
    // Two bytes at most for each UTF-16 unit, the substitute included.
    QByteArray bytes(text.size() * 2, Qt::Uninitialized);
    const auto *const start = reinterpret_cast<const char *>(text.utf16());
    char *in = const_cast<char *>(start);
    size_t inLeft = static_cast<size_t>(text.size()) * 2;
    char *out = bytes.data();
    size_t outLeft = static_cast<size_t>(bytes.size());
    while (inLeft > 0) {
        // Each turn converts up to the next missing character. With "?" as substitute, "A😀B"
        // writes A, stops at the pair, writes "?" and resumes at B, giving three bytes.
        if (iconv(m_toCp932, &in, &inLeft, &out, &outLeft) != static_cast<size_t>(-1))
            break;
        iconv(m_toCp932, nullptr, nullptr, nullptr, nullptr);
        const qsizetype index = (in - start) / 2;
        const bool pair = text.at(index).isHighSurrogate() && index + 1 < text.size()
                && text.at(index + 1).isLowSurrogate();
        // In bytes: two UTF-16 units for a surrogate pair, one otherwise.
        const size_t skipped = pair ? 4 : 2;
        in += skipped;
        inLeft -= skipped;
        // There is always room: the skipped units reserved at least two bytes and the substitute
        // needs two at most.
        std::memcpy(out, substituteBytes.constData(), static_cast<size_t>(substituteBytes.size()));
        out += substituteBytes.size();
        outLeft -= static_cast<size_t>(substituteBytes.size());
    }
    bytes.resize(out - bytes.data());
    return bytes;
}

QString Cp932Codec::decodeImpl(QByteArrayView bytes, bool *valid) const
{
    const DecodeTable &table = decodeTable();
    *valid = true;
    // Each step uses at least one byte and writes one unit, so the byte count is enough room.
    QString text(bytes.size(), Qt::Uninitialized);
    char16_t *out = reinterpret_cast<char16_t *>(text.data());
    char16_t *const outStart = out;
    for (qsizetype at = 0; at < bytes.size();) {
        const auto byte = static_cast<unsigned char>(bytes[at]);
        const bool hasNext = at + 1 < bytes.size();
        const auto next = hasNext ? static_cast<unsigned char>(bytes[at + 1]) : 0;
        const bool lead = isLeadByte(byte);
        // A lead byte that ends the input has no pair to look up and is invalid.
        const char16_t character = !lead ? table.single(byte)
            : hasNext                    ? table.pair(byte, next)
                                         : DecodeTable::NoCharacter;
        // When the pair is unknown, the next byte is kept unless it could be a trail byte. For
        // 0x81 0x0A only 0x81 is replaced, and the line feed survives.
        if (character != DecodeTable::NoCharacter) {
            *out++ = character;
            at += lead ? 2 : 1;
            continue;
        }
        *valid = false;
        // Skip the bad sequence: a lead byte takes a trail byte with it when one follows.
        at += lead && hasNext && isTrailByte(next) ? 2 : 1;
        *out++ = kReplacement;
    }
    text.resize(out - outStart);
    return text;
}

QString Cp932Codec::decode(QByteArrayView bytes) const
{
    bool valid = true;
    return decodeImpl(bytes, &valid);
}

std::optional<QString> Cp932Codec::decodeStrict(QByteArrayView bytes) const
{
    bool valid = true;
    // Validity comes from the flag rather than from a search for U+FFFD in the text.
    QString text = decodeImpl(bytes, &valid);
    if (!valid)
        return std::nullopt;
    return text;
}

std::optional<qsizetype> Cp932Codec::byteLength(QStringView text) const
{
    const Encoded encoded = encode(text);
    if (!encoded.ok())
        return std::nullopt;
    // Counts bytes, not characters: "Aあ" gives 3.
    return encoded.bytes.size();
}

std::optional<QString> Cp932Codec::midBytes(QStringView text, qsizetype start, qsizetype count) const
{
    const Encoded encoded = encode(text);
    if (!encoded.ok())
        return std::nullopt;
    return midOfBytes(encoded.bytes, start, count);
}

QString Cp932Codec::midOfBytes(QByteArrayView bytes, qsizetype start, qsizetype count) const
{
    const qsizetype from = start - 1;
    // A start before the first byte or past the last, or a count that is not positive, gives an
    // empty string rather than an error.
    if (from < 0 || count <= 0 || from >= bytes.size())
        return QString();
    QByteArrayView piece = bytes.sliced(from);
    // Limiting the count to what is left lets a large count mean "to the end", without computing
    // start + count, which could overflow.
    piece = piece.first(std::min(count, piece.size()));
    // Read the piece as the code page reads it from its first byte on, to find a lead byte
    // whose trail byte lies outside the piece.
    for (qsizetype i = 0; i < piece.size(); ++i) {
        if (isLeadByte(static_cast<unsigned char>(piece[i]))) {
            // The last byte alone does not tell whether it is a lead or a trail byte, hence the
            // walk. "あい" is 82 A0 82 A2; its first three bytes end in a lone lead byte, which is
            // cut, leaving "あ".
            if (i + 1 == piece.size()) {
                piece.chop(1);
                break;
            }
            ++i;
        }
    }
    return decode(piece);
}
