/*
 * Keeps one table of Windows faces and their replacements and serves it in two ways: as Qt
 * substitutions for widgets that name the Windows face, and as a lookup for code that wants a face
 * resolved beforehand. The lookup asks fontconfig about each table entry on its first call and
 * keeps the answers.
 */
#include "resource_library/system_faces.h"

#include <QFont>
#include <QHash>

#include <fontconfig/fontconfig.h>

#include <array>
#include <memory>

namespace {

struct StandIn
{
    QStringView windowsName;
    QStringView face;
};

constexpr std::array<StandIn, 3> StandIns{{
    {u"ＭＳ ゴシック", u"IPAGothic"},
    {u"ＭＳ Ｐゴシック", u"IPAPGothic"},
    {u"ＭＳ 明朝", u"IPAMincho"},
}};

// Any of a face's family names counts, its localised ones too.
bool isInstalled(QStringView family)
{
    const QByteArray name = family.toUtf8();
    const std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)> pattern(
        FcPatternBuild(nullptr, FC_FAMILY, FcTypeString, name.constData(), nullptr),
        &FcPatternDestroy);
    const std::unique_ptr<FcObjectSet, decltype(&FcObjectSetDestroy)> fields(
        FcObjectSetBuild(FC_FAMILY, nullptr), &FcObjectSetDestroy);
    // The null configuration means fontconfig's current one. The pattern, field set and result are
    // each released by their own destroy function when the pointers go out of scope.
    const std::unique_ptr<FcFontSet, decltype(&FcFontSetDestroy)> found(
        FcFontList(nullptr, pattern.get(), fields.get()), &FcFontSetDestroy);
    return found && found->nfont > 0;
}

QHash<QString, QString> resolveStandIns()
{
    QHash<QString, QString> faces;
    for (const StandIn &standIn : StandIns)
        faces.insert(standIn.windowsName.toString(), isInstalled(standIn.windowsName)
                                                          ? standIn.windowsName.toString()
                                                          : standIn.face.toString());
    return faces;
}

} // namespace

void installSystemFaceSubstitutions()
{
    for (const StandIn &standIn : StandIns)
        QFont::insertSubstitution(standIn.windowsName.toString(), standIn.face.toString());
}

QString systemFace(const QString &windowsName)
{
    // Resolved once, so a font installed while the program runs goes unnoticed. A name outside the
    // table comes back unchanged.
    static const QHash<QString, QString> faces = resolveStandIns();
    return faces.value(windowsName, windowsName);
}
