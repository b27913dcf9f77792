#include "controls/dot_fonts.h"

#include <QFontInfo>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The faces register one by one as they are first drawn in, the regular cuts before the bold
// ones as a strip set bold later meets them; each must come out as its own face, not the IPA
// one behind it nor a bold made up from the regular cut.
TEST(DotFonts, EachFaceRegisteredAtItsFirstUseIsItsOwn)
{
    for (const bool bold : {false, true}) {
        for (const auto &[face, family] : {std::pair{StripFont::Gothic, u"Unario Dot Gothic"_s},
                                           std::pair{StripFont::Mincho, u"Unario Dot Mincho"_s}}) {
            const QFontInfo resolved(dotFont(face, bold));
            EXPECT_EQ(resolved.family(), family) << (bold ? "bold" : "");
            EXPECT_EQ(resolved.styleName(), bold ? u"Bold"_s : u"Regular"_s) << family.toStdString();
            EXPECT_EQ(resolved.pixelSize(), 16) << family.toStdString();
        }
    }
}

} // namespace
