/*
 * Checks where RecordLayout puts the panel and the LCD in a frame, and which names it knows for
 * the layouts. The parts keep their aspect, are centred, and in the stacked layout share one width
 * with the panel on top.
 */
#include "recorder/record_layout.h"

#include <gtest/gtest.h>

namespace {

constexpr QSize PanelSize{690, 307};
constexpr double LcdAspect = 16.0 / 9.0;

// A part the layout leaves out is expected as an empty rectangle.
struct LayoutCase
{
    RecordLayout::Layout layout;
    QSize frame;
    QRect panel;
    QRect lcd;
};

class Layouts : public testing::TestWithParam<LayoutCase>
{
};

TEST_P(Layouts, PartsFitTheFrameAtTheirAspect)
{
    const LayoutCase c = GetParam();
    const RecordLayout::Places places = RecordLayout::places(c.layout, c.frame, PanelSize, LcdAspect);
    EXPECT_EQ(places.panel, c.panel);
    EXPECT_EQ(places.lcd, c.lcd);
    // Uniting with a null rectangle gives the other one, so this check also holds for layouts with
    // a single part.
    EXPECT_TRUE(QRect(QPoint(0, 0), c.frame).contains(places.panel.united(places.lcd)));
}

using RecordLayout::Layout;
// Panel alone: 1920 × 307 / 690 rounds to 854, which leaves 113 above. Both: the heights add up to
// about 1.0074 of the width, so 1080 allows a width of 1072, split into 477 and 603.
INSTANTIATE_TEST_SUITE_P(
    Frames, Layouts,
    testing::Values(
        // The panel is wider than 16:9: full width, bars above and below.
        LayoutCase{Layout::Panel, {1920, 1080}, {0, 113, 1920, 854}, {}},
        LayoutCase{Layout::Lcd, {1920, 1080}, {}, {0, 0, 1920, 1080}},
        // Both stacked are taller than the frame: full height, bars at the sides.
        LayoutCase{Layout::Both, {1920, 1080}, {424, 0, 1072, 477}, {424, 477, 1072, 603}},
        LayoutCase{Layout::Lcd, {640, 640}, {}, {0, 140, 640, 360}},
        LayoutCase{Layout::Both, {16, 16}, {0, 0, 16, 7}, {0, 7, 16, 9}}));

// Names are matched by case, and an unknown or empty one gives no layout.
TEST(RecordLayout, NamesOfTheLayouts)
{
    EXPECT_EQ(RecordLayout::layoutOf(u"panel"), Layout::Panel);
    EXPECT_EQ(RecordLayout::layoutOf(u"lcd"), Layout::Lcd);
    EXPECT_EQ(RecordLayout::layoutOf(u"both"), Layout::Both);
    EXPECT_EQ(RecordLayout::layoutOf(u"Both"), std::nullopt);
    EXPECT_EQ(RecordLayout::layoutOf(u""), std::nullopt);
}

} // namespace
