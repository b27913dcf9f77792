#include "controls/dot_fonts.h"

#include <QFontDatabase>
#include <QResource>
#include <QStringList>

#include <future>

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

void registerDotFontFiles()
{
    for (const QStringView name : {u":/dot_fonts/dot_gothic.pcf", u":/dot_fonts/dot_gothic_bold.pcf",
                                   u":/dot_fonts/dot_mincho.pcf", u":/dot_fonts/dot_mincho_bold.pcf"}) {
        const QResource resource(name.toString());
        const QByteArray bytes = resourceBytes(resource);
        if (bytes.isEmpty() || QFontDatabase::addApplicationFontFromData(bytes) < 0)
            qWarning("The dot font %s did not load: the strip falls back to IPA", qPrintable(resource.fileName()));
    }
}

// The font database may be written from any thread. Until the faces are in, nothing asks for
// their families, so no thread's font cache holds the IPA face in their place.
const std::shared_future<void> &registration()
{
    static const std::shared_future<void> registered = [] {
        initDotFontResource();
        return std::async(std::launch::async, registerDotFontFiles).share();
    }();
    return registered;
}

} // namespace

void startDotFontRegistration()
{
    registration();
}

QFont dotFont(StripFont face, bool bold)
{
    registration().wait();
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
