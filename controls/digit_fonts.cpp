#include "controls/digit_fonts.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QHash>

#include <cmath>

namespace DigitFonts {

namespace {

struct Embedded
{
    QStringView family;
    QStringView resource;
    QStringView face;
};

constexpr Embedded Fonts[] = {
    {u"M_DegitA", u":/digit_fonts/DSEG7Classic-Bold.ttf", u"DSEG7 Classic"},
    {u"M_DegitB", u":/digit_fonts/DSEG7Modern-Bold.ttf", u"DSEG7 Modern"},
    {u"M_DegitC", u":/digit_fonts/DSEG7ClassicMini-Bold.ttf", u"DSEG7 Classic Mini"},
};

const Embedded &embeddedFont(qint16 degitStyle)
{
    return Fonts[degitStyle == 1 || degitStyle == 2 ? static_cast<size_t>(degitStyle) : 0];
}

Face fit(const Embedded &embedded, bool bold, const DigitSizeClass &sizeClass)
{
    const QString eight = QStringLiteral("8");
    const int position = sizeClass.positionPixels();
    // Asked by its face name and without merging, the font needs no search through the
    // system's faces for a substitute or for fallbacks: every character a cell shows is in it.
    QFont font(embedded.face.toString());
    font.setStyleStrategy(QFont::NoFontMerging);
    font.setBold(bold);
    // Hinting snaps each glyph's strokes on its own: a "4" would light its middle segment a row
    // away from the unlit "8" beneath it.
    font.setHintingPreference(QFont::PreferNoHinting);
    // The "8" of these faces fills the em from the baseline up: an em two pixels short of the
    // cell leaves one pixel above and one below.
    font.setPixelSize(sizeClass.heightPixels() - 2);
    font.setStretch(qRound(100 * position / QFontMetricsF(font).horizontalAdvance(eight)));
    // Stretch comes in whole percents; the spacing takes up the rest, so that the unlit row
    // drawn from the left and the lit text drawn from the right meet on the same pixels.
    font.setLetterSpacing(QFont::AbsoluteSpacing,
                          position - QFontMetricsF(font).horizontalAdvance(eight));
    const QRectF ink = QFontMetricsF(font).tightBoundingRect(eight);
    const qreal baseline = std::round((sizeClass.heightPixels() - ink.height()) / 2 - ink.top());
    return {font, baseline + 1};
}

} // namespace

void registerFonts()
{
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    for (const Embedded &font : Fonts) {
        // A copy installed on the system serves as well, under the same face name.
        QFontDatabase::addApplicationFont(font.resource.toString());
        QFont::insertSubstitution(font.family.toString(), font.face.toString());
    }
}

QString familyOf(qint16 degitStyle)
{
    return embeddedFont(degitStyle).family.toString();
}

Face face(qint16 degitStyle, bool bold, const DigitSizeClass &sizeClass)
{
    registerFonts();
    // Fitting measures the font several times; a cell redraws far more often than that.
    static QHash<QString, Face> fitted;
    const QString family = familyOf(degitStyle);
    const QString key = family + u'/' + QString::number(bold) + u'/'
        + QString::number(sizeClass.positionTwips) + u'/' + QString::number(sizeClass.heightTwips);
    auto found = fitted.constFind(key);
    if (found == fitted.cend())
        found = fitted.insert(key, fit(embeddedFont(degitStyle), bold, sizeClass));
    return *found;
}

} // namespace DigitFonts
