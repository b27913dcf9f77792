/*
 * Exercises the two ways of entering a route and section, the keypad and the digit lists, against
 * the console built by the fixture. The plain tests read widget properties and click buttons in
 * code, which needs no visible window. The derived fixture shows the console first, because frame
 * visibility and simulated mouse events depend on it. Entries are followed from the widget to the
 * display labels or the shared route data, and the sounds they cause are read back from the
 * command log in playing order.
 */
#include "tests/console/operation_panel_fixture.h"

#include "platform/executable_name.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QListWidget>
#include <QTest>

namespace {

// Aliases for the two keys that are not digits, so key tables and press sequences below can mix
// them with 0 to 9.
constexpr int R = KeypadEntry::RouteKey;
constexpr int S = KeypadEntry::SectionKey;

TEST_F(OperationPanelTest, IsABlackToolWindowOfItsOwnSize)
{
    EXPECT_EQ(operationPanel.windowTitle(), QStringLiteral("集中操作盤"));
    // The window type is several bits that overlap between types, so the masked value is compared
    // whole; testing the Tool bits alone would also pass for other types.
    EXPECT_EQ((operationPanel.windowFlags() & Qt::WindowType_Mask), Qt::Tool);
    EXPECT_TRUE(operationPanel.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(operationPanel.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(operationPanel.size(), QSize(353, 173));
    // Equal minimum and maximum sizes are what keep the user from resizing the window.
    EXPECT_EQ(operationPanel.minimumSize(), operationPanel.maximumSize());
    EXPECT_EQ(operationPanel.palette().color(QPalette::Window), QColor(Qt::black));
}

TEST_F(OperationPanelTest, StartNamesTheModelAndRoundsTheTwelveKeys)
{
    const QString model = executableBaseName();
    EXPECT_EQ(panelWindow.windowTitle(), u"ユナリオ - 型番:" + model);
    // An assertion that stops the test, since the loop reads twelve regions by index.
    ASSERT_EQ(operationPanel.keypadRegions().size(), 12u);
    for (int k = 0; k < 12; ++k) {
        const QRegion &region = operationPanel.keypadRegions().at(static_cast<size_t>(k));
        EXPECT_EQ(key(k)->mask(), region) << k;
        EXPECT_EQ(key(k)->size(), QSize(30, 26));
        // The rectangle covers x 2 to 27 and y 2 to 24, inclusive. Its corner pixels (2,2) and
        // (27,24) must lie outside the region, while (3,2), one pixel along the top edge, lies
        // inside; that is how the rounding shows.
        EXPECT_EQ(region.boundingRect(), QRect(2, 2, 26, 23));
        EXPECT_FALSE(region.contains(QPoint(2, 2)));
        EXPECT_FALSE(region.contains(QPoint(27, 24)));
        EXPECT_TRUE(region.contains(QPoint(3, 2)));
    }
}

TEST_F(OperationPanelTest, KeysAreLaidOutInFourRowsWithTheirColours)
{
    // The rows from top to bottom. A key is compared with the first key of its row for y and with
    // the top key of its column for x, so the layout is checked without fixing pixel positions.
    const std::array<std::array<int, 3>, 4> rows{{{7, 8, 9}, {4, 5, 6}, {1, 2, 3}, {0, R, S}}};
    for (size_t row = 0; row < rows.size(); ++row) {
        for (size_t column = 0; column < 3; ++column) {
            QPushButton *at = key(rows[row][column]);
            EXPECT_EQ(at->y(), key(rows[row][0])->y());
            EXPECT_EQ(at->x(), key(rows[0][column])->x());
            if (row > 0) {
                EXPECT_GT(at->y(), key(rows[row - 1][column])->y());
            }
        }
    }
    EXPECT_EQ(key(R)->text(), QStringLiteral("系統"));
    EXPECT_EQ(key(S)->text(), QStringLiteral("区間"));
    EXPECT_EQ(key(5)->palette().color(QPalette::Button), QColor(0xE0, 0xE0, 0xE0));
    EXPECT_TRUE(key(5)->font().bold());
    EXPECT_EQ(key(5)->font().pointSizeF(), 15.75);
    EXPECT_EQ(key(R)->palette().color(QPalette::Button), QColor(0xFF, 0xFF, 0x00));
    EXPECT_EQ(key(S)->font().pointSizeF(), 8.25);
    const auto *route = control<QLabel>(QStringLiteral("Label2(0)"));
    EXPECT_EQ(route->palette().color(QPalette::WindowText), QColor(0xFF, 0x80, 0x00));
    EXPECT_TRUE(route->alignment() & Qt::AlignRight);
    EXPECT_EQ(control<QLabel>(QStringLiteral("Label2(1)"))->text(), QStringLiteral("-"));
}

TEST_F(OperationPanelTest, EveryKeyPlaysTheResetSoundFirstEvenWhenRefused)
{
    // The route key and six digits make seven presses. The route display takes five digits, so the
    // 6 is dropped, yet its press still plays the sound.
    press({R, 1, 2, 3, 4, 5, 6});
    EXPECT_EQ(control<QLabel>(QStringLiteral("Label2(0)"))->text(), QStringLiteral("12345"));
    EXPECT_EQ(playedOn(QStringLiteral("S1")), QStringList(7, soundFile(1)));
    EXPECT_EQ(operationPanel.keypadTarget(), KeypadEntry::TargetRoute);

    // The section takes three digits, so the final 6 is refused. These five presses bring the
    // seven sounds to 12, and the route typed before stays as it was.
    press({S, 9, 8, 7, 6});
    EXPECT_EQ(control<QLabel>(QStringLiteral("Label2(2)"))->text(), QStringLiteral("987"));
    EXPECT_EQ(control<QLabel>(QStringLiteral("Label2(0)"))->text(), QStringLiteral("12345"));
    EXPECT_EQ(playedOn(QStringLiteral("S1")).size(), 12);
}

// Shows the console before each test body, because isVisible() is false for children of a hidden
// window and the mouse events here need real geometry.
class OperationPanelShownTest : public OperationPanelTest
{
protected:
    void SetUp() override
    {
        operationPanel.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&operationPanel));
    }

    QWidget *frame(int index) const { return control(u"Frame1(" + QString::number(index) + u')'); }

    // A double-click on the frame's left margin, where no control lies.
    void doubleClickFrame(int index) const
    {
        QTest::mouseDClick(frame(index), Qt::LeftButton, {}, QPoint(3, 60));
    }

    // A click on the digit in the list, scrolled into its one-row view first.
    void pick(const QString &listName, int digit) const
    {
        // An item outside the viewport has its rectangle outside it too, so without the scrolling
        // the click would miss the digit. The rectangle is in viewport coordinates, hence the
        // click goes to the viewport and not to the list.
        auto *list = control<QListWidget>(listName);
        list->scrollToItem(list->item(digit));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(list->item(digit)).center());
    }
};

TEST_F(OperationPanelShownTest, DoubleClickOnTheFrameInFrontSwitchesAndKeepsTheDigits)
{
    press({R, 4, 2});
    EXPECT_TRUE(frame(1)->isVisible());
    EXPECT_FALSE(frame(0)->isVisible());

    // The middle of a 30 by 26 key. A double-click there belongs to the key and must not switch
    // the mode as one on the bare frame does.
    QTest::mouseDClick(key(5), Qt::LeftButton, {}, QPoint(15, 13));
    EXPECT_EQ(operationPanel.entryMode(), EntryMode::Keypad);
    EXPECT_TRUE(frame(1)->isVisible());

    doubleClickFrame(1);
    EXPECT_EQ(operationPanel.entryMode(), EntryMode::DigitLists);
    EXPECT_TRUE(frame(0)->isVisible());
    EXPECT_FALSE(frame(1)->isVisible());

    doubleClickFrame(0);
    EXPECT_EQ(operationPanel.entryMode(), EntryMode::Keypad);
    EXPECT_TRUE(frame(1)->isVisible());
    // The 42 typed before the two switches is still displayed, so changing the mode does not clear
    // the keypad's entry.
    EXPECT_EQ(control<QLabel>(QStringLiteral("Label2(0)"))->text(), QStringLiteral("42"));
}

TEST_F(OperationPanelShownTest, DigitListsStartEmptyAndTheirClicksPlayTheirOwnSounds)
{
    doubleClickFrame(1);
    for (int i = 0; i < 5; ++i) {
        const auto *list = control<QListWidget>(u"List2(" + QString::number(i) + u')');
        EXPECT_EQ(list->count(), 10);
        EXPECT_EQ(list->item(9)->text(), QStringLiteral("9"));
        EXPECT_TRUE(list->selectedItems().isEmpty());
    }
    // A click in a List2 list plays slot 1 and one in a List3 list plays slot 0; the differing
    // slots also show the order of playing.
    pick(QStringLiteral("List2(3)"), 1);
    pick(QStringLiteral("List3(0)"), 2);
    EXPECT_EQ(playedOn(QStringLiteral("S1")), (QStringList{soundFile(1), soundFile(0)}));
}

TEST_F(OperationPanelShownTest, ADigitChosenByKeyboardSoundsAsAClickDoes)
{
    doubleClickFrame(1);
    pick(QStringLiteral("List2(0)"), 1);
    auto *list = control<QListWidget>(QStringLiteral("List2(0)"));
    // Moves the choice from 1 to 2 without a click; the sound is expected to follow the change of
    // digit, not the mouse.
    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_EQ(list->currentRow(), 2);
    // At the last digit the key changes nothing and sounds nothing.
    pick(QStringLiteral("List3(1)"), 9);
    QTest::keyClick(control<QListWidget>(QStringLiteral("List3(1)")), Qt::Key_Down);
    // The first pick and the arrow key give slot 1 twice, the pick in List3 gives slot 0, and the
    // arrow at digit 9 adds no fourth entry.
    EXPECT_EQ(playedOn(QStringLiteral("S1")),
              (QStringList{soundFile(1), soundFile(1), soundFile(0)}));
}

TEST_F(OperationPanelShownTest, ListResetJoinsTheChosenDigits)
{
    doubleClickFrame(1);
    // Only the last two route lists get a digit. Lists without a choice add nothing, so the route
    // is "12" and not "00012". Section 3 becomes stop index 2, since CurrentStop counts from zero.
    pick(QStringLiteral("List2(3)"), 1);
    pick(QStringLiteral("List2(4)"), 2);
    pick(QStringLiteral("List3(2)"), 3);
    control<QPushButton>(QStringLiteral("Command1(0)"))->click();
    EXPECT_EQ(route.RouteNumber, QStringLiteral("12"));
    EXPECT_EQ(route.SectionNumber, 3);
    EXPECT_EQ(route.CurrentStop, 2);
    EXPECT_TRUE(messages.calls.isEmpty()) << messages.prompts().join(u'|').toStdString();
}

TEST_F(OperationPanelShownTest, ListResetWithNothingChosenHandsOnEmptyTexts)
{
    doubleClickFrame(1);
    // No list has a choice, so the route number is empty and matches no data. The refusal arrives
    // as a message and not as a silent return.
    control<QPushButton>(QStringLiteral("Command1(0)"))->click();
    EXPECT_EQ(route.RouteNumber, QString());
    EXPECT_EQ(route.SectionNumber, 1);
    EXPECT_EQ(messages.prompts(), QStringList{QStringLiteral("指定した系統のデータがありません...")});
}

} // namespace
