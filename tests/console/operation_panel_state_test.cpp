#include "tests/console/operation_panel_fixture.h"

#include "platform/blocking_wait.h"
#include "text/cp932_codec.h"

#include <QCheckBox>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

namespace {

// What the strip shows when its name is drawn afresh.
QImage stripPictureOf(StopNameStrip &strip, const QString &name)
{
    strip.showName(name);
    return strip.strip().namePicture();
}

struct HeldCloseCase
{
    const char *name;
    bool duringStep;  // else during the lamp test
    int shownStop;
};

void PrintTo(const HeldCloseCase &row, std::ostream *out)
{
    *out << row.name;
}

class QuitAfterAWait : public OperationPanelTest, public ::testing::WithParamInterface<HeldCloseCase>
{
};

// A close asked for during a wait is handed on when the wait ends, while the next stop is being
// shown: the question stands over that stop's fares and name.
TEST_P(QuitAfterAWait, FindsTheStripAtTheStopWhoseFaresAreShown)
{
    const HeldCloseCase &row = GetParam();
    // Names whose cells differ from stop to stop: "ST1X", "ST2X", ...
    std::vector<FareFile::Record> stops = numberedStops(RouteStops);
    for (size_t i = 0; i < stops.size(); ++i)
        stops[i].name = "ST" + QByteArray::number(static_cast<int>(i) + 1) + 'X';
    writeRoute(QStringLiteral("12"), stops);
    operationPanel.show();
    const auto closeDuringAWait = [this] {
        QTimer::singleShot(0, &operationPanel, [this] { operationPanel.close(); });
        BlockingWait::forMilliseconds(20);
    };
    if (row.duringStep) {
        setRoute({1, 2}, {1});
        setSteppingPlaying(ProgramSettings::Playing::WaitForEnd);
        commands.whileSent = [&](const QString &command) {
            if (command == u"play unarioS2 from 0 wait")
                closeDuringAWait();
        };
    } else {
        duringPause = closeDuringAWait;
    }
    StopNameStrip *strip = panelWindow.stopNameStrip();
    QImage stripWhenAsked;
    QVariant fareWhenAsked;
    messages.answer = QMessageBox::No;
    messages.whileAsked = [&] {
        stripWhenAsked = strip->strip().namePicture();
        fareWhenAsked = cell(5);
    };
    if (row.duringStep)
        control<QPushButton>(QStringLiteral("Command2(1)"))->click();
    else
        setRoute({1, 2}, {1});
    QCoreApplication::processEvents();
    ASSERT_EQ(messages.prompts(), QStringList{QStringLiteral("ユナリオを終了しますか？")});
    EXPECT_EQ(fareWhenAsked.toInt(), 100 * row.shownStop + 5);
    // Answered No, the name is not drawn again: its pass goes on.
    const QImage shownAfter = strip->strip().namePicture();
    EXPECT_EQ(stripWhenAsked, shownAfter);
    EXPECT_EQ(stripWhenAsked, stripPictureOf(*strip, u"ST" + QString::number(row.shownStop) + u'X'));
}

INSTANTIATE_TEST_SUITE_P(Waits, QuitAfterAWait,
                         ::testing::Values(HeldCloseCase{"TheLampTest", false, 1},
                                           HeldCloseCase{"ASynchronousStepSound", true, 2}),
                         [](const auto &info) { return std::string(info.param.name); });

// Stop 1 has a name that scrolls; the strip's options are on the strip as the start-up applies
// them, and its name rises without a pause at the speed a user sets.
class OptionsOverAScrollingName : public OperationPanelTest
{
protected:
    OptionsOverAScrollingName()
    {
        std::vector<FareFile::Record> stops = numberedStops(RouteStops);
        stops[0].name = Cp932Codec().encode(QStringLiteral("停留所名の長い長い長い停留所前")).bytes;
        writeRoute(QStringLiteral("12"), stops);
        operationPanel.applyPanelLook();
        control<QScrollBar>(QStringLiteral("HScroll1(0)"))->setValue(5);
        setRoute({1, 2}, {1});
    }

    const StripEngine &strip() const { return panelWindow.stopNameStrip()->strip(); }

    // Waits until the name has risen into the frame.
    void waitForTheNameToRise()
    {
        ASSERT_TRUE(strip().isScrolling());
        ASSERT_TRUE(QTest::qWaitFor([this] { return strip().namePictureTop() < strip().viewHeight() - 4; }));
    }

    // Opens the options, lets the change be made and answers "OK"; gives where the name stood
    // when they opened.
    int openOptions(const std::function<void()> &change = {})
    {
        int topWhenOpened = 0;
        QTimer::singleShot(0, &options, [&] {
            topWhenOpened = strip().namePictureTop();
            if (change)
                change();
            child<QPushButton>(options, QStringLiteral("Command4"))->click();
        });
        control<QPushButton>(QStringLiteral("Command4"))->click();
        return topWhenOpened;
    }
};

TEST_F(OptionsOverAScrollingName, LeftAsTheyWereTheNameGoesOnWhereItWasHeld)
{
    waitForTheNameToRise();
    const int topWhenOpened = openOptions();
    EXPECT_TRUE(strip().isScrolling());
    EXPECT_EQ(strip().namePictureTop(), topWhenOpened);
}

TEST_F(OptionsOverAScrollingName, AChangedStripOptionStartsThePassAgainInTheNewLook)
{
    waitForTheNameToRise();
    openOptions([this] { child<QCheckBox>(options, QStringLiteral("Check4"))->setChecked(true); });
    EXPECT_TRUE(strip().fontBold());
    EXPECT_TRUE(strip().isScrolling());
    EXPECT_EQ(strip().namePictureTop(), strip().viewHeight());
}

TEST_F(OptionsOverAScrollingName, ABlankedStripStaysBlankWhateverChanged)
{
    control<QPushButton>(QStringLiteral("Check1"))->click();
    const QImage blank = strip().namePicture();
    for (const bool bold : {false, true}) {
        openOptions([this, bold] { child<QCheckBox>(options, QStringLiteral("Check4"))->setChecked(bold); });
        EXPECT_FALSE(strip().isScrolling()) << bold;
        EXPECT_EQ(strip().namePicture(), blank) << bold;
    }
}

} // namespace
