/*
 * Checks which options depend on which, and that greying out or hiding an option does not lose its
 * value. A table of toggles and followers drives one parameterised test, once with state set by
 * code and once by clicks. The remaining tests cover what the table cannot express: values that
 * outlive a disabled or hidden parent, radio groups that must stay independent, and the sound
 * rules read back from the current settings.
 */
#include "settings/color_button.h"
#include "tests/settings/options_dialog_fixture.h"

#include "support/child_widget.h"

#include <ostream>
#include <vector>

namespace {

// One dependency between a toggle and the controls it makes usable. A check box names itself in
// both on and off; a radio button needs a second one in off, since it is switched off by choosing
// another.
struct EnablingCase
{
    const char *name;
    int page;
    const char *on;   // the control whose selection makes the followers usable
    const char *off;  // the one that makes them unusable again; the same for a check box
    std::vector<const char *> followers;
    bool followersHide;  // whether unusable followers are hidden too
    bool byClick;
};

void PrintTo(const EnablingCase &c, std::ostream *os)
{
    *os << c.name;
}

class EnablingRules : public OptionsDialogTest, public ::testing::WithParamInterface<EnablingCase>
{
protected:
    // A click flips a check box and ignores the wanted state, so in click mode the calls must
    // alternate between on and off. The test below does so, starting from off.
    void set(const char *name, bool checked)
    {
        auto *button = control<QAbstractButton>(QString::fromLatin1(name));
        if (GetParam().byClick)
            click(button);
        else
            button->setChecked(checked);
    }

    // isEnabled() also takes in the parents, so a control inside a disabled frame counts as
    // unusable. Hiding is checked just for the rules that ask for it.
    void expectFollowers(bool usable)
    {
        for (const char *name : GetParam().followers) {
            QWidget *follower = control(QString::fromLatin1(name));
            EXPECT_EQ(follower->isEnabled(), usable) << name;
            if (GetParam().followersHide) {
                EXPECT_EQ(follower->isHidden(), !usable) << name;
            }
        }
    }
};

// Walks off, on, off, on, so both directions and a repeat are covered. The comparison picks the
// value for switching off: "Check1" equals "Check1" and gives false, which unticks it, while
// "Option3(0)" differs from "Option3(1)" and gives true, which selects the other button.
// string_view compares the characters, where the bare pointers would compare addresses.
TEST_P(EnablingRules, FollowersAreUsableExactlyWhileTheToggleIsOn)
{
    const EnablingCase &c = GetParam();
    indexedChild<QPushButton>(dialog, u"Option1", c.page)->setChecked(true);
    // The rule's toggle has to be off in a fresh dialog; a default of on would fail here.
    expectFollowers(false);
    set(c.on, true);
    expectFollowers(true);
    set(c.off, std::string_view(c.on) != c.off);
    expectFollowers(false);
    set(c.on, true);
    expectFollowers(true);
}

// Only the last two rules hide their followers as well as disabling them. byClick is false
// throughout, because byCodeAndByClick() adds the clicked variants.
const std::vector<EnablingCase> Rules = {
    {"Check1", 1, "Check1", "Check1",
     {"Frame3", "Command5(0)", "Command5(1)", "Command5(2)", "Combo2", "Check2"}, false, false},
    {"Check3_0", 2, "Check3(0)", "Check3(0)", {"Combo4(0)", "Check3(4)"}, false, false},
    {"Check3_1", 2, "Check3(1)", "Check3(1)", {"Combo4(1)"}, false, false},
    {"Check3_2", 2, "Check3(2)", "Check3(2)", {"Combo4(2)"}, false, false},
    {"Check3_3", 2, "Check3(3)", "Check3(3)", {"Combo4(3)", "Combo4(4)"}, false, false},
    {"Option3", 1, "Option3(1)", "Option3(0)", {"Frame6(0)", "Frame6(1)", "Frame6(2)"}, true, false},
    {"chkUseSeiriPrev", 5, "chkUseSeiriPrev", "chkUseSeiriPrev", {"Frame10", "Frame7"}, true, false},
};

// Puts a clicked copy after each rule, turning the seven rules into fourteen cases.
std::vector<EnablingCase> byCodeAndByClick()
{
    std::vector<EnablingCase> cases;
    for (const EnablingCase &rule : Rules) {
        cases.push_back(rule);
        EnablingCase clicked = rule;
        clicked.byClick = true;
        cases.push_back(clicked);
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Cases, EnablingRules, ::testing::ValuesIn(byCodeAndByClick()),
                         [](const ::testing::TestParamInfo<EnablingCase> &info) {
                             // The suffix keeps the two variants of a rule apart, as in
                             // Check3_0_ByCode and Check3_0_ByClick. Rule names use underscores
                             // because GoogleTest does not accept parentheses there.
                             return std::string(info.param.name)
                                 + (info.param.byClick ? "_ByClick" : "_ByCode");
                         });

TEST_F(OptionsDialogTest, CountingFromZeroCanOnlyBeTickedWhileTheStopOrderIsShown)
{
    child<QPushButton>(dialog, QStringLiteral("Option1(2)"))->setChecked(true);
    // The box is still disabled, so the click must have no effect.
    click(child<QCheckBox>(dialog, QStringLiteral("Check3(4)")));
    EXPECT_FALSE(child<QCheckBox>(dialog, QStringLiteral("Check3(4)"))->isChecked());
    click(child<QCheckBox>(dialog, QStringLiteral("Check3(0)")));
    click(child<QCheckBox>(dialog, QStringLiteral("Check3(4)")));
    EXPECT_TRUE(child<QCheckBox>(dialog, QStringLiteral("Check3(4)"))->isChecked());
    // Unticking the parent disables the box but leaves its tick, so enabled and checked have to be
    // read separately.
    click(child<QCheckBox>(dialog, QStringLiteral("Check3(0)")));
    EXPECT_FALSE(child<QCheckBox>(dialog, QStringLiteral("Check3(4)"))->isEnabled());
    EXPECT_TRUE(child<QCheckBox>(dialog, QStringLiteral("Check3(4)"))->isChecked());
}

TEST_F(OptionsDialogTest, PerStatePictureChoicesAndPathsOutliveHidingTheirFrames)
{
    child<QRadioButton>(dialog, QStringLiteral("Option3(1)"))->setChecked(true);
    child<QRadioButton>(dialog, QStringLiteral("Option3(6)"))->setChecked(true);
    child<QRadioButton>(dialog, QStringLiteral("Option3(5)"))->setChecked(true);
    child<QLineEdit>(dialog, QStringLiteral("txtSelectPanel(0)"))->setText(QStringLiteral("/panels/off.bmp"));
    child<QLineEdit>(dialog, QStringLiteral("txtSelectPanel(2)"))->setText(QStringLiteral("/panels/on2.jpg"));
    // Going to Option3(0) and back hides the Frame6 frames and shows them again, which must not
    // reset what they hold.
    child<QRadioButton>(dialog, QStringLiteral("Option3(0)"))->setChecked(true);
    child<QRadioButton>(dialog, QStringLiteral("Option3(1)"))->setChecked(true);

    EXPECT_TRUE(child<QRadioButton>(dialog, QStringLiteral("Option3(6)"))->isChecked());
    // Not set anywhere in this test: its group keeps the starting choice while the other two keep
    // the changed one.
    EXPECT_TRUE(child<QRadioButton>(dialog, QStringLiteral("Option3(3)"))->isChecked());
    EXPECT_TRUE(child<QRadioButton>(dialog, QStringLiteral("Option3(5)"))->isChecked());
    EXPECT_EQ(child<QLineEdit>(dialog, QStringLiteral("txtSelectPanel(0)"))->text(), QStringLiteral("/panels/off.bmp"));
    EXPECT_EQ(child<QLineEdit>(dialog, QStringLiteral("txtSelectPanel(2)"))->text(), QStringLiteral("/panels/on2.jpg"));
}

TEST_F(OptionsDialogTest, OptionGroupsDoNotReachIntoEachOther)
{
    // The per-state choices sit in frames inside the frame of the panel choice.
    child<QRadioButton>(dialog, QStringLiteral("Option3(1)"))->setChecked(true);
    // Qt makes radio buttons exclusive among those with the same parent, so a choice in an inner
    // frame must not release Option3(1) in the outer one.
    child<QRadioButton>(dialog, QStringLiteral("Option3(2)"))->setChecked(true);
    EXPECT_TRUE(child<QRadioButton>(dialog, QStringLiteral("Option3(1)"))->isChecked());
    EXPECT_TRUE(child<QRadioButton>(dialog, QStringLiteral("Option3(7)"))->isChecked());
    EXPECT_TRUE(child<QRadioButton>(dialog, QStringLiteral("Option3(4)"))->isChecked());
    child<QRadioButton>(dialog, QStringLiteral("Option2(1)"))->setChecked(true);
    child<QRadioButton>(dialog, QStringLiteral("Option6(0)"))->setChecked(true);
    EXPECT_TRUE(child<QRadioButton>(dialog, QStringLiteral("Option2(1)"))->isChecked());
    // Option2(1) and Option2(2) are both checked: a shared name before the index does not make one
    // group.
    EXPECT_TRUE(child<QRadioButton>(dialog, QStringLiteral("Option2(2)"))->isChecked());
    EXPECT_TRUE(child<QRadioButton>(dialog, QStringLiteral("Option7(0)"))->isChecked());
    EXPECT_TRUE(child<QRadioButton>(dialog, QStringLiteral("Option4(0)"))->isChecked());
}

TEST_F(OptionsDialogTest, GreyedOutLabelOptionsKeepTheirValues)
{
    // Check1 is on while the values are entered, as it would be for a user, and goes off only
    // afterwards.
    child<QCheckBox>(dialog, QStringLiteral("Check1"))->setChecked(true);
    child<QComboBox>(dialog, QStringLiteral("Combo2"))->setCurrentIndex(5);
    child<QCheckBox>(dialog, QStringLiteral("Check2"))->setChecked(true);
    child<ColorButton>(dialog, QStringLiteral("Command5(1)"))->setBackColor(0x00123456);
    child<QCheckBox>(dialog, QStringLiteral("Check1"))->setChecked(false);

    EXPECT_FALSE(child<QComboBox>(dialog, QStringLiteral("Combo2"))->isEnabled());
    EXPECT_EQ(child<QComboBox>(dialog, QStringLiteral("Combo2"))->currentIndex(), 5);
    EXPECT_TRUE(child<QCheckBox>(dialog, QStringLiteral("Check2"))->isChecked());
    EXPECT_EQ(child<ColorButton>(dialog, QStringLiteral("Command5(1)"))->backColor(), 0x00123456u);
}

// The two sound groups answer for themselves: the announcement's choice is not the stepping's.
TEST_F(OptionsDialogTest, EachSoundGroupAnswersItsOwnRule)
{
    // The starting rules are checked first, so the changes below are known to come from the
    // buttons.
    EXPECT_FALSE(current.announcementSoundRule().bySoundFlag);
    EXPECT_TRUE(current.announcementSoundRule().waitForEnd);
    EXPECT_FALSE(current.steppingSoundRule().byFareColumn);
    EXPECT_FALSE(current.steppingSoundRule().waitForEnd);

    // Option2(3) and Option7(1) change the announcement's two answers, while the stepping's choice
    // by fare column stays false.
    child<QRadioButton>(dialog, QStringLiteral("Option2(3)"))->setChecked(true);
    child<QRadioButton>(dialog, QStringLiteral("Option7(1)"))->setChecked(true);
    EXPECT_TRUE(current.announcementSoundRule().bySoundFlag);
    EXPECT_FALSE(current.announcementSoundRule().waitForEnd);
    EXPECT_FALSE(current.steppingSoundRule().byFareColumn);

    // Option2(1) and Option6(0) belong to the stepping. Option2(3) shares a name with the former,
    // yet the announcement must still go by its sound flag.
    child<QRadioButton>(dialog, QStringLiteral("Option2(1)"))->setChecked(true);
    child<QRadioButton>(dialog, QStringLiteral("Option6(0)"))->setChecked(true);
    EXPECT_TRUE(current.steppingSoundRule().byFareColumn);
    EXPECT_TRUE(current.steppingSoundRule().waitForEnd);
    EXPECT_TRUE(current.announcementSoundRule().bySoundFlag);
}

} // namespace
