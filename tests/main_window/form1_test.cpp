#include "main_window/form1.h"

#include <QLabel>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

namespace {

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
    auto *cell = new QLabel(QStringLiteral("１"), &form);
    cell->setGeometry(100, 100, 40, 20);
    form.Form_Load();

    QTest::mousePress(&form, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(form.moves, 1);
    QTest::mousePress(&form, Qt::RightButton, {}, QPoint(10, 10));
    EXPECT_EQ(form.moves, 1);
    QTest::mousePress(cell, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(form.moves, 1);
}

} // namespace
