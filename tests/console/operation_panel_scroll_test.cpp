/*
 * Clicks the arrows and the trough of the panel's two horizontal scroll bars and compares the
 * values they reach with the place the thumb then takes. A test fetches a bar by its index, gives
 * it a value, asks the bar's own style where an arrow or the thumb lies, and sends a mouse click
 * to that point. The panel has to be on screen before this, since the rectangles and the clicks
 * both rest on the bar's geometry.
 */
#include "tests/console/operation_panel_fixture.h"

#include <QLabel>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>

namespace {

// The console's scroll bars as a user meets them: the left end holds the largest value, and the
// arrows, the trough and the thumb all agree with that.
class ScrollBarTest : public OperationPanelTest
{
protected:
    void SetUp() override
    {
        // A failed wait is fatal here, and googletest then skips the test body, so no test clicks
        // on a window that never appeared.
        operationPanel.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&operationPanel));
    }

    QScrollBar *bar(int index) const
    {
        return control<QScrollBar>(u"HScroll1(" + QString::number(index) + u')');
    }

    static QRect part(QScrollBar *bar, QStyle::SubControl subControl)
    {
        // QScrollBar::initStyleOption is protected, so the option is filled by hand from the bar's
        // public getters.
        QStyleOptionSlider option;
        option.initFrom(bar);
        option.subControls = QStyle::SC_All;
        option.orientation = bar->orientation();
        option.state |= QStyle::State_Horizontal;
        option.minimum = bar->minimum();
        option.maximum = bar->maximum();
        option.sliderPosition = bar->sliderPosition();
        option.sliderValue = bar->value();
        option.singleStep = bar->singleStep();
        option.pageStep = bar->pageStep();
        // For an inverted bar the style would otherwise compute the thumb at the mirrored end,
        // away from where it is painted.
        option.upsideDown = bar->invertedAppearance();
        return bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, subControl, bar);
    }

    static void clickOn(QScrollBar *bar, const QPoint &at)
    {
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, at);
    }
};

TEST_F(ScrollBarTest, LeftArrowMovesTowardsTheLargeEnd)
{
    QScrollBar *wait = bar(1);
    wait->setValue(2109);
    const int thumbBefore = part(wait, QStyle::SC_ScrollBarSlider).x();
    // Each click is one single step: 2109 becomes 2112 after three.
    for (int click = 0; click < 3; ++click)
        clickOn(wait, part(wait, QStyle::SC_ScrollBarSubLine).center());
    EXPECT_EQ(wait->value(), 2112);
    // Three steps may be less than one pixel of the trough, so the thumb is allowed to stay where
    // it was but not to move right.
    EXPECT_LE(part(wait, QStyle::SC_ScrollBarSlider).x(), thumbBefore);

    clickOn(wait, part(wait, QStyle::SC_ScrollBarAddLine).center());
    EXPECT_EQ(wait->value(), 2111);
}

TEST_F(ScrollBarTest, TroughBesideTheThumbMovesAPageTowardsThatSide)
{
    QScrollBar *wait = bar(1);
    wait->setValue(2109);
    const QRect thumb = part(wait, QStyle::SC_ScrollBarSlider);
    // Three pixels left of the thumb lies in the trough, and a click there adds one page of 100:
    // 2109 becomes 2209.
    clickOn(wait, QPoint(thumb.left() - 3, thumb.center().y()));
    EXPECT_EQ(wait->value(), 2209);
    EXPECT_LT(part(wait, QStyle::SC_ScrollBarSlider).x(), thumb.x());
    // The thumb has moved, so its right edge is looked up again; the old one would aim the click
    // at the wrong place.
    clickOn(wait, QPoint(part(wait, QStyle::SC_ScrollBarSlider).right() + 3, thumb.center().y()));
    EXPECT_EQ(wait->value(), 2109);
}

TEST_F(ScrollBarTest, AtStartTheLeftArrowOfTheSpeedRaisesIt)
{
    QScrollBar *speed = bar(0);
    ASSERT_EQ(speed->value(), 1);
    clickOn(speed, part(speed, QStyle::SC_ScrollBarSubLine).center());
    EXPECT_EQ(speed->value(), 2);
    EXPECT_EQ(control<QLabel>(QStringLiteral("Label1(0)"))->text(), QStringLiteral("2"));
}

TEST_F(ScrollBarTest, ThumbAtTheLeftEndIsTheLargestValue)
{
    for (int index : {0, 1}) {
        QScrollBar *scroll = bar(index);
        scroll->setValue(scroll->maximum());
        // QRect::right() is the last pixel inside, so an arrow covering x 0 to 16 lets the thumb
        // start at 17 at the latest.
        EXPECT_LE(part(scroll, QStyle::SC_ScrollBarSlider).left(),
                  part(scroll, QStyle::SC_ScrollBarSubLine).right() + 1)
            << index;
    }
}

TEST_F(ScrollBarTest, EveryValueShowsInFull)
{
    for (int index : {0, 1}) {
        QScrollBar *scroll = bar(index);
        auto *label = control<QLabel>(u"Label1(" + QString::number(index) + u')');
        // Both bars get the same values; QAbstractSlider clamps one beyond a bar's range, which
        // then shows its maximum.
        for (int value : {scroll->minimum(), 1000, 1888, scroll->maximum()}) {
            scroll->setValue(value);
            EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()),
                      label->contentsRect().width())
                << index << " " << value;
        }
    }
}

} // namespace
