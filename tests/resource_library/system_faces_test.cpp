#include <QFont>
#include <QFontInfo>

#include <gtest/gtest.h>

namespace {

TEST(SystemFaces, WindowsFaceNamesResolveToTheIpaFonts)
{
    // The test main installs the substitutions, as the program's main does.
    EXPECT_EQ(QFontInfo(QFont(QStringLiteral("ＭＳ Ｐゴシック"))).family(), QStringLiteral("IPAPGothic"));
    EXPECT_EQ(QFontInfo(QFont(QStringLiteral("ＭＳ ゴシック"))).family(), QStringLiteral("IPAGothic"));
    EXPECT_EQ(QFontInfo(QFont(QStringLiteral("ＭＳ 明朝"))).family(), QStringLiteral("IPAMincho"));
}

} // namespace
