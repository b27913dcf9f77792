/*
 * Drives the console through its buttons, scroll bars and methods, and checks what reaches the
 * fare cells, the stop-name strip, the options dialog and the settings record. A test usually
 * types a route and section with setRoute, acts, then reads cells, the strip's picture or the
 * shared log. Numbered fares are 100 times the stop plus the column, so one cell's value tells
 * which stop is shown. Stop names are drawn at a later turn of the event loop, so events must run
 * before the strip's pictures are compared. Two parameterized groups cover the stepping sound and
 * faulty records.
 */
#include "tests/console/operation_panel_fixture.h"

#include "platform/executable_name.h"
#include "settings/program_settings_records.h"

#include "support/child_widget.h"
#include "support/panel_window_probe.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGroupBox>
#include <QMenu>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

namespace {

// The console's record taken as the settings file's load takes it once the options' records
// are in, then shown: 0, or the error number of the value that stopped it.
int setCtrlDataInfo(OperationPanel &console, const CtrlDataInfo &info)
{
    // The record is laid over the console's present settings, so fields the load does not reach
    // keep the values they have now.
    SettingsRecords records;
    records.ctrlDataInfo = info;
    ProgramSettings settings;
    settings.console = console.settings();
    const int code = ProgramSettingsRecords::loadConsole(records, settings).code;
    // Shown even when the code is not 0: the fault tests look at the controls to see which values
    // were taken before the load stopped.
    console.showSettings(settings.console);
    return code;
}

// The console's record as the settings file's save writes it.
void getCtrlDataInfo(const OperationPanel &console, CtrlDataInfo &info)
{
    // The settings outside the console's part keep their defaults, and of the stored records just
    // the console's own is handed back.
    ProgramSettings settings;
    settings.console = console.settings();
    SettingsRecords records;
    ProgramSettingsRecords::store(settings, records);
    info = records.ctrlDataInfo;
}

// The 1 written by hand into cell 7 is a marker: drawing a stop would replace it with that stop's
// fare, so finding it again proves the refused step drew nothing. The unchanged log length proves
// that it sent no sound command either.
TEST_F(OperationPanelTest, SteppingAtEitherEndDoesNothing)
{
    setRoute({1, 2}, {1});
    const qsizetype sent = log.size();
    PanelWindowProbe(panelWindow).fareCell(7)->setValue(1);
    operationPanel.stepStop(Step::Back);
    EXPECT_EQ(route.CurrentStop, 0);
    EXPECT_EQ(log.size(), sent);
    EXPECT_EQ(cell(7).toInt(), 1);

    // Four clicks lead from index 0 to index 4, the fifth stop, whose column 7 holds 100 * 5 + 7 =
    // 507.
    for (int step = 1; step < RouteStops; ++step)
        control<QPushButton>(QStringLiteral("Command2(1)"))->click();
    EXPECT_EQ(route.CurrentStop, RouteStops - 1);
    EXPECT_EQ(cell(7).toInt(), 507);
    const qsizetype atLast = log.size();
    PanelWindowProbe(panelWindow).fareCell(7)->setValue(1);
    operationPanel.stepStop(Step::Forward);
    EXPECT_EQ(route.CurrentStop, RouteStops - 1);
    EXPECT_EQ(log.size(), atLast);
    EXPECT_EQ(cell(7).toInt(), 1);

    // Stepping back still works after the refused step: index 3 is the fourth stop, hence 407.
    control<QPushButton>(QStringLiteral("Command2(0)"))->click();
    EXPECT_EQ(route.CurrentStop, RouteStops - 2);
    EXPECT_EQ(cell(7).toInt(), 407);
}

// One row of the stepping sound table: the choice made in the options, the fare in the deciding
// column, and the sound slot expected on channel S2.
struct SoundCase
{
    const char *name;
    // When true the fixed sound is chosen and columnValue must make no difference.
    bool always;
    qint16 columnValue;
    int slot;  // -1: no sound
};

// Joins the console fixture to the table, so a row runs with its own console, route folder and
// log.
class SteppingSound : public OperationPanelTest, public ::testing::WithParamInterface<SoundCase>
{
};

// Column 5 of the second stop decides.
TEST_P(SteppingSound, ComesFromTheOptionsOrTheChosenColumn)
{
    const SoundCase &row = GetParam();
    std::vector<FareFile::Record> stops = numberedStops(2);
    // fares counts from 0 and the options count columns from 1, so fares[4] is column 5. The value
    // goes into the second stop because the sound depends on the stop the step arrives at.
    stops[1].fares[4] = row.columnValue;
    writeRoute(QStringLiteral("7"), stops);
    setSteppingSound(row.always ? ProgramSettings::SoundChoice::Always : ProgramSettings::SoundChoice::ByData, 5);
    setRoute({7}, {1});

    operationPanel.stepStop(Step::Forward);
    EXPECT_EQ(route.CurrentStop, 1);
    // Column 6 keeps its numbered fare, 200 + 6, which shows that the step was carried out in the
    // silent rows too.
    EXPECT_EQ(cell(6).toInt(), 206);
    const QStringList played = playedOn(QStringLiteral("S2"));
    // The list is compared as a whole, so a second sound on the channel fails the row just as a
    // missing one does.
    if (row.slot < 0)
        EXPECT_TRUE(played.isEmpty());
    else
        EXPECT_EQ(played, QStringList{soundFile(row.slot)});
}

// By column, the values 1 to 3 give slot 7 + value, so 2 gives slot 9; 0, 4 and -1 lie outside
// that range and give silence. The first row also holds 2 but expects slot 7, since the fixed
// choice does not look at the column.
INSTANTIATE_TEST_SUITE_P(
    Steps, SteppingSound,
    ::testing::Values(SoundCase{"AlwaysTheFixedSound", true, 2, 7},
                      SoundCase{"ValueOneGivesSlotEight", false, 1, 8},
                      SoundCase{"ValueTwoGivesSlotNine", false, 2, 9},
                      SoundCase{"ValueThreeGivesSlotTen", false, 3, 10},
                      SoundCase{"ValueFourIsSilent", false, 4, -1},
                      SoundCase{"ValueZeroIsSilent", false, 0, -1},
                      SoundCase{"MinusOneIsSilent", false, -1, -1}),
    [](const auto &info) { return std::string(info.param.name); });

// A list with nothing chosen, which a settings file can hold, names no column: no sound, no
// information digit, and the step goes on.
TEST_F(OperationPanelTest, AColumnListWithNothingChosenNamesNoColumn)
{
    // Columns count from 1, so 0 must be recognised before it is turned into an index, where it
    // would point in front of the first fare.
    setSteppingSound(ProgramSettings::SoundChoice::ByData, 0);
    changeSettings([](ProgramSettings &given) {
        given.informationDigits.columnOn = true;
        given.informationDigits.columnCell = 10;
        given.informationDigits.column = 0;
    });
    setRoute({1, 2}, {1});

    control<QPushButton>(QStringLiteral("Command2(1)"))->click();
    EXPECT_EQ(route.CurrentStop, 1);
    EXPECT_TRUE(playedOn(QStringLiteral("S2")).isEmpty());
    // Cell 10 is where the information digit would go. It still holds the plain fare, 200 + 10, so
    // nothing was written over it.
    EXPECT_EQ(cell(10).toInt(), 210);
}

TEST_F(OperationPanelTest, SynchronousSteppingWaitsForTheSound)
{
    setRoute({1, 2}, {1});
    operationPanel.stepStop(Step::Forward);
    EXPECT_EQ(log.filter(QStringLiteral("play unarioS2")).last(), QStringLiteral("play unarioS2 from 0"));
    // The playing mode takes effect at the next step, without the route being set again.
    setSteppingPlaying(ProgramSettings::Playing::WaitForEnd);
    operationPanel.stepStop(Step::Forward);
    // Commands of the earlier step are still in the log, so last() is needed to look at the newest
    // one.
    EXPECT_EQ(log.filter(QStringLiteral("play unarioS2")).last(),
              QStringLiteral("play unarioS2 from 0 wait"));
}

// The button is a toggle: the first click blanks, the second brings the display back. The picture
// kept in named is compared both times, first to differ and then to match.
TEST_F(OperationPanelTest, BlankingClearsTheDisplayAndLeavesOnlyItsOwnControls)
{
    // Section 3 starts at stop 3. Cells 1 and 2 lie before the section and stay empty when the
    // display returns, while cells 3 and 60 show 303 and 360 again.
    setRoute({1, 2}, {3});
    const QImage named = panelWindow.stopNameStrip()->strip().namePicture();
    // The clock cell and its timer are set by hand, so that blanking has a value to clear and a
    // running timer to stop.
    PanelWindowProbe(panelWindow).clockCell(0)->setValue(12);
    PanelWindowProbe(panelWindow).clockTimer()->start();

    control<QPushButton>(QStringLiteral("Check1"))->click();
    // A cleared cell holds an empty string, not 0, so comparing it as a number would not tell the
    // two apart.
    for (int position : {1, 3, 60})
        EXPECT_EQ(cell(position), QVariant(QString())) << position;
    EXPECT_NE(panelWindow.stopNameStrip()->strip().namePicture(), named);
    EXPECT_FALSE(PanelWindowProbe(panelWindow).clockTimer()->isActive());
    EXPECT_EQ(PanelWindowProbe(panelWindow).clockCell(0)->value(), QVariant(QString()));
    for (const QString &name : {QStringLiteral("Frame1(0)"), QStringLiteral("Frame1(1)"),
                                QStringLiteral("Command2(0)"), QStringLiteral("Command2(1)"),
                                QStringLiteral("grpM_Tape"), QStringLiteral("Frame6")})
        EXPECT_FALSE(control(name)->isEnabled()) << name.toStdString();
    // Check1 has to stay enabled while blanked, because a second click on it is what ends the
    // blanking.
    for (const QString &name : {QStringLiteral("Check1"), QStringLiteral("Frame2"),
                                QStringLiteral("Command4"), QStringLiteral("Command8"),
                                QStringLiteral("Check4")})
        EXPECT_TRUE(control(name)->isEnabled()) << name.toStdString();

    control<QPushButton>(QStringLiteral("Check1"))->click();
    // The name returns to the strip at a later turn of the event loop, so events run before the
    // picture is compared.
    QCoreApplication::processEvents();
    EXPECT_EQ(panelWindow.stopNameStrip()->strip().namePicture(), named);
    for (int position : {1, 2})
        EXPECT_EQ(cell(position), QVariant(QString())) << position;
    EXPECT_EQ(cell(3).toInt(), 303);
    EXPECT_EQ(cell(60).toInt(), 360);
    // The clock cells are hidden on this panel, so the clock stays stopped.
    EXPECT_FALSE(PanelWindowProbe(panelWindow).clockTimer()->isActive());
    for (const QString &name : {QStringLiteral("Frame1(0)"), QStringLiteral("Frame1(1)"),
                                QStringLiteral("Command2(0)"), QStringLiteral("Command2(1)"),
                                QStringLiteral("Frame6")})
        EXPECT_TRUE(control(name)->isEnabled()) << name.toStdString();
    // The end of blanking does not enable this group, unlike the controls listed above, although
    // blanking finds or leaves it disabled as it does them.
    EXPECT_FALSE(control(QStringLiteral("grpM_Tape"))->isEnabled());
}

TEST_F(OperationPanelTest, EndOfBlankingRestartsTheClockOnlyWhenItShows)
{
    setRoute({1, 2}, {1});
    // The shown clock cell makes the difference from the test above, where the cells were hidden
    // and the timer stayed stopped after blanking.
    PanelWindowProbe(panelWindow).clockCell(0)->show();
    auto *blanking = control<QPushButton>(QStringLiteral("Check1"));
    blanking->setChecked(true);
    blanking->setChecked(false);
    EXPECT_TRUE(PanelWindowProbe(panelWindow).clockTimer()->isActive());
}

TEST_F(OperationPanelTest, LateNightFaresShowAtTheNextStopDisplay)
{
    setRoute({1, 2}, {1});
    // Checking the box does not redraw the present stop, so cell 5 still shows 105. The next
    // stop's column 5 is 205 and appears doubled, as 410.
    control<QCheckBox>(QStringLiteral("Check2"))->setChecked(true);
    EXPECT_EQ(cell(5).toInt(), 105);
    operationPanel.stepStop(Step::Forward);
    EXPECT_EQ(cell(5).toInt(), 410);
}

TEST_F(OperationPanelTest, ScrollBarsSetTheStripOnEveryChange)
{
    auto *speed = control<QScrollBar>(QStringLiteral("HScroll1(0)"));
    auto *wait = control<QScrollBar>(QStringLiteral("HScroll1(1)"));
    StopNameStrip *strip = panelWindow.stopNameStrip();
    // The strip's own speed and wait are kept aside because the bars' first positions, 1 and 0,
    // have not been sent to it.
    const qint16 ownSpeed = strip->speed();
    const qint32 ownWait = strip->scrollStartWait();
    EXPECT_EQ(speed->value(), 1);
    EXPECT_EQ(wait->value(), 0);
    EXPECT_EQ(control<QLabel>(QStringLiteral("Label1(0)"))->text(), QStringLiteral("1"));
    EXPECT_EQ(control<QLabel>(QStringLiteral("Label1(1)"))->text(), QStringLiteral("0"));

    // A slider set to the value it already has emits no valueChanged, so the strip keeps its own
    // speed and wait.
    speed->setValue(1);
    EXPECT_EQ(strip->speed(), ownSpeed);
    EXPECT_EQ(strip->scrollStartWait(), ownWait);

    // A real change of one bar sends the values of both: the wait becomes 0, the position of the
    // other bar, though that bar was not moved.
    speed->setValue(300);
    EXPECT_EQ(control<QLabel>(QStringLiteral("Label1(0)"))->text(), QStringLiteral("300"));
    EXPECT_EQ(strip->speed(), 300);
    EXPECT_EQ(strip->scrollStartWait(), 0);
    wait->setValue(2500);
    EXPECT_EQ(control<QLabel>(QStringLiteral("Label1(1)"))->text(), QStringLiteral("2500"));
    EXPECT_EQ(strip->speed(), 300);
    EXPECT_EQ(strip->scrollStartWait(), 2500);

    // The larger values lie at the left end.
    speed->triggerAction(QAbstractSlider::SliderToMinimum);
    EXPECT_EQ(speed->value(), 1);
    // Inversion affects how the bar is drawn and operated, not its range, so the minimum action
    // above still gives 1.
    EXPECT_TRUE(speed->invertedAppearance());
    EXPECT_EQ(speed->maximum(), 2000);
    EXPECT_EQ(wait->maximum(), 3000);
}

TEST_F(OperationPanelTest, PreviewButtonWidensAndNarrowsTheWindow)
{
    auto *preview = control<QPushButton>(QStringLiteral("Check4"));
    EXPECT_EQ(preview->toolTip(), QStringLiteral("整理券プレビューを開きます"));
    // The preview's controls lie in its area: their places are measured in the window.
    const auto inWindow = [this](const QString &name) {
        // A widget's own position is relative to its parent, so it is mapped to the console before
        // it is compared with the window's width.
        const QWidget *widget = control(name);
        return QRect(widget->mapTo(&operationPanel, QPoint(0, 0)), widget->size());
    };
    // The closed window is 353 wide and shows x from 0 to 352, so a control starting at 353 or
    // beyond is out of sight.
    EXPECT_GE(inWindow(QStringLiteral("picSeirikenPrev")).x(), 353);
    preview->click();
    EXPECT_EQ(operationPanel.size(), QSize(594, 173));
    EXPECT_EQ(preview->text(), QStringLiteral("<<"));
    EXPECT_EQ(preview->toolTip(), QStringLiteral("整理券プレビューを隠します"));
    // QRect::right() is x + width - 1, so 593 is the last column inside a window 594 wide.
    EXPECT_LE(inWindow(QStringLiteral("Combo1")).right(), 593);
    preview->click();
    EXPECT_EQ(operationPanel.size(), QSize(353, 173));
    EXPECT_EQ(preview->text(), QStringLiteral(">>"));
    EXPECT_EQ(preview->toolTip(), QStringLiteral("整理券プレビューを開きます"));
}

// Steps arrive faster than names are drawn. The picture must end with the stop reached last, not
// with an earlier one whose drawing was put off.
TEST_F(OperationPanelTest, ABurstOfStepsLeavesTheShownStopsNameOnTheStrip)
{
    operationPanel.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&operationPanel));
    // Names whose cells differ from stop to stop: "ST1X", "ST2X", ...
    std::vector<FareFile::Record> stops = numberedStops(RouteStops);
    for (size_t i = 0; i < stops.size(); ++i)
        stops[i].name = "ST" + QByteArray::number(static_cast<int>(i) + 1) + 'X';
    // The new route file has to be in place before setRoute has the console load it.
    writeRoute(QStringLiteral("12"), stops);
    setRoute({1, 2}, {1});
    // Two more clicks wait in the queue, served before the first stop's name is drawn.
    auto *next = control<QPushButton>(QStringLiteral("Command2(1)"));
    // Zero timers fire once the event loop turns, so these two clicks are served after the direct
    // one below. Three steps from index 0 end at index 3, the fourth stop, with 405 in cell 5.
    for (int click = 0; click < 2; ++click)
        QTimer::singleShot(0, next, [next] { QTest::mouseClick(next, Qt::LeftButton); });
    QTest::mouseClick(next, Qt::LeftButton);
    QCoreApplication::processEvents();
    ASSERT_EQ(route.CurrentStop, 3);
    EXPECT_EQ(cell(5).toInt(), 405);

    StopNameStrip *strip = panelWindow.stopNameStrip();
    const QImage shown = strip->strip().namePicture();
    // The expected name is drawn by the same strip and compared with the picture kept just before,
    // so the test needs no stored image and does not depend on the font.
    strip->showName(QStringLiteral("ST4X"));
    EXPECT_EQ(shown, strip->strip().namePicture());
}

TEST_F(OperationPanelTest, RightButtonOnThePreviewOffersTheCopyOfItsWhitePicture)
{
    operationPanel.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&operationPanel));
    control<QPushButton>(QStringLiteral("Check4"))->click();
    auto *picture = control(QStringLiteral("picSeirikenPrev"));
    auto *menu = operationPanel.findChild<QMenu *>(QStringLiteral("MnuHide"));
    ASSERT_NE(menu, nullptr);
    // The left button comes first to show that a press alone does not open the menu; the same
    // press with the right button does.
    QTest::mousePress(picture, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_FALSE(menu->isVisible());
    QTest::mouseRelease(picture, Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mousePress(picture, Qt::RightButton, {}, QPoint(10, 10));
    EXPECT_TRUE(menu->isVisible());
    // QTest remembers held buttons across tests.
    QTest::mouseRelease(menu, Qt::RightButton);
    QAction *copy = operationPanel.findChild<QAction *>(QStringLiteral("MnuHideCopy"));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->text(), QStringLiteral("コピー(&C)"));
    copy->trigger();
    menu->hide();

    // The order counts: clearing after setting would throw the copied picture away.
    EXPECT_EQ(clipboard.steps, (QStringList{QStringLiteral("clear"), QStringLiteral("set")}));
    ASSERT_EQ(clipboard.picture.size(), picture->size());
    // The fixture's drawTicket paints nothing, so the preview is plain white. The expected image
    // takes the copy's format, which leaves size and pixels to be compared.
    QImage white(picture->size(), clipboard.picture.format());
    white.fill(Qt::white);
    EXPECT_EQ(clipboard.picture, white);
}

// While the options are open the scroll holds, as a modal dialog holds it on the panel.
TEST_F(OperationPanelTest, TheStripHoldsWhileTheOptionsAreOpen)
{
    setRoute({1, 2}, {1});
    control<QScrollBar>(QStringLiteral("HScroll1(0)"))->setValue(2000);
    StopNameStrip *strip = panelWindow.stopNameStrip();
    // The name has to be too long for the strip, or there would be no movement to hold; the
    // assertion below makes sure of it.
    strip->showName(QStringLiteral("停留所名の長い長い長い停留所前"));
    ASSERT_TRUE(strip->strip().isScrolling());
    int topWhenOpened = 0;
    int topLater = 0;
    // The click on the console's button returns after the dialog has closed, so what happens
    // meanwhile is queued beforehand and runs in the dialog's event loop. The two readings are
    // about 150 ms apart, and a strip still scrolling would have moved between them.
    QTimer::singleShot(0, &options, [&] { topWhenOpened = strip->strip().namePictureTop(); });
    QTimer::singleShot(150, &options, [&] {
        topLater = strip->strip().namePictureTop();
        // This Command4 belongs to the options dialog; the console has a button of the same name.
        // Without this click the modal loop would not end.
        child<QPushButton>(options, QStringLiteral("Command4"))->click();
    });
    control<QPushButton>(QStringLiteral("Command4"))->click();
    EXPECT_EQ(topLater, topWhenOpened);
}

TEST_F(OperationPanelTest, OptionsOpenModallyOverDisabledWindowsThenTheStripIsSentAgain)
{
    setRoute({1, 2}, {2});
    operationPanel.show();
    panelWindow.show();
    // An emptied strip is the known starting point: the stop's name found there later must have
    // been sent after the dialog opened.
    panelWindow.stopNameStrip()->showName(QString());
    const QImage blank = panelWindow.stopNameStrip()->strip().namePicture();
    // Set inside the timer's function, so the test fails if the checks in the open dialog did not
    // run.
    bool checked = false;
    QTimer::singleShot(0, &options, [&] {
        EXPECT_TRUE(options.isVisible());
        EXPECT_TRUE(options.isModal());
        EXPECT_FALSE(panelWindow.isEnabled());
        EXPECT_FALSE(operationPanel.isEnabled());
        checked = true;
        // A strip option changed: the name is drawn again in the new look.
        child<QCheckBox>(options, QStringLiteral("Check4"))->toggle();
        child<QPushButton>(options, QStringLiteral("Command4"))->click();
    });
    control<QPushButton>(QStringLiteral("Command4"))->click();
    EXPECT_TRUE(checked);
    EXPECT_FALSE(options.isVisible());
    EXPECT_TRUE(panelWindow.isEnabled());
    EXPECT_TRUE(operationPanel.isEnabled());
    // Taken before the reference is drawn into the same strip. Section 2 starts at the second
    // stop, hence the name compared below.
    const QImage shown = panelWindow.stopNameStrip()->strip().namePicture();
    panelWindow.stopNameStrip()->showName(QStringLiteral("停留所2"));
    EXPECT_NE(shown, blank);
    EXPECT_EQ(shown, panelWindow.stopNameStrip()->strip().namePicture());
}

TEST_F(OperationPanelTest, VersionBoxShowsTheModelAndVersionOverADisabledMainWindow)
{
    // Starts as true, so the test fails if the box is not shown. The window's state has to be read
    // through whileShown, since it is enabled again by the time click() returns.
    bool mainWindowEnabled = true;
    messageDialog.whileShown = [&] { mainWindowEnabled = panelWindow.isEnabled(); };
    control<QPushButton>(QStringLiteral("Command8"))->click();
    ASSERT_EQ(messageDialog.texts.size(), 1);
    EXPECT_EQ(messageDialog.owners.first(), &operationPanel);
    EXPECT_EQ(messageDialog.modes.first(), 1);
    EXPECT_FALSE(mainWindowEnabled);
    EXPECT_TRUE(panelWindow.isEnabled());
    const QString model = executableBaseName();
    const QStringList lines = messageDialog.texts.first().split(QStringLiteral("\r\n"));
    // The text ends in a line break, which leaves an empty last piece. Six pieces are therefore
    // five lines, the third of them empty.
    ASSERT_EQ(lines.size(), 6);
    EXPECT_EQ(lines[0], u"型番：" + model);
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^バージョン：\\d+\\.\\d+\\.\\d+$")).match(lines[1]).hasMatch())
        << lines[1].toStdString();
    EXPECT_EQ(lines[2], QString());
    EXPECT_EQ(lines[5], QString());
}

TEST_F(OperationPanelTest, QuitAnsweredNoChangesNothing)
{
    messages.answer = QMessageBox::No;
    operationPanel.show();
    // close() returns false when the window refuses its close event, which is how the answer No
    // has to come out.
    EXPECT_FALSE(operationPanel.close());
    ASSERT_EQ(messages.calls.size(), 1);
    const FakeMessageBox::Call &asked = messages.calls.first();
    EXPECT_EQ(asked.prompt, QStringLiteral("ユナリオを終了しますか？"));
    EXPECT_EQ(asked.buttons, QMessageBox::Yes | QMessageBox::No);
    EXPECT_EQ(asked.icon, QMessageBox::Question);
    EXPECT_EQ(asked.title, QStringLiteral("ユナリオの終了確認"));
    EXPECT_TRUE(operationPanel.isVisible());
    // No route is set in this test, so the log is empty unless one of the quitting steps has run.
    EXPECT_TRUE(log.isEmpty());
    EXPECT_EQ(operationPanel.keypadRegions().size(), 12u);
}

// Uses the fixture with speech, because ReleaseSpeech can be logged only where there is an engine
// to release.
TEST_F(SpeakingPanelTest, QuitAnsweredYesRunsTheStepsInOrderThenEnds)
{
    setRoute({1, 2}, {1});
    messages.answer = QMessageBox::Yes;
    // Notes how many keypad regions are left at the moment the strip's picture changes. The 12 in
    // the expected log proves that the strip is changed while the regions still exist.
    QObject::connect(&panelWindow.stopNameStrip()->strip(), &StripEngine::namePictureChanged, &operationPanel, [this] {
        log << u"strip, regions " + QString::number(operationPanel.keypadRegions().size());
    });
    operationPanel.show();
    // Drops what the setup logged, as the whole log is compared below.
    log.clear();
    EXPECT_TRUE(operationPanel.close());
    // The order is the point of the test: the strip, the four sound channels, speech, saving the
    // settings, and the program's end last, so that nothing is still to be saved when it comes.
    EXPECT_EQ(log, (QStringList{QStringLiteral("strip, regions 12"), QStringLiteral("close unarioS1"),
                                QStringLiteral("close unarioS2"), QStringLiteral("close unarioS3"),
                                QStringLiteral("close unarioS4"), QStringLiteral("ReleaseSpeech"),
                                QStringLiteral("SaveIni"), QStringLiteral("end")}));
    EXPECT_TRUE(operationPanel.keypadRegions().empty());
}

TEST_F(OperationPanelTest, PanelRecordCarriesTheStateBothWays)
{
    // In order: entry mode, speed, wait, late-night fares, preview open, left, top. The position
    // is kept in units of 15 to a pixel: 1500 / 15 = 100 and 3000 / 15 = 200.
    const CtrlDataInfo stored{1, 250, 1200, 1, 1, 1500, 3000};
    EXPECT_EQ(setCtrlDataInfo(operationPanel, stored), 0);
    EXPECT_EQ(operationPanel.entryMode(), EntryMode::DigitLists);
    // isVisibleTo tells whether a control would show once the console does, so the console need
    // not be shown here.
    EXPECT_FALSE(control(QStringLiteral("Frame1(1)"))->isVisibleTo(&operationPanel));
    EXPECT_TRUE(control(QStringLiteral("Frame1(0)"))->isVisibleTo(&operationPanel));
    EXPECT_EQ(operationPanel.width(), 594);
    EXPECT_TRUE(control<QCheckBox>(QStringLiteral("Check2"))->isChecked());
    EXPECT_EQ(panelWindow.stopNameStrip()->speed(), 250);
    EXPECT_EQ(panelWindow.stopNameStrip()->scrollStartWait(), 1200);
    EXPECT_EQ(operationPanel.pos(), QPoint(100, 200));

    CtrlDataInfo saved;
    getCtrlDataInfo(operationPanel, saved);
    EXPECT_EQ(saved, stored);

    // The second record switches the mode, the late-night fares and the preview back, so turning
    // off is covered as well as turning on.
    EXPECT_EQ(setCtrlDataInfo(operationPanel, CtrlDataInfo{0, 250, 1200, 0, 0, 0, 0}), 0);
    getCtrlDataInfo(operationPanel, saved);
    EXPECT_EQ(saved, (CtrlDataInfo{0, 250, 1200, 0, 0, 0, 0}));
    EXPECT_EQ(operationPanel.width(), 353);
    EXPECT_TRUE(control(QStringLiteral("Frame1(1)"))->isVisibleTo(&operationPanel));
}

TEST_F(OperationPanelTest, PanelRecordAtTheInitialValuesLeavesTheStripItsOwn)
{
    StopNameStrip *strip = panelWindow.stopNameStrip();
    const qint16 ownSpeed = strip->speed();
    const qint32 ownWait = strip->scrollStartWait();
    // 1 and 0 are the positions the bars already have, so no change is signalled and nothing is
    // sent to the strip.
    EXPECT_EQ(setCtrlDataInfo(operationPanel, CtrlDataInfo{0, 1, 0, 0, 0, 0, 0}), 0);
    EXPECT_EQ(strip->speed(), ownSpeed);
    EXPECT_EQ(strip->scrollStartWait(), ownWait);
}

// A record with one unusable value, the error number the load must return for it, and the speed
// left on the bar.
struct RecordFault
{
    const char *name;
    CtrlDataInfo info;
    int error;
    int speedAfter;  // what HScroll1(0) holds once the record stopped
};

class PanelRecordFault : public OperationPanelTest, public ::testing::WithParamInterface<RecordFault>
{
};

TEST_P(PanelRecordFault, StopsAtTheValueKeepingWhatCameBefore)
{
    const RecordFault &row = GetParam();
    EXPECT_EQ(setCtrlDataInfo(operationPanel, row.info), row.error);
    // 150 / 15 = 10 and 300 / 15 = 20. The position stands last in the record but is taken even
    // when the speed is refused, so it must be applied before the speed.
    EXPECT_EQ(operationPanel.pos(), QPoint(10, 20));
    EXPECT_EQ(control<QScrollBar>(QStringLiteral("HScroll1(0)"))->value(), row.speedAfter);
    // The preview stays closed in the rows that ask for it with 1 too, because the load stops
    // before it gets there.
    EXPECT_EQ(operationPanel.width(), 353);
}

// 2001 is one above the speed bar's maximum of 2000 and -1 lies below the wait bar's range; both
// give 380. 40000 does not fit a signed 16-bit number, whose limit is 32767, and gives 6. The
// first two rows stop at the speed, so the bar keeps 1; the last two stop later and keep the 70
// already taken.
INSTANTIATE_TEST_SUITE_P(
    Records, PanelRecordFault,
    ::testing::Values(RecordFault{"SpeedOutsideTheBar", {1, 2001, 5, 1, 1, 150, 300}, 380, 1},
                      RecordFault{"SpeedBeyondSixteenBits", {1, 40000, 5, 1, 1, 150, 300}, 6, 1},
                      RecordFault{"WaitOutsideTheBar", {1, 70, -1, 1, 1, 150, 300}, 380, 70},
                      RecordFault{"PreviewNeitherOnNorOff", {1, 70, 5, 0, 2, 150, 300}, 380, 70}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
