#include "tests/settings/options_dialog_fixture.h"

#include <QGroupBox>
#include <QStackedWidget>

namespace {

QWidget *frontOf(QGroupBox *page)
{
    return qobject_cast<QStackedWidget *>(page->parentWidget())->currentWidget();
}

TEST_F(OptionsDialogTest, PageButtonBringsItsPageToTheFront)
{
    for (int i = OptionsDialog::PageCount - 1; i >= 0; --i) {
        click(dialog.Option1(i));
        EXPECT_EQ(frontOf(dialog.Frame1(0)), dialog.Frame1(i)) << i;
        for (int other = 0; other < OptionsDialog::PageCount; ++other)
            EXPECT_EQ(dialog.Option1(other)->isChecked(), other == i) << i << other;
    }
}

TEST_F(OptionsDialogTest, PageSetByCodeComesToTheFrontToo)
{
    dialog.Option1(4)->setChecked(true);
    EXPECT_EQ(frontOf(dialog.Frame1(0)), dialog.Frame1(4));
}

TEST_F(OptionsDialogTest, LastPageAndSoundGroupStayInFrontForTheNextShowing)
{
    click(dialog.Option1(4));
    click(dialog.Option5(0));
    click(dialog.Command4());
    dialog.show();
    EXPECT_EQ(frontOf(dialog.Frame1(0)), dialog.Frame1(4));
    EXPECT_EQ(frontOf(dialog.Frame2(0)), dialog.Frame2(0));
    EXPECT_TRUE(dialog.Option1(4)->isChecked());
}

TEST_F(OptionsDialogTest, SoundGroupTogglesSwitchTheGroups)
{
    dialog.Option1(4)->setChecked(true);
    EXPECT_EQ(frontOf(dialog.Frame2(0)), dialog.Frame2(1));
    click(dialog.Option5(0));
    EXPECT_EQ(frontOf(dialog.Frame2(0)), dialog.Frame2(0));
    EXPECT_FALSE(dialog.Option5(1)->isChecked());
    dialog.Option5(1)->setChecked(true);
    EXPECT_EQ(frontOf(dialog.Frame2(0)), dialog.Frame2(1));
}

TEST_F(OptionsDialogTest, OkHidesTheDialogAndKeepsIt)
{
    dialog.Text2(0)->setText(QStringLiteral("/data"));
    click(dialog.Command4());
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.Text2(0)->text(), QStringLiteral("/data"));
}

TEST_F(OptionsDialogTest, OkEndsAModalShowing)
{
    QTimer::singleShot(0, &dialog, [this] { click(dialog.Command4()); });
    dialog.exec();
    EXPECT_FALSE(dialog.isVisible());
}

TEST_F(OptionsDialogTest, EscapeAndCloseDoNotCloseIt)
{
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_TRUE(dialog.isVisible());
    dialog.close();
    EXPECT_TRUE(dialog.isVisible());
}

} // namespace
