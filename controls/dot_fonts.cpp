#include "controls/dot_fonts.h"

#include <QFontDatabase>
#include <QResource>
#include <QStringList>

#include <array>
#include <mutex>

// The resource lives in a library of its own; its initializer must be named from the
// global namespace.
static void initDotFontResource()
{
    Q_INIT_RESOURCE(dot_fonts);
}

namespace {

// Qt keeps the data of a face it registers, and a face registered by its name is read again for
// each use: the faces are handed over where the resource holds them, never copied.
QByteArray resourceBytes(const QResource &resource)
{
    if (resource.compressionAlgorithm() != QResource::NoCompression)
        return resource.uncompressedData();
    return QByteArray::fromRawData(reinterpret_cast<const char *>(resource.data()), resource.size());
}

// Each face registers at its first use: one face is a few milliseconds, all four would be most
// of a frame, and a face nobody draws in takes no memory.
void registerFace(StripFont face, bool bold)
{
    static constexpr std::array<QStringView, 4> Resources{
        u":/dot_fonts/dot_gothic.pcf", u":/dot_fonts/dot_gothic_bold.pcf",
        u":/dot_fonts/dot_mincho.pcf", u":/dot_fonts/dot_mincho_bold.pcf"};
    static std::once_flag resourceReady;
    static std::array<std::once_flag, Resources.size()> registered;
    std::call_once(resourceReady, initDotFontResource);
    const std::size_t index = (face == StripFont::Mincho ? 2 : 0) + (bold ? 1 : 0);
    std::call_once(registered[index], [index] {
        const QResource resource(Resources[index].toString());
        const QByteArray bytes = resourceBytes(resource);
        if (bytes.isEmpty() || QFontDatabase::addApplicationFontFromData(bytes) < 0)
            qWarning("The dot font %s did not load: the strip falls back to IPA", qPrintable(resource.fileName()));
    });
}

} // namespace

QFont dotFont(StripFont face, bool bold)
{
    registerFace(face, bold);
    QFont font;
    if (face == StripFont::Mincho)
        font.setFamilies({QStringLiteral("Unario Dot Mincho"), QStringLiteral("IPAMincho")});
    else
        font.setFamilies({QStringLiteral("Unario Dot Gothic"), QStringLiteral("IPAGothic")});
    font.setPixelSize(16);
    font.setBold(bold);
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}
