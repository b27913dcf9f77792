#include "text/cp932_codec.h"

#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace {

constexpr char16_t kReplacement = u'\uFFFD';

iconv_t openConverter(const char *to, const char *from)
{
    const iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1))
        throw std::runtime_error("iconv has no CP932 converter");
    return cd;
}

} // namespace

QString Cp932Codec::Encoded::failedCharDescription() const
{
    const QString hex = QString::number(static_cast<uint>(failedChar), 16).toUpper();
    return u'\'' + QString::fromUcs4(&failedChar, 1) + u"' (U+" + hex.rightJustified(4, u'0')
        + u')';
}

Cp932Codec::Cp932Codec()
    : m_toCp932(openConverter("CP932", "UTF-16LE"))
    , m_fromCp932(openConverter("UTF-16LE", "CP932"))
{
}

Cp932Codec::~Cp932Codec()
{
    iconv_close(m_toCp932);
    iconv_close(m_fromCp932);
}

bool Cp932Codec::isLeadByte(unsigned char byte)
{
    return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

bool Cp932Codec::isTrailByte(unsigned char byte)
{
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
    while (inLeft > 0) {
        if (iconv(m_toCp932, &in, &inLeft, &out, &outLeft) != static_cast<size_t>(-1))
            break;
        const qsizetype index = (in - reinterpret_cast<const char *>(text.utf16())) / 2;
        result.failedAt = index;
        const QChar first = text.at(index);
        result.failedChar = first.unicode();
        if (first.isHighSurrogate() && index + 1 < text.size() && text.at(index + 1).isLowSurrogate())
            result.failedChar = QChar::surrogateToUcs4(first, text.at(index + 1));
        result.bytes.clear();
        iconv(m_toCp932, nullptr, nullptr, nullptr, nullptr);
        return result;
    }
    result.bytes.resize(out - result.bytes.data());
    return result;
}

QByteArray Cp932Codec::encodeSubstituting(QStringView text, QChar substitute) const
{
    const QByteArray substituteBytes = encode(QStringView(&substitute, 1)).bytes;
    // Two bytes at most for each UTF-16 unit, the substitute included.
    QByteArray bytes(text.size() * 2, Qt::Uninitialized);
    const auto *const start = reinterpret_cast<const char *>(text.utf16());
    char *in = const_cast<char *>(start);
    size_t inLeft = static_cast<size_t>(text.size()) * 2;
    char *out = bytes.data();
    size_t outLeft = static_cast<size_t>(bytes.size());
    while (inLeft > 0) {
        if (iconv(m_toCp932, &in, &inLeft, &out, &outLeft) != static_cast<size_t>(-1))
            break;
        iconv(m_toCp932, nullptr, nullptr, nullptr, nullptr);
        const qsizetype index = (in - start) / 2;
        const bool pair = text.at(index).isHighSurrogate() && index + 1 < text.size()
                && text.at(index + 1).isLowSurrogate();
        const size_t skipped = pair ? 4 : 2;
        in += skipped;
        inLeft -= skipped;
        std::memcpy(out, substituteBytes.constData(), static_cast<size_t>(substituteBytes.size()));
        out += substituteBytes.size();
        outLeft -= static_cast<size_t>(substituteBytes.size());
    }
    bytes.resize(out - bytes.data());
    return bytes;
}

QString Cp932Codec::decodeImpl(QByteArrayView bytes, bool *valid) const
{
    *valid = true;
    QString text(bytes.size(), Qt::Uninitialized);
    char *in = const_cast<char *>(bytes.data());
    size_t inLeft = static_cast<size_t>(bytes.size());
    char *out = reinterpret_cast<char *>(text.data());
    char *const outStart = out;
    size_t outLeft = static_cast<size_t>(text.size()) * 2;
    while (inLeft > 0) {
        if (iconv(m_fromCp932, &in, &inLeft, &out, &outLeft) != static_cast<size_t>(-1))
            break;
        *valid = false;
        iconv(m_fromCp932, nullptr, nullptr, nullptr, nullptr);
        // Skip the bad sequence: a lead byte takes a trail byte with it when one follows.
        const auto lead = static_cast<unsigned char>(*in);
        const size_t skip = isLeadByte(lead) && inLeft >= 2
                && isTrailByte(static_cast<unsigned char>(in[1])) ? 2 : 1;
        in += skip;
        inLeft -= skip;
        *reinterpret_cast<char16_t *>(out) = kReplacement;
        out += 2;
        outLeft -= 2;
    }
    text.resize((out - outStart) / 2);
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
    if (from < 0 || count <= 0 || from >= bytes.size())
        return QString();
    QByteArrayView piece = bytes.sliced(from);
    piece = piece.first(std::min(count, piece.size()));
    // Read the piece as the code page reads it from its first byte on, to find a lead byte
    // whose trail byte lies outside the piece.
    for (qsizetype i = 0; i < piece.size(); ++i) {
        if (isLeadByte(static_cast<unsigned char>(piece[i]))) {
            if (i + 1 == piece.size()) {
                piece.chop(1);
                break;
            }
            ++i;
        }
    }
    return decode(piece);
}
