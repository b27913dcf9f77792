#include "controls/dot_fonts.h"

#include <QFontInfo>
#include <QFontMetricsF>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The faces are registered by a worker while the window thread goes on drawing other text;
// the window thread must still get every dot face, not the IPA one behind it.
TEST(DotFonts, FacesRegisteredOffTheWindowThreadReachIt)
{
    startDotFontRegistration();
    QFont other(u"IPAGothic"_s);
    other.setPixelSize(16);
    EXPECT_GT(QFontMetricsF(other).horizontalAdvance(u"駅"_s), 0);
    for (const auto &[face, family] : {std::pair{StripFont::Gothic, u"Unario Dot Gothic"_s},
                                       std::pair{StripFont::Mincho, u"Unario Dot Mincho"_s}}) {
        for (const bool bold : {false, true}) {
            const QFontInfo resolved(dotFont(face, bold));
            EXPECT_EQ(resolved.family(), family) << (bold ? "bold" : "");
            EXPECT_EQ(resolved.bold(), bold) << family.toStdString();
            EXPECT_EQ(resolved.pixelSize(), 16) << family.toStdString();
        }
    }
}

} // namespace
