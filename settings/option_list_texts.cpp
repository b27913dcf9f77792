/*
 * Builds the entry texts of the dialog's lists. Selections are read and set by index, so an
 * entry's position is its value and reordering would change what stored settings mean.
 */
#include "settings/option_list_texts.h"

#include <array>

namespace {

struct NumberingStyleEntry
{
    const char16_t *prefix;
    int number;
    const char16_t *suffix;
};

constexpr std::array<NumberingStyleEntry, 12> NumberingStyles{{
    {u"1,2,3...", 60, u" （既定の表示）"},
    {u"0,1,2...", 59, u""},
    {u"「なし」、1,2...", 59, u""},
    {u"「なし」、2,3...", 60, u""},
    {u"「無券」、1,2...", 59, u""},
    {u"「無券」、2,3...", 60, u""},
    {u"「券なし」、1,2...", 59, u""},
    {u"「券なし」、2,3...", 60, u""},
    {u"「券無し」、1,2...", 59, u""},
    {u"「券無し」、2,3...", 60, u""},
    {u"(無地)、1,2...", 59, u""},
    {u"(無地)、2,3...", 60, u""},
}};

} // namespace

QStringList numberingStyleEntries()
{
    QStringList entries;
    // The blank before the number is added here, while a suffix brings its own: the second entry
    // reads "0,1,2... 59".
    for (const NumberingStyleEntry &entry : NumberingStyles)
        entries << QString::fromUtf16(entry.prefix) + u' ' + QString::number(entry.number)
                + QString::fromUtf16(entry.suffix);
    return entries;
}

QStringList numberEntries(int last)
{
    QStringList entries;
    // Entry n sits at index n - 1; a last below 1 gives an empty list.
    for (int number = 1; number <= last; ++number)
        entries << QString::number(number);
    return entries;
}

QStringList fontModeEntries()
{
    return {
        QStringLiteral("ゴシック体"),
        QStringLiteral("明朝体"),
        QStringLiteral("漢字はゴシック、それ以外は明朝"),
        QStringLiteral("漢字は明朝、それ以外はゴシック"),
        QStringLiteral("英数字はゴシック、それ以外は明朝"),
    };
}
