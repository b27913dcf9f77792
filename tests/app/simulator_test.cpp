#include "app/simulator.h"

#include "controls/chimei_ctl_b.h"
#include "controls/segment_digit.h"
#include "settings/color_button.h"
#include "settings/frm_option.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

TEST(Simulator, StartsWithTheLabelsNumberedAndTheOptionsApplied)
{
    Simulator simulator;
    simulator.start();
    Form1 &panel = simulator.mainWindow();
    EXPECT_TRUE(panel.isVisible());
    EXPECT_FALSE(simulator.options().isVisible());
    EXPECT_TRUE(simulator.options().Check1()->isChecked());
    for (int position : {1, 9, 10, 60}) {
        EXPECT_TRUE(panel.lblSeiriNum(position)->isVisible());
        EXPECT_EQ(panel.lblSeiriNum(position)->palette().color(QPalette::WindowText), QColor(Qt::white));
    }
    EXPECT_EQ(panel.lblSeiriNum(1)->text(), QStringLiteral("１"));
    EXPECT_EQ(panel.lblSeiriNum(60)->text(), QStringLiteral("６０"));
    EXPECT_EQ(panel.Degit(30)->BackColor(), 0x00808080u);
    EXPECT_EQ(panel.Degit(30)->DegitForeColor(), 0x0072D2F8u);
    EXPECT_EQ(panel.TimeDegit(0)->BaseForeColor(), 0x00969696u);
    EXPECT_EQ(panel.ChimeiCtl()->ForeColor(), 0x0000FFFFu);
    EXPECT_EQ(panel.ChimeiCtl()->FontMode(), -1);
    for (int state = 0; state < 3; ++state)
        EXPECT_EQ(panel.imgRes(state).cacheKey(), panel.Picture().cacheKey());
}

TEST(Simulator, OkWithTheLabelsOffHidesThemAll)
{
    Simulator simulator;
    simulator.start();
    simulator.options().Check1()->setChecked(false);
    simulator.options().Command4()->click();
    EXPECT_FALSE(simulator.options().isVisible());
    for (int position = 1; position <= 60; ++position)
        EXPECT_FALSE(simulator.mainWindow().lblSeiriNum(position)->isVisible());
}

} // namespace

namespace {

TEST(Simulator, OkAppliesTheCellAndStripColoursOnlyThen)
{
    Simulator simulator;
    simulator.start();
    frmOption &options = simulator.options();
    options.Command8(0)->setBackColor(0x00000000);
    options.Command8(2)->setBackColor(0x000000FF);
    options.Command9(1)->setBackColor(0x00FFFFFF);
    EXPECT_EQ(simulator.mainWindow().Degit(1)->BackColor(), 0x00808080u);
    EXPECT_EQ(options.M_Degit1()->BackColor(), 0x00000000u);

    options.Command4()->click();
    Form1 &panel = simulator.mainWindow();
    for (int cell : {1, 60}) {
        EXPECT_EQ(panel.Degit(cell)->BackColor(), 0x00000000u);
        EXPECT_EQ(panel.Degit(cell)->DegitForeColor(), 0x000000FFu);
    }
    EXPECT_EQ(panel.TimeDegit(1)->BackColor(), 0x00000000u);
    EXPECT_EQ(panel.ChimeiCtl()->ForeColor(), 0x00FFFFFFu);
}

} // namespace
