/*
 * Drives a real panel window through showing, mouse events and painting, and reads the results off
 * its child widgets. Tests that need the window on screen call start() first; PanelWindowProbe
 * then hands them the labels, cells and clock. The CellDoubleClick fixture joins window, operation
 * panel and a dialog that answers by itself, so one double click runs from a cell through the
 * dialog and, when confirmed, back to all sixty cells.
 */
#include "main_window/panel_window.h"

#include "controls/digit_settings_dialog.h"
#include "controls/segment_digit.h"
#include "controls/stop_name_strip.h"

#include "support/panel_window_probe.h"

#include <QLabel>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// The override does not call the base class, so a press that would move the window is counted and
// the window stays put during the test.
class RecordingPanelWindow : public PanelWindow
{
public:
    int moves = 0;

protected:
    void beginWindowMove() override { ++moves; }
};

TEST(PanelWindow, StartsBorderlessAtTheTopLeftWithItsRoundedRegion)
{
    PanelWindow window;
    window.start();
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(window.windowFlags() & Qt::FramelessWindowHint);
    // A tool window would stay out of the task bar.
    EXPECT_FALSE((window.windowFlags() & Qt::WindowType_Mask) == Qt::Tool);
    EXPECT_EQ(window.size(), QSize(690, 307));
    EXPECT_EQ(window.pos(), window.screen()->geometry().topLeft());

    const QRegion region = window.mask();
    // The window is 690 by 307, so its last column is 689 and its last row 306. Each corner loses
    // its pixel, while (1, 0), (0, 1) and (688, 306) right beside the corners stay in the region.
    for (const QPoint corner : {QPoint(0, 0), QPoint(689, 0), QPoint(0, 306), QPoint(689, 306)})
        EXPECT_FALSE(region.contains(corner)) << corner.x() << "," << corner.y();
    for (const QPoint inside : {QPoint(1, 0), QPoint(0, 1), QPoint(345, 0), QPoint(689, 150),
                                QPoint(688, 306), QPoint(345, 153)})
        EXPECT_TRUE(region.contains(inside)) << inside.x() << "," << inside.y();
    EXPECT_FALSE(region.contains(QPoint(690, 150)));
}

TEST(PanelWindow, CannotBeClosedOnItsOwn)
{
    PanelWindow window;
    window.start();
    EXPECT_FALSE(window.close());
    EXPECT_TRUE(window.isVisible());
}

TEST(PanelWindow, FormInfoIsThePlaceInTwips)
{
    PanelWindow window;
    window.start();
    // Fifteen twips make one pixel here: 1500 / 15 gives 100, and 757 / 15 gives 50 with the
    // remainder dropped. Reading back multiplies whole pixels, so the top returns as 50 * 15 = 750
    // and not as 757.
    window.setFormInfo(FormInfo{1500, 757});
    EXPECT_EQ(window.pos(), QPoint(100, 50));
    FormInfo saved;
    window.getFormInfo(saved);
    EXPECT_EQ(saved.FormLeft, 1500);
    EXPECT_EQ(saved.FormTop, 750);
}

TEST(PanelWindow, OnlyTheLeftButtonOnTheBareSurfaceMovesTheWindow)
{
    RecordingPanelWindow window;
    // A plain QLabel leaves a mouse press unhandled, and Qt then offers it to the parent. The
    // window therefore has to tell a press on a child from one on its own surface.
    auto *cell = new QLabel(QStringLiteral("１"), &window);
    cell->setGeometry(100, 100, 40, 20);
    window.start();

    QTest::mousePress(&window, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(window.moves, 1);
    QTest::mousePress(&window, Qt::RightButton, {}, QPoint(10, 10));
    EXPECT_EQ(window.moves, 1);
    QTest::mousePress(cell, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(window.moves, 1);
}

} // namespace

namespace {

TEST(PanelWindow, LabelsSitAboveTheirCellsAndTakeTheCaptionsOfTheStyle)
{
    PanelWindow window;
    window.start();
    EXPECT_FALSE(PanelWindowProbe(window).ticketNumberLabel(0)->isVisible());
    EXPECT_EQ(PanelWindowProbe(window).ticketNumberLabel(1)->geometry(), QRect(95, 25, 52, 16));
    EXPECT_EQ(PanelWindowProbe(window).ticketNumberLabel(60)->geometry(), QRect(613, 211, 52, 16));
    EXPECT_EQ(PanelWindowProbe(window).ticketNumberLabel(15)->font().family(), QStringLiteral("ＭＳ Ｐゴシック"));
    EXPECT_TRUE(PanelWindowProbe(window).ticketNumberLabel(15)->font().bold());

    // Style 3 shrinks the first caption to 10 points for its word. Going back to style 0 below has
    // to restore both the number and the 11 points, so the order of the two calls matters.
    window.numberTicketLabels(3, false);
    EXPECT_EQ(PanelWindowProbe(window).ticketNumberLabel(1)->text(), QStringLiteral("な し"));
    EXPECT_EQ(PanelWindowProbe(window).ticketNumberLabel(1)->font().pointSize(), 10);
    EXPECT_EQ(PanelWindowProbe(window).ticketNumberLabel(2)->text(), QStringLiteral("２"));

    window.numberTicketLabels(0, false);
    EXPECT_EQ(PanelWindowProbe(window).ticketNumberLabel(1)->text(), QStringLiteral("１"));
    EXPECT_EQ(PanelWindowProbe(window).ticketNumberLabel(1)->font().pointSize(), 11);

    // Style -1 writes no captions, so those of the call before remain. Zero fill is on to prove
    // it: a rewritten position 1 would read ０１.
    window.numberTicketLabels(-1, true);
    EXPECT_EQ(PanelWindowProbe(window).ticketNumberLabel(1)->text(), QStringLiteral("１"));
    EXPECT_EQ(PanelWindowProbe(window).ticketNumberLabel(60)->text(), QStringLiteral("６０"));
}

TEST(PanelWindow, BuiltInPictureServesEveryBacklightState)
{
    PanelWindow window;
    window.start();
    window.useBuiltInPanelPictures();
    EXPECT_EQ(window.picture().deviceIndependentSize().toSize(), QSize(690, 307));
    // Equal cache keys mean that the pictures refer to the same contents, so the three states
    // share one picture.
    for (int state = 0; state < 3; ++state)
        EXPECT_EQ(window.builtInPicture(state).cacheKey(), window.picture().cacheKey());
    const QImage shown = window.grab().toImage();
    EXPECT_EQ(shown.pixelColor(1, 150), QColor(222, 222, 214));
    EXPECT_EQ(shown.pixelColor(345, 20), QColor(Qt::black));
}

} // namespace

namespace {

// Answers at once without opening a window. It samples the panel's state first, then runs
// whileOpen, then fills in the settings, so whileOpen acts while the caller still waits for the
// dialog.
class AnsweringDialog : public DigitSettingsDialog
{
public:
    qint32 chooseDigitSettings(QWidget *, qint16, qint16 &zeroMode, qint16 &shift, qint16 &fillZero) override
    {
        ++calls;
        panelEnabledDuringDialog = panel && panel->isEnabled();
        if (whileOpen)
            whileOpen();
        // The three answers differ from one another, so swapped outputs would show. They are
        // written even when result is 0, which leaves the caller to judge by the return value.
        zeroMode = 2;
        shift = 1;
        fillZero = 3;
        return result;
    }

    QWidget *panel = nullptr;
    std::function<void()> whileOpen;
    qint32 result = 1;
    int calls = 0;
    // Starts as true, so a dialog that never ran cannot pass for one that found the panel
    // disabled.
    bool panelEnabledDuringDialog = true;
};

class CellDoubleClick : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_dialog.panel = &m_panel;
        m_window.setDigitSettingsDialog(&m_dialog);
        m_window.setOperationPanel(&m_panel);
        m_window.start();
        for (int cell = 1; cell <= 60; ++cell)
            PanelWindowProbe(m_window).fareCell(cell)->setValue(cell * 10);
    }

    PanelWindow m_window;
    QWidget m_panel;
    AnsweringDialog m_dialog;
};

TEST_F(CellDoubleClick, TheStripHoldsWhileTheDialogIsOpenAndGoesOnWhereItStopped)
{
    StopNameStrip *strip = m_window.stopNameStrip();
    strip->setSpeed(2000);
    strip->setScrollStartWait(0);
    strip->showName(QStringLiteral("停留所名の長い長い長い停留所前"));
    QTest::qWait(50);
    int topWhenOpened = 0;
    // Runs inside the double click, before the dialog returns. qWait keeps the event loop turning
    // for 150 ms, so a strip that still scrolled would move its picture and fail the check. The
    // recorded top is kept outside because the last check compares against it.
    m_dialog.whileOpen = [&] {
        topWhenOpened = strip->strip().namePictureTop();
        QTest::qWait(150);
        EXPECT_EQ(strip->strip().namePictureTop(), topWhenOpened);
    };
    QTest::mouseDClick(PanelWindowProbe(m_window).fareCell(17), Qt::LeftButton);
    EXPECT_EQ(m_dialog.calls, 1);
    EXPECT_TRUE(strip->strip().isScrolling());
    // A loaded machine may take a while to run the next tick.
    EXPECT_TRUE(QTest::qWaitFor([&] { return strip->strip().namePictureTop() != topWhenOpened; }, 2000));
}

TEST_F(CellDoubleClick, ConfirmedSettingsGoToEveryCellWhichKeepsItsNumber)
{
    QTest::mouseDClick(PanelWindowProbe(m_window).fareCell(17), Qt::LeftButton);
    EXPECT_EQ(m_dialog.calls, 1);
    EXPECT_FALSE(m_dialog.panelEnabledDuringDialog);
    EXPECT_TRUE(m_panel.isEnabled());
    // The double click was on cell 17, yet all sixty cells take 2, 1 and 3. Their numbers survive:
    // cell 17 still holds 170.
    for (int cell = 1; cell <= 60; ++cell) {
        EXPECT_EQ(PanelWindowProbe(m_window).fareCell(cell)->zeroMode(), 2);
        EXPECT_EQ(PanelWindowProbe(m_window).fareCell(cell)->shift(), 1);
        EXPECT_EQ(PanelWindowProbe(m_window).fareCell(cell)->fillZero(), 3);
        EXPECT_EQ(PanelWindowProbe(m_window).fareCell(cell)->value(), QVariant(cell * 10));
    }
}

TEST_F(CellDoubleClick, CancelledDialogLeavesTheOtherCells)
{
    m_dialog.result = 0;
    QTest::mouseDClick(PanelWindowProbe(m_window).fareCell(5), Qt::LeftButton);
    EXPECT_EQ(m_dialog.calls, 1);
    EXPECT_EQ(PanelWindowProbe(m_window).fareCell(6)->zeroMode(), 0);
    EXPECT_TRUE(m_panel.isEnabled());
}

TEST_F(CellDoubleClick, CellWithoutUserSetDoesNothing)
{
    PanelWindowProbe(m_window).fareCell(5)->setUserSettable(false);
    m_panel.setEnabled(true);
    QTest::mouseDClick(PanelWindowProbe(m_window).fareCell(5), Qt::LeftButton);
    EXPECT_EQ(m_dialog.calls, 0);
}

TEST(PanelWindowCells, StartBlankedInTheSecondDigitStyleAtTheirPlaces)
{
    PanelWindow window;
    window.start();
    EXPECT_FALSE(PanelWindowProbe(window).fareCell(0)->isVisible());
    EXPECT_EQ(PanelWindowProbe(window).fareCell(1)->geometry(), QRect(95, 40, 52, 20));
    EXPECT_EQ(PanelWindowProbe(window).fareCell(60)->geometry(), QRect(614, 225, 52, 20));
    for (int cell = 1; cell <= 60; ++cell) {
        EXPECT_EQ(PanelWindowProbe(window).fareCell(cell)->faceStyle(), 1);
        // A cell holds an empty string after start(), but a single space after
        // restoreCellSettings().
        EXPECT_EQ(PanelWindowProbe(window).fareCell(cell)->value(), QVariant(QString()));
    }
    EXPECT_FALSE(PanelWindowProbe(window).clockCell(0)->isVisible());
    EXPECT_EQ(PanelWindowProbe(window).clockCell(1)->digitCount(), 2);
    EXPECT_FALSE(PanelWindowProbe(window).clockTimer()->isActive());
    EXPECT_EQ(window.stopNameStrip()->geometry(), QRect(32, 59, 35, 192));
    EXPECT_EQ(window.stopNameStrip()->foreColor(), 8438015u);
    EXPECT_EQ(window.stopNameStrip()->appearance(), 0);
}

TEST(PanelWindowCells, PressingACellDoesNotMoveTheWindow)
{
    RecordingPanelWindow window;
    window.start();
    QTest::mousePress(PanelWindowProbe(window).fareCell(3), Qt::LeftButton);
    QTest::mousePress(PanelWindowProbe(window).ticketNumberLabel(3), Qt::LeftButton);
    QTest::mousePress(window.stopNameStrip(), Qt::LeftButton, {}, QPoint(10, 100));
    EXPECT_EQ(window.moves, 0);
}

} // namespace

TEST(PanelWindowVerbs, CellSettingsComeBackAsRestoredAndTheCellsShowABlank)
{
    PanelWindow window;
    window.start();
    std::array<DigitCellSetting, 60> settings{};
    // The three remainders repeat together only after 4 * 3 * 5 = 60 steps, so no two cells share
    // a setting and a mixed-up position is noticed. Index 59, for example, gives 3, 2 and 4.
    for (size_t at = 0; at < settings.size(); ++at)
        settings.at(at) = {static_cast<qint16>(at % 4), static_cast<qint16>(at % 3), static_cast<qint16>(at % 5)};
    window.showStopCells({{1, 120}, {60, 990}});
    window.restoreCellSettings(settings);
    EXPECT_EQ(window.cellSettings(), settings);
    for (const int position : {1, 31, 60}) {
        const SegmentDigit *cell = PanelWindowProbe(window).fareCell(position);
        EXPECT_EQ(cell->value(), QVariant(QStringLiteral(" "))) << position;
        EXPECT_EQ(cell->shift(), settings.at(static_cast<size_t>(position - 1)).Shift) << position;
    }
}

TEST(PanelWindowVerbs, CellColorsReachEveryFareCellAndTheClock)
{
    PanelWindow window;
    window.setCellColors({0x00102030, 0x00405060, 0x00708090});
    for (SegmentDigit *cell : {PanelWindowProbe(window).fareCell(1), PanelWindowProbe(window).fareCell(60),
                               PanelWindowProbe(window).clockCell(0), PanelWindowProbe(window).clockCell(1)}) {
        EXPECT_EQ(cell->backColor(), 0x00102030u) << cell->objectName().toStdString();
        EXPECT_EQ(cell->unlitColor(), 0x00405060u) << cell->objectName().toStdString();
        EXPECT_EQ(cell->litColor(), 0x00708090u) << cell->objectName().toStdString();
    }
}

TEST(PanelWindowVerbs, TextsReadEveryPositionInOrder)
{
    PanelWindow window;
    window.start();
    window.numberTicketLabels(0, false);
    // Cell texts are padded with spaces on the left to four characters, so 5 reads as three spaces
    // and a 5. The list counts from 0, which puts position 2 at index 1.
    window.showStopCells({{1, 120}, {2, 5}, {60, 9990}});
    const QStringList cells = window.litCellTexts();
    ASSERT_EQ(cells.size(), 60);
    EXPECT_EQ(cells.first(), QStringLiteral(" 120"));
    EXPECT_EQ(cells.at(1), QStringLiteral("   5"));
    EXPECT_EQ(cells.last(), QStringLiteral("9990"));
    const QStringList captions = window.ticketNumberTexts();
    ASSERT_EQ(captions.size(), 60);
    EXPECT_EQ(captions.first(), QStringLiteral("１"));
    EXPECT_EQ(captions.last(), QStringLiteral("６０"));
}

TEST(PanelWindowVerbs, UnblankRunsTheClockOnlyWhereItIsShown)
{
    PanelWindow window;
    window.start();
    window.blank();
    window.unblank();
    EXPECT_FALSE(PanelWindowProbe(window).clockTimer()->isActive());
    // Once the clock cell is shown, the same unblank() call starts the timer, and blank() stops it
    // again and empties the cell.
    PanelWindowProbe(window).clockCell(0)->show();
    window.unblank();
    EXPECT_TRUE(PanelWindowProbe(window).clockTimer()->isActive());
    window.blank();
    EXPECT_FALSE(PanelWindowProbe(window).clockTimer()->isActive());
    EXPECT_EQ(PanelWindowProbe(window).clockCell(0)->value(), QVariant(QString()));
}
