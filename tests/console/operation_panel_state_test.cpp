#include "tests/console/operation_panel_fixture.h"

#include "text/cp932_codec.h"

#include <QCheckBox>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

namespace {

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
        options.applyToPanel();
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
