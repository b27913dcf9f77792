#include "controls/dot_fonts.h"

#include <QFile>
#include <QFontDatabase>
#include <QStringList>

// The resource lives in a library of its own; its initializer must be named from the
// global namespace.
static void initDotFontResource()
{
    Q_INIT_RESOURCE(dot_fonts);
}

namespace {

void registerDotFontFiles()
{
    initDotFontResource();
    for (const QStringView name : {u"dot_gothic", u"dot_gothic_bold", u"dot_mincho", u"dot_mincho_bold"}) {
        const QString path = u":/dot_fonts/" + name + u".pcf";
        if (QFontDatabase::addApplicationFont(path) < 0)
            qWarning("The dot font %s did not load: the strip falls back to IPA", qPrintable(path));
    }
}

} // namespace

QFont dotFont(StripFont face, bool bold)
{
    static const bool registered = (registerDotFontFiles(), true);
    Q_UNUSED(registered);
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
