/*
 * Checks the options dialog as it stands once shown with fresh settings, before any click. One
 * table lists controls with the state expected of them, a second covers the numbered lists, and
 * single tests look at the window, captions, list texts, date and preview cell. The fixture builds
 * a new dialog for each test, so no state carries over. Controls are found by object name, which
 * makes those names part of what is tested.
 */
#include "controls/segment_digit.h"
#include "settings/color_button.h"
#include "settings/option_list_texts.h"
#include "tests/settings/options_dialog_fixture.h"

#include "support/child_widget.h"

#include <QListWidget>
#include <QPlainTextEdit>

#include <ostream>

namespace {

// caseName indexes its table of words by these values, so a new kind needs a word at the same
// position there as well as a branch in the switch.
enum class Holds { Checked, Unchecked, Color, Index, EmptyText, Disabled, Hidden };

struct InitialCase
{
    const char *control;
    Holds holds;
    // Read only for Color and Index. The wide signed type holds both a full 32-bit colour and the
    // -1 of a combo box with no entry chosen.
    qint64 value = 0;
};

void PrintTo(const InitialCase &c, std::ostream *os)
{
    *os << c.control;
}

// The fixture already derives from ::testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class InitialValues : public OptionsDialogTest, public ::testing::WithParamInterface<InitialCase>
{
};

TEST_P(InitialValues, AreTheLoadedDialogs)
{
    const InitialCase &c = GetParam();
    const QString name = QString::fromLatin1(c.control);
    switch (c.holds) {
    case Holds::Checked:
        EXPECT_TRUE(control<QAbstractButton>(name)->isChecked());
        break;
    case Holds::Unchecked:
        EXPECT_FALSE(control<QAbstractButton>(name)->isChecked());
        break;
    case Holds::Color:
        EXPECT_EQ(control<ColorButton>(name)->backColor(), static_cast<quint32>(c.value));
        break;
    case Holds::Index:
        EXPECT_EQ(control<QComboBox>(name)->currentIndex(), c.value);
        break;
    case Holds::EmptyText:
        // What counts as empty depends on the widget: no text in a line edit, no rows in a list,
        // and otherwise no text in a plain text edit. The lookup returns a plain QWidget, and the
        // casts find out which it is.
        if (auto *line = qobject_cast<QLineEdit *>(control(name))) {
            EXPECT_TRUE(line->text().isEmpty());
        } else if (auto *list = qobject_cast<QListWidget *>(control(name))) {
            EXPECT_EQ(list->count(), 0);
        } else {
            EXPECT_TRUE(control<QPlainTextEdit>(name)->toPlainText().isEmpty());
        }
        break;
    case Holds::Disabled:
        // Qt also reports a control as disabled when a parent is, so such a row can hold through
        // the frame around the control.
        EXPECT_FALSE(control(name)->isEnabled());
        break;
    case Holds::Hidden:
        // isHidden() is about the widget itself: one that is merely out of sight on a hidden
        // parent is not hidden in this sense. These rows therefore need the frame itself to have
        // been hidden.
        EXPECT_TRUE(control(name)->isHidden());
        break;
    }
}

// Makes names GoogleTest accepts by dropping the brackets and adding the kind: "Check3(4)" with
// Disabled becomes Check34_Disabled. The kind keeps apart two rows on one control, but the same
// control with the same kind twice would clash.
std::string caseName(const ::testing::TestParamInfo<InitialCase> &info)
{
    static const char *const holds[] = {"Checked", "Unchecked", "Color", "Index", "Empty", "Disabled", "Hidden"};
    std::string name;
    // The cast matters because isalnum is undefined for negative values other than EOF, and plain
    // char may be signed.
    for (const char *c = info.param.control; *c; ++c)
        if (std::isalnum(static_cast<unsigned char>(*c)))
            name += *c;
    return name + "_" + holds[static_cast<int>(info.param.holds)];
}

// Hidden and Disabled are separate rows because neither implies the other: Frame6(1) is listed
// only as disabled, Frame10 as both. Four Option3 buttons are expected checked at once (0, 3, 4
// and 7), so that number series spans several independent choices, and the other button of each
// pair has its own Unchecked row.
INSTANTIATE_TEST_SUITE_P(
    Cases, InitialValues,
    ::testing::Values(
        InitialCase{"Option1(0)", Holds::Checked}, InitialCase{"Text2(0)", Holds::EmptyText},
        InitialCase{"Text2(1)", Holds::EmptyText},
        InitialCase{"Check1", Holds::Unchecked}, InitialCase{"Frame3", Holds::Disabled},
        InitialCase{"Command5(0)", Holds::Color, 0x00008000},
        InitialCase{"Command5(1)", Holds::Color, 0x0000C000},
        InitialCase{"Command5(2)", Holds::Color, 0x00C0FFC0}, InitialCase{"Combo2", Holds::Index, 0},
        InitialCase{"Check2", Holds::Unchecked}, InitialCase{"Option3(0)", Holds::Checked},
        InitialCase{"Option3(1)", Holds::Unchecked}, InitialCase{"Option3(7)", Holds::Checked},
        InitialCase{"Option3(6)", Holds::Unchecked}, InitialCase{"Option3(3)", Holds::Checked},
        InitialCase{"Option3(2)", Holds::Unchecked}, InitialCase{"Option3(4)", Holds::Checked},
        InitialCase{"Option3(5)", Holds::Unchecked}, InitialCase{"Frame6(0)", Holds::Hidden},
        InitialCase{"Frame6(1)", Holds::Disabled}, InitialCase{"Frame6(2)", Holds::Hidden},
        InitialCase{"txtSelectPanel(1)", Holds::EmptyText},
        InitialCase{"Command8(0)", Holds::Color, 0x00808080},
        InitialCase{"Command8(1)", Holds::Color, 0x00969696},
        InitialCase{"Command8(2)", Holds::Color, 0x0072D2F8},
        InitialCase{"Check3(0)", Holds::Unchecked}, InitialCase{"Check3(4)", Holds::Unchecked},
        InitialCase{"Check3(4)", Holds::Disabled}, InitialCase{"Combo4(0)", Holds::Index, 0},
        InitialCase{"Combo4(0)", Holds::Disabled}, InitialCase{"Combo4(3)", Holds::Index, 0},
        InitialCase{"Combo4(4)", Holds::Index, 0}, InitialCase{"Combo4(4)", Holds::Disabled},
        InitialCase{"Command9(0)", Holds::Color, 0x00808080},
        InitialCase{"Command9(1)", Holds::Color, 0x0000FFFF}, InitialCase{"Combo3", Holds::Index, -1},
        InitialCase{"Check4", Holds::Unchecked}, InitialCase{"txtSelectSound(0)", Holds::EmptyText},
        InitialCase{"txtSelectSound(10)", Holds::EmptyText},
        InitialCase{"Option5(1)", Holds::Checked}, InitialCase{"Option5(0)", Holds::Unchecked},
        InitialCase{"Option6(1)", Holds::Checked}, InitialCase{"Option6(0)", Holds::Unchecked},
        InitialCase{"Option2(0)", Holds::Checked}, InitialCase{"Option2(1)", Holds::Unchecked},
        InitialCase{"Combo1", Holds::Index, 0}, InitialCase{"Option7(0)", Holds::Checked},
        InitialCase{"Option7(1)", Holds::Unchecked}, InitialCase{"Option2(2)", Holds::Checked},
        InitialCase{"Option2(3)", Holds::Unchecked},
        InitialCase{"chkUseSeiriPrev", Holds::Unchecked}, InitialCase{"Frame10", Holds::Hidden},
        InitialCase{"Frame10", Holds::Disabled}, InitialCase{"Frame7", Holds::Hidden},
        InitialCase{"Frame7", Holds::Disabled}, InitialCase{"txtSeiriPlgDir", Holds::EmptyText},
        InitialCase{"List1", Holds::EmptyText}, InitialCase{"txtPlginComment", Holds::EmptyText},
        InitialCase{"Option4(0)", Holds::Checked}, InitialCase{"Option4(1)", Holds::Unchecked},
        InitialCase{"Option4(2)", Holds::Unchecked}),
    caseName);

TEST_F(OptionsDialogTest, FrameIsTheFixedGreyOptionsDialog)
{
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("オプション"));
    EXPECT_EQ(dialog.size(), QSize(638, 374));
    // Equal minimum and maximum sizes are what stop the user from resizing the window.
    EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize());
    EXPECT_EQ(dialog.palette().color(QPalette::Window), QColor(0xC0, 0xC0, 0xC0));
    // Fails if even one of the minimise, maximise or close buttons is present.
    EXPECT_FALSE(dialog.windowFlags().testAnyFlags(Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint));
}

TEST_F(OptionsDialogTest, PageCaptionsAreTheSystemsOwn)
{
    // The full-width space, given by its code because it is hard to tell from other blanks in the
    // source.
    const QString gap(QChar(0x3000));
    const QStringList buttons{u"運賃データと" + gap + u"放送用データ", QStringLiteral("パネルと整理券番号表示"),
                              QStringLiteral("デジタル部品と情報用数字"), QStringLiteral("停名の設定"),
                              QStringLiteral("サウンド"), gap + gap + u"整理券" + gap + gap + gap + u"プレビュー"};
    // Kept apart from the button captions because the frame titles have no gaps and the sound
    // page's title carries an extra note.
    const QStringList frames{QStringLiteral("運賃データと放送用データ"), QStringLiteral("パネルと整理券番号表示"),
                             QStringLiteral("デジタル部品と情報用数字"), QStringLiteral("停名の設定"),
                             QStringLiteral("サウンド（鳴らさなくてもいい項目にはファイル名を入れないで下さい）"),
                             QStringLiteral("整理券プレビュー")};
    // Both lists need an entry for each page; raising PageCount without extending them would index
    // past their ends.
    for (int i = 0; i < OptionsDialog::PageCount; ++i) {
        EXPECT_EQ(indexedChild<QPushButton>(dialog, u"Option1", i)->text(), buttons[i]) << i;
        EXPECT_EQ(indexedChild<QGroupBox>(dialog, u"Frame1", i)->title(), frames[i]) << i;
    }
}

TEST_F(OptionsDialogTest, NumberingStyleListReadsItsTwelveEntries)
{
    QComboBox *styles = child<QComboBox>(dialog, QStringLiteral("Combo2"));
    // Stops here on a wrong count, so the fixed positions below are known to exist. Only the first
    // two and the last entry are compared.
    ASSERT_EQ(styles->count(), 12);
    EXPECT_EQ(styles->itemText(0), QStringLiteral("1,2,3... 60 （既定の表示）"));
    EXPECT_EQ(styles->itemText(1), QStringLiteral("0,1,2... 59"));
    EXPECT_EQ(styles->itemText(11), QStringLiteral("(無地)、2,3... 60"));
}

struct ListCase
{
    const char *control;
    // Serves as both the expected count and the last text, which works because the lists start at
    // 1: with 150, index 149 reads "150".
    int last;
};

void PrintTo(const ListCase &c, std::ostream *os)
{
    *os << c.control;
}

class NumberLists : public OptionsDialogTest, public ::testing::WithParamInterface<ListCase>
{
};

TEST_P(NumberLists, RunFromOneToTheirLastNumber)
{
    auto *list = control<QComboBox>(QString::fromLatin1(GetParam().control));
    ASSERT_EQ(list->count(), GetParam().last);
    EXPECT_EQ(list->itemText(0), QStringLiteral("1"));
    EXPECT_EQ(list->itemText(list->count() - 1), QString::number(GetParam().last));
}

INSTANTIATE_TEST_SUITE_P(Cases, NumberLists,
                         ::testing::Values(ListCase{"Combo4(0)", 60}, ListCase{"Combo4(1)", 60},
                                           ListCase{"Combo4(2)", 60}, ListCase{"Combo4(3)", 60},
                                           ListCase{"Combo4(4)", 150}, ListCase{"Combo1", 150}),
                         [](const ::testing::TestParamInfo<ListCase> &info) {
                             // Same filter as caseName, so "Combo4(0)" becomes Combo40. No suffix
                             // is needed, as each control appears once in this table.
                             std::string name;
                             for (const char *c = info.param.control; *c; ++c)
                                 if (std::isalnum(static_cast<unsigned char>(*c)))
                                     name += *c;
                             return name;
                         });

TEST_F(OptionsDialogTest, FontListHoldsTheFiveModes)
{
    EXPECT_EQ(child<QComboBox>(dialog, QStringLiteral("Combo3"))->count(), 5);
    EXPECT_EQ(child<QComboBox>(dialog, QStringLiteral("Combo3"))->itemText(4), QStringLiteral("英数字はゴシック、それ以外は明朝"));
}

TEST_F(OptionsDialogTest, FixedDateStartsAsToday)
{
    // Worked out at run time, because fresh settings take the current day. Month and day are
    // padded, as in 2024/03/05.
    EXPECT_EQ(child<QLabel>(dialog, QStringLiteral("Label10"))->text(), QDate::currentDate().toString(QStringLiteral("yyyy/MM/dd")));
}

TEST_F(OptionsDialogTest, PreviewCellShows123InTheThreeCellColours)
{
    SegmentDigit *preview = child<SegmentDigit>(dialog, QStringLiteral("M_Degit1"));
    EXPECT_EQ(preview->sizeClass(), 0);
    EXPECT_EQ(preview->value().toInt(), 123);
    // The same three colours the Command8 rows expect for buttons 0, 1 and 2, so background, unlit
    // and lit segments must match those buttons.
    EXPECT_EQ(preview->backColor(), 0x00808080u);
    EXPECT_EQ(preview->unlitColor(), 0x00969696u);
    EXPECT_EQ(preview->litColor(), 0x0072D2F8u);
}

TEST_F(OptionsDialogTest, ThereIsNoSoundBoxTwo)
{
    // Uses findChild directly because null is the expected answer. The boxes are numbered 0 to 10
    // with a gap at 2, so a loop over them has to skip that number.
    EXPECT_EQ(dialog.findChild<QWidget *>(QStringLiteral("txtSelectSound(2)")), nullptr);
    for (int i : {0, 1, 3, 4, 5, 6, 7, 8, 9, 10})
        EXPECT_EQ(indexedChild<QLineEdit>(dialog, u"txtSelectSound", i)->objectName(), QStringLiteral("txtSelectSound(%1)").arg(i));
}

} // namespace
