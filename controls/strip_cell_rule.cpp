#include "controls/strip_cell_rule.h"

#include <QStringView>

#include <algorithm>
#include <array>

namespace {

// Signs that lie across the line in horizontal writing and along it in vertical writing.
constexpr std::array<QStringView, 26> TransposedSigns = {
    u"（", u"）", u"『", u"』", u"〔", u"〕", u"「", u"」", u"［", u"］", u"＜", u"＞", u"｛",
    u"｝", u"〈", u"〉", u"《", u"》", u"【", u"】", u"～", u"＝", u"→", u"←", u"⇒", u"⇔",
};

} // namespace

StripCellRule stripCellRule(const QString &text, qint16 fontMode)
{
    // The long-vowel mark runs down the column in vertical writing.
    if (text == u"ー")
        return {QStringLiteral("丨"), {}, false};
    // The gothic faces draw these one pixel left of the cell's middle.
    if (text == u"申" || text == u"山")
        return {text, fontMode == 0 || fontMode == 2 ? QPoint(1, 0) : QPoint(), false};
    if (std::find(TransposedSigns.begin(), TransposedSigns.end(), text) != TransposedSigns.end())
        return {text, {}, true};
    // Vertical writing puts the comma and the full stop in the upper right of their cell.
    if (text == u"。" || text == u"、")
        return {text, {10, -10}, false};
    return {text, {}, false};
}
