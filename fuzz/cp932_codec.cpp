#include "text/cp932_codec.h"

#include <cstdint>
#include <cstdlib>

// Both decodings, then the text back through the encoder and the byte-wise slicing; the first
// two bytes choose the slice.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const Cp932Codec codec;
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));

    const QString lenient = codec.decode(bytes);
    const std::optional<QString> strict = codec.decodeStrict(bytes);
    if (strict && *strict != lenient)
        std::abort();

    const Cp932Codec::Encoded encoded = codec.encode(lenient);
    if (!encoded.ok())
        (void)encoded.failedCharDescription();
    if (strict && !encoded.ok())
        std::abort();

    const std::optional<qsizetype> length = codec.byteLength(lenient);
    if (length.has_value() != encoded.ok() || (length && *length != encoded.bytes.size()))
        std::abort();
    if (size >= 2)
        (void)codec.midBytes(lenient, qsizetype{data[0]} - 8, qsizetype{data[1]} - 8);
    return 0;
}
