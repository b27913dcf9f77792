/*
 * Loads Form1 as a real window and checks its shape, its place, dragging, ticket captions and
 * background picture. Form_Load comes first in each test, or right after a child is added, as it
 * shows the window and sets it up. Sizes are in logical pixels.
 */
#include "main_window/form1.h"

#include <QLabel>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Counts the requests to move the window instead of starting a real drag, which would need a
// window system to carry it out.
class RecordingForm1 : public Form1
{
public:
    int moves = 0;

protected:
    void beginWindowMove() override { ++moves; }
};

TEST(Form1, StartsBorderlessAtTheTopLeftWithItsRoundedRegion)
{
    Form1 form;
    form.Form_Load();
    EXPECT_TRUE(form.isVisible());
    EXPECT_TRUE(form.windowFlags() & Qt::FramelessWindowHint);
    // A tool window would stay out of the task bar.
    EXPECT_FALSE((form.windowFlags() & Qt::WindowType_Mask) == Qt::Tool);
    EXPECT_EQ(form.size(), QSize(690, 307));
    EXPECT_EQ(form.pos(), form.screen()->geometry().topLeft());

    const QRegion region = form.mask();
    // In a window of 690 x 307 the last pixel is (689, 306). The rounding takes off the corner
    // pixels, while (1, 0) and (0, 1) right beside the first corner still belong to the window.
    for (const QPoint corner : {QPoint(0, 0), QPoint(689, 0), QPoint(0, 306), QPoint(689, 306)})
        EXPECT_FALSE(region.contains(corner)) << corner.x() << "," << corner.y();
    for (const QPoint inside : {QPoint(1, 0), QPoint(0, 1), QPoint(345, 0), QPoint(689, 150),
                                QPoint(688, 306), QPoint(345, 153)})
        EXPECT_TRUE(region.contains(inside)) << inside.x() << "," << inside.y();
    EXPECT_FALSE(region.contains(QPoint(690, 150)));
}

TEST(Form1, FormInfoIsThePlaceInTwips)
{
    Form1 form;
    form.Form_Load();
    // One pixel is 15 twips: 1500 / 15 = 100, and 757 / 15 is cut to 50. Read back, 50 pixels are
    // 750 twips, so a place between two pixels is not returned exactly.
    form.SetFormInfo(FormInfo{1500, 757});
    EXPECT_EQ(form.pos(), QPoint(100, 50));
    FormInfo saved;
    form.GetFormInfo(saved);
    EXPECT_EQ(saved.FormLeft, 1500);
    EXPECT_EQ(saved.FormTop, 750);
}

TEST(Form1, OnlyTheLeftButtonOnTheBareSurfaceMovesTheWindow)
{
    RecordingForm1 form;
    // The form is its parent and deletes it.
    auto *cell = new QLabel(QStringLiteral("１"), &form);
    cell->setGeometry(100, 100, 40, 20);
    form.Form_Load();

    QTest::mousePress(&form, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(form.moves, 1);
    QTest::mousePress(&form, Qt::RightButton, {}, QPoint(10, 10));
    EXPECT_EQ(form.moves, 1);
    // Qt hands a press that a label ignores on to its parent, so the form has to tell such a press
    // from one on its bare surface.
    QTest::mousePress(cell, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(form.moves, 1);
}

} // namespace

namespace {

TEST(Form1, LabelsSitAboveTheirCellsAndTakeTheCaptionsOfTheStyle)
{
    Form1 form;
    form.Form_Load();
    // Captions count from 1; element 0 exists but stays hidden.
    EXPECT_FALSE(form.lblSeiriNum(0)->isVisible());
    EXPECT_EQ(form.lblSeiriNum(1)->geometry(), QRect(95, 25, 52, 16));
    EXPECT_EQ(form.lblSeiriNum(60)->geometry(), QRect(613, 211, 52, 16));
    EXPECT_EQ(form.lblSeiriNum(15)->font().family(), QStringLiteral("ＭＳ Ｐゴシック"));
    EXPECT_TRUE(form.lblSeiriNum(15)->font().bold());

    // Style 3 replaces only the first caption, with a text set one point smaller than the number.
    form.SeirikenNumSet(3, false);
    EXPECT_EQ(form.lblSeiriNum(1)->text(), QStringLiteral("な し"));
    EXPECT_EQ(form.lblSeiriNum(1)->font().pointSize(), 10);
    EXPECT_EQ(form.lblSeiriNum(2)->text(), QStringLiteral("２"));

    form.SeirikenNumSet(0, false);
    EXPECT_EQ(form.lblSeiriNum(1)->text(), QStringLiteral("１"));
    // The size has to return with the number, or the smaller font of the style before would
    // remain.
    EXPECT_EQ(form.lblSeiriNum(1)->font().pointSize(), 11);

    form.SeirikenNumSet(-1, true);
    EXPECT_EQ(form.lblSeiriNum(1)->text(), QStringLiteral("１"));
    EXPECT_EQ(form.lblSeiriNum(60)->text(), QStringLiteral("６０"));
}

TEST(Form1, StartsWithTheBuiltInPictureForEveryBacklightState)
{
    Form1 form;
    form.Form_Load();
    EXPECT_EQ(form.Picture().deviceIndependentSize().toSize(), QSize(690, 307));
    // Equal cache keys mean that the images share the same data, so all three states hold the one
    // built-in picture without comparing pixels.
    for (int state = 0; state < 3; ++state)
        EXPECT_EQ(form.imgRes(state).cacheKey(), form.Picture().cacheKey());
    const QImage shown = form.grab().toImage();
    // One point on the light rim and one on the black field show that the picture is really
    // painted, not merely stored.
    EXPECT_EQ(shown.pixelColor(1, 150), QColor(222, 222, 214));
    EXPECT_EQ(shown.pixelColor(345, 20), QColor(Qt::black));
}

} // namespace
