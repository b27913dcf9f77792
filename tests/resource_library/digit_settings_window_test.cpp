/*
 * Drives the digit settings window through its named child controls, first on its own and then
 * through ModalDigitSettingsDialog. The window tests read the ranges, the start values and the two
 * preview digits. The modal tests queue an answer with whenShown before the blocking call, then
 * look at the return value and the three variables handed in, which change on OK alone.
 */
#include "resource_library/digit_settings_window.h"
#include "resource_library/modal_digit_settings_dialog.h"

#include "controls/segment_digit.h"

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

struct Controls
{
    QComboBox *zeroMode;
    QSpinBox *shift;
    QSpinBox *fillZero;
    QPushButton *ok;
    QPushButton *cancel;
};

// The controls are found by type and object name; one that does not match comes back null, which
// the ranges test asserts against before it reads them.
Controls controlsOf(const QWidget &window)
{
    return {window.findChild<QComboBox *>(u"cboZeroMode"_s),
            window.findChild<QSpinBox *>(u"spnShift"_s),
            window.findChild<QSpinBox *>(u"spnFillZero"_s),
            window.findChild<QPushButton *>(u"cmdOK"_s),
            window.findChild<QPushButton *>(u"cmdCancel"_s)};
}

TEST(DigitSettingsWindow, OffersTheRangesOfTheCell)
{
    // Four digits, then zero mode 2, shift 1 and fill-zero 3. A shift can go up to 4 - 1 = 3
    // places, while fill-zero can reach all 4 digits.
    const DigitSettingsWindow window(nullptr, 4, 2, 1, 3);
    const Controls controls = controlsOf(window);
    ASSERT_TRUE(controls.zeroMode && controls.shift && controls.fillZero);
    EXPECT_EQ(controls.zeroMode->count(), 4);
    EXPECT_EQ(controls.zeroMode->currentIndex(), 2);
    EXPECT_EQ(controls.shift->minimum(), 0);
    EXPECT_EQ(controls.shift->maximum(), 3);
    EXPECT_EQ(controls.shift->value(), 1);
    EXPECT_EQ(controls.fillZero->minimum(), 0);
    EXPECT_EQ(controls.fillZero->maximum(), 4);
    EXPECT_EQ(controls.fillZero->value(), 3);
}

TEST(DigitSettingsWindow, PreviewFollowsTheChoice)
{
    const DigitSettingsWindow window(nullptr, 4, 0, 0, 0);
    const Controls controls = controlsOf(window);
    const auto *fare = window.findChild<SegmentDigit *>(u"M_Degit1"_s);
    const auto *zero = window.findChild<SegmentDigit *>(u"M_Degit2"_s);
    ASSERT_TRUE(fare && zero);
    EXPECT_EQ(fare->digitCount(), 4);
    EXPECT_FALSE(fare->userSettable());

    // Taken before the mode changes, so that the redrawn preview can be compared with the old one.
    const QImage blankZero = zero->picture();
    controls.zeroMode->setCurrentIndex(1);
    EXPECT_NE(zero->picture(), blankZero);
    EXPECT_EQ(zero->zeroMode(), 1);

    const QImage unshifted = fare->picture();
    controls.shift->setValue(1);
    controls.fillZero->setValue(4);
    EXPECT_EQ(fare->shift(), 1);
    EXPECT_EQ(fare->fillZero(), 4);
    EXPECT_NE(fare->picture(), unshifted);
}

TEST(DigitSettingsWindow, ZeroModeOutsideTheListStaysUntilOneIsPicked)
{
    const DigitSettingsWindow window(nullptr, 4, -3, 0, 0);
    // A mode of -3 matches no row of the list, so nothing is selected, yet zeroMode still reports
    // -3 until a row is chosen.
    EXPECT_EQ(controlsOf(window).zeroMode->currentIndex(), -1);
    EXPECT_EQ(window.zeroMode(), -3);
    controlsOf(window).zeroMode->setCurrentIndex(3);
    EXPECT_EQ(window.zeroMode(), 3);
}

// Answers the modal window that chooseDigitSettings opens, once it is up.
void whenShown(const std::function<void(QWidget &)> &answer)
{
    // The call that opens the window blocks, so the timer is queued first and fires in the
    // window's event loop.
    QTimer::singleShot(0, [answer] {
        QWidget *window = QApplication::activeModalWidget();
        ASSERT_NE(window, nullptr);
        answer(*window);
    });
}

// The start values 2, 1 and 0 differ from what the tests enter, so a value written back can be
// told from one left alone.
struct Chosen
{
    qint16 zeroMode = 2;
    qint16 shift = 1;
    qint16 fillZero = 0;
};

TEST(ModalDigitSettingsDialog, OkWritesTheChoiceBack)
{
    QWidget owner;
    QWidget *parent = nullptr;
    whenShown([&parent](QWidget &window) {
        parent = window.parentWidget();
        const Controls controls = controlsOf(window);
        controls.zeroMode->setCurrentIndex(3);
        controls.shift->setValue(2);
        controls.fillZero->setValue(3);
        controls.ok->click();
    });
    Chosen chosen;
    ModalDigitSettingsDialog dialog;
    EXPECT_EQ(dialog.chooseDigitSettings(&owner, 4, chosen.zeroMode, chosen.shift, chosen.fillZero), 1);
    EXPECT_EQ(parent, &owner);
    EXPECT_EQ(chosen.zeroMode, 3);
    EXPECT_EQ(chosen.shift, 2);
    EXPECT_EQ(chosen.fillZero, 3);
}

TEST(ModalDigitSettingsDialog, CancelAndCloseLeaveTheValuesAsTheyCame)
{
    // Both ways out first change mode and shift in the window, so a result of 0 with the variables
    // intact shows that the edits were dropped.
    for (const bool close : {false, true}) {
        whenShown([close](QWidget &window) {
            const Controls controls = controlsOf(window);
            controls.zeroMode->setCurrentIndex(0);
            controls.shift->setValue(3);
            if (close)
                window.close();
            else
                controls.cancel->click();
        });
        Chosen chosen;
        ModalDigitSettingsDialog dialog;
        EXPECT_EQ(dialog.chooseDigitSettings(nullptr, 4, chosen.zeroMode, chosen.shift, chosen.fillZero),
                  0);
        EXPECT_EQ(chosen.zeroMode, 2);
        EXPECT_EQ(chosen.shift, 1);
        EXPECT_EQ(chosen.fillZero, 0);
    }
}

} // namespace
