#include "tests/console/operation_panel_fixture.h"

#include "platform/blocking_wait.h"
#include "text/cp932_codec.h"

#include <QTest>
#include <QTimer>

namespace {

// The console shown and in front, with route 12's announcements, so every key has a control
// it can click.
class ConsoleKeyboardTest : public SpeakingPanelTest
{
protected:
    static constexpr int R = KeypadEntry::RouteKey;
    static constexpr int S = KeypadEntry::SectionKey;

    ConsoleKeyboardTest()
    {
        child<QLineEdit>(options, QStringLiteral("Text2(1)"))->setText(m_dir.path());
        QFile file(m_dir.filePath(QStringLiteral("12tp.csv")));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(Cp932Codec().encode(QStringLiteral("発車します。,0,0\r\n次は、停留所2です。,1,1\r\n終点です。,0,0\r\n")).bytes);
    }

    void SetUp() override
    {
        operationPanel.show();
        operationPanel.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&operationPanel));
    }

    void type(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(&operationPanel, key, modifiers);
    }

    QString entry(int display) const
    {
        return control<QLabel>(u"Label2(" + QString::number(display) + u')')->text();
    }

    bool blanked() const { return control<QPushButton>(QStringLiteral("Check1"))->isChecked(); }

    // Route 12 from its first section, the digits typed on both rows of the keyboard.
    void setRouteByKeyboard()
    {
        press({R});
        type(Qt::Key_1);
        type(Qt::Key_2, Qt::KeypadModifier);
        press({S});
        type(Qt::Key_1);
        type(Qt::Key_Return);
    }
};

TEST_F(ConsoleKeyboardTest, DigitsTypeOnTheKeypadAndEnterSetsTheRoute)
{
    press({R});
    type(Qt::Key_1);
    type(Qt::Key_2, Qt::KeypadModifier);
    EXPECT_EQ(entry(0), QStringLiteral("12"));
    EXPECT_EQ(playedOn(QStringLiteral("S1")).size(), 3);
    press({S});
    type(Qt::Key_1);
    EXPECT_EQ(entry(2), QStringLiteral("1"));

    type(Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(route.RouteNumber, QStringLiteral("12"));
    EXPECT_EQ(pauses, QList<int>{3000});
    EXPECT_EQ(cell(7).toInt(), 107);
}

TEST_F(ConsoleKeyboardTest, RAndSChooseWhatTheDigitsType)
{
    type(Qt::Key_R);
    type(Qt::Key_1);
    type(Qt::Key_2);
    type(Qt::Key_S);
    type(Qt::Key_3);
    EXPECT_EQ(entry(0), QStringLiteral("12"));
    EXPECT_EQ(entry(2), QStringLiteral("3"));
}

TEST_F(ConsoleKeyboardTest, PagesStepSpaceAnnouncesAndFunctionKeysSwitchTheBacklight)
{
    setRouteByKeyboard();
    type(Qt::Key_PageDown);
    EXPECT_EQ(route.CurrentStop, 1);
    type(Qt::Key_PageUp);
    EXPECT_EQ(route.CurrentStop, 0);

    type(Qt::Key_Space);
    EXPECT_EQ(operationPanel.announcements().cursor(), 1);
    // The second line steps the stop as its click does.
    type(Qt::Key_Space);
    EXPECT_EQ(operationPanel.announcements().cursor(), 2);
    EXPECT_EQ(route.CurrentStop, 1);

    for (const auto &[key, state] : {std::pair{Qt::Key_F2, 1}, {Qt::Key_F3, 2}, {Qt::Key_F1, 0}}) {
        type(key);
        EXPECT_EQ(operationPanel.backlightState(), state);
    }
}

TEST_F(ConsoleKeyboardTest, SpaceAnnouncesWhicheverButtonHasTheFocus)
{
    setRouteByKeyboard();
    auto *preview = control<QPushButton>(QStringLiteral("Check4"));
    preview->setFocus();
    type(Qt::Key_Space);
    EXPECT_EQ(operationPanel.announcements().cursor(), 1);
    EXPECT_FALSE(preview->isChecked());
}

TEST_F(ConsoleKeyboardTest, KeysOfDisabledControlsAreIgnored)
{
    // No route yet: stepping, blanking and the announcements cannot be clicked.
    for (Qt::Key key : {Qt::Key_PageDown, Qt::Key_B, Qt::Key_Space})
        type(key);
    EXPECT_FALSE(blanked());
    EXPECT_EQ(operationPanel.announcements().cursor(), 0);

    setRouteByKeyboard();
    type(Qt::Key_B);
    ASSERT_TRUE(blanked());
    const QStringList shown{entry(0), entry(2)};
    for (Qt::Key key : {Qt::Key_PageDown, Qt::Key_Space, Qt::Key_3, Qt::Key_Return})
        type(key);
    EXPECT_EQ(route.CurrentStop, 0);
    EXPECT_EQ(operationPanel.announcements().cursor(), 0);
    EXPECT_EQ((QStringList{entry(0), entry(2)}), shown);
    EXPECT_EQ(pauses.size(), 1);

    type(Qt::Key_B);
    EXPECT_FALSE(blanked());
    EXPECT_EQ(cell(7).toInt(), 107);
    type(Qt::Key_PageDown);
    EXPECT_EQ(route.CurrentStop, 1);
}

TEST_F(ConsoleKeyboardTest, WithTheDigitListsInFrontDigitsMissTheHiddenKeypadAndEnterResetsTheLists)
{
    QTest::mouseDClick(control(QStringLiteral("Frame1(1)")), Qt::LeftButton, {}, QPoint(3, 60));
    ASSERT_EQ(operationPanel.entryMode(), 1);
    operationPanel.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&operationPanel));
    control(QStringLiteral("Command1(0)"))->setFocus();
    type(Qt::Key_4);
    EXPECT_EQ(entry(2), QString());

    type(Qt::Key_Return);
    // The lists' "リセット" with nothing chosen: an empty route, refused with its message.
    EXPECT_EQ(messages.prompts(), QStringList{QStringLiteral("指定した系統のデータがありません...")});
}

TEST_F(ConsoleKeyboardTest, KeysDuringTheLampTestAreSwallowed)
{
    setRouteByKeyboard();
    duringPause = [this] {
        QTimer::singleShot(0, &operationPanel, [this] {
            type(Qt::Key_PageDown);
            type(Qt::Key_F2);
        });
        BlockingWait::forMilliseconds(50);
    };
    type(Qt::Key_Return);
    EXPECT_EQ(pauses.size(), 2);
    EXPECT_EQ(route.CurrentStop, 0);
    EXPECT_EQ(operationPanel.backlightState(), 0);
}

TEST_F(ConsoleKeyboardTest, EachBoundControlNamesItsKeyInItsTooltip)
{
    const std::vector<std::pair<QString, QString>> tooltips{
        {QStringLiteral("CommandButton1(0)"), QStringLiteral("キー: 0")},
        {QStringLiteral("CommandButton1(9)"), QStringLiteral("キー: 9")},
        {QStringLiteral("Command1(0)"), QStringLiteral("キー: Enter")},
        {QStringLiteral("Command1(1)"), QStringLiteral("キー: Enter")},
        {QStringLiteral("Command2(0)"), QStringLiteral("キー: PageUp")},
        {QStringLiteral("Command2(1)"), QStringLiteral("キー: PageDown")},
        {QStringLiteral("cmdTapeNext"), QStringLiteral("キー: Space")},
        {QStringLiteral("Check1"), QStringLiteral("キー: B")},
        {QStringLiteral("Option4(0)"), QStringLiteral("キー: F1")},
        {QStringLiteral("Option4(2)"), QStringLiteral("キー: F3")},
    };
    for (const auto &[name, tooltip] : tooltips)
        EXPECT_EQ(control(name)->toolTip(), tooltip) << name.toStdString();
}

} // namespace
