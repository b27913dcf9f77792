/*
 * Clicks the options dialog's picker buttons and checks both sides of the exchange: what the fake
 * pickers were asked, and what the dialog did with their answers. A test loads an answer into the
 * fixture's pickers and makes the button reachable before the click, then reads the box, colour,
 * label or current settings. The parameterised suites run one body over a table of control names,
 * so a further button needs a row, not a new test. Each row's button name also supplies the test's
 * name, apart from the preview suite, whose rows carry their own.
 */
#include "controls/segment_digit.h"
#include "settings/color_button.h"
#include "tests/settings/options_dialog_fixture.h"

#include "support/child_widget.h"

#include <QDesktopServices>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QUrl>

#include <ostream>

namespace {

// QDesktopServices calls its handler by slot name through the meta-object, which is why this is a
// QObject with a slot and why the file includes its own moc output at the end.
class UrlRecorder : public QObject
{
    Q_OBJECT

public Q_SLOTS:
    void open(const QUrl &url) { urls << url; }

public:
    QList<QUrl> urls;
};

QString filterOf(std::initializer_list<const char16_t *> texts)
{
    QString filter;
    for (const char16_t *text : texts)
        filter += QString::fromUtf16(text) + QChar(0);
    return filter + QChar(0);
}

// GoogleTest does not accept parentheses in parameter names, so "cmdSelectSound(10)" becomes
// "cmdSelectSound10". Names must stay distinct after this. The cast keeps isalnum() defined for
// characters that are negative as plain char.
std::string alnum(const char *text)
{
    std::string name;
    for (; *text; ++text)
        if (std::isalnum(static_cast<unsigned char>(*text)))
            name += *text;
    return name;
}

TEST_F(OptionsDialogTest, FolderButtonPutsTheChosenFolderInItsBox)
{
    // Button 1 must fill box 1 and leave box 0 empty, which ties the index of the button to that
    // of the box.
    pickers.folderAnswer = QStringLiteral("/data/運賃");
    click(control<QAbstractButton>(QStringLiteral("Command3(1)")));
    EXPECT_EQ(child<QLineEdit>(dialog, QStringLiteral("Text2(1)"))->text(), QStringLiteral("/data/運賃"));
    EXPECT_TRUE(child<QLineEdit>(dialog, QStringLiteral("Text2(0)"))->text().isEmpty());
    EXPECT_EQ(pickers.folderTitles, QStringList{QStringLiteral("フォルダーを選択してください")});
    EXPECT_EQ(pickers.folderOwners, QList<QWidget *>{&dialog});
}

TEST_F(OptionsDialogTest, CancelledFolderPickerChangesNothing)
{
    // No folder answer is set, which stands for a cancelled picker. The old text makes an
    // accidental overwrite visible.
    child<QLineEdit>(dialog, QStringLiteral("Text2(0)"))->setText(QStringLiteral("/old"));
    click(control<QAbstractButton>(QStringLiteral("Command3(0)")));
    EXPECT_EQ(child<QLineEdit>(dialog, QStringLiteral("Text2(0)"))->text(), QStringLiteral("/old"));
}

TEST_F(OptionsDialogTest, OpeningAFolderHandsItToTheDesktop)
{
    UrlRecorder recorder;
    // Stands in for the desktop's handler of file URLs, so no file manager comes up.
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &recorder, "open");
    child<QLineEdit>(dialog, QStringLiteral("Text2(1)"))->setText(QStringLiteral("/data/放送"));
    click(control<QAbstractButton>(QStringLiteral("Command10(1)")));
    // The registration holds for the whole process, so it is taken back before the recorder goes
    // out of scope and before other tests run.
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    EXPECT_EQ(recorder.urls, QList<QUrl>{QUrl::fromLocalFile(QStringLiteral("/data/放送"))});
}

// One picker button, the box its answer must land in, and which of the two title and filter sets
// it has to ask with.
struct FileCase
{
    const char *button;
    const char *box;
    bool sound;
};

// GoogleTest finds this by argument-dependent lookup and prints the button's name in failures
// instead of the struct's bytes.
void PrintTo(const FileCase &c, std::ostream *os)
{
    *os << c.button;
}

class FilePickers : public OptionsDialogTest, public ::testing::WithParamInterface<FileCase>
{
protected:
    QLineEdit *box() const { return control<QLineEdit>(QString::fromLatin1(GetParam().box)); }
    QAbstractButton *button() const
    {
        return control<QAbstractButton>(QString::fromLatin1(GetParam().button));
    }
    // Makes the button reachable before it is clicked: first its page, then the picture choice,
    // then its sound group. The place is found by asking the containers whether they hold the
    // button, so the case table needs no page numbers.
    void showItsPage()
    {
        for (int page = 0; page < OptionsDialog::PageCount; ++page)
            if (indexedChild<QGroupBox>(dialog, u"Frame1", page)->isAncestorOf(button()))
                indexedChild<QPushButton>(dialog, u"Option1", page)->setChecked(true);
        // Option3(0) disables and hides the Frame6 frames, as EnablingRules checks, so the choice
        // is moved to Option3(1).
        if (child<QRadioButton>(dialog, QStringLiteral("Option3(0)"))->isChecked())
            child<QRadioButton>(dialog, QStringLiteral("Option3(1)"))->setChecked(true);
        // A button in neither sound group leaves the group choice as it is.
        for (int group : {0, 1})
            if (indexedChild<QGroupBox>(dialog, u"Frame2", group)->isAncestorOf(button()))
                indexedChild<QPushButton>(dialog, u"Option5", group)->setChecked(true);
    }
};

TEST_P(FilePickers, AskWithTheirTitleAndFilterAndFillTheirBox)
{
    showItsPage();
    // The picture cases get a .wav path too: the box is to take the picker's answer as it stands,
    // whatever its suffix.
    pickers.fileAnswer = QStringLiteral("/音/chime.wav");
    click(button());
    // An assertion rather than an expectation, because first() on an empty list is not allowed.
    ASSERT_EQ(pickers.fileCalls.size(), 1);
    const FakePickers::FileCall &call = pickers.fileCalls.first();
    EXPECT_EQ(call.owner, &dialog);
    EXPECT_EQ(call.flags, 0);
    EXPECT_TRUE(call.initialName.isEmpty());
    if (GetParam().sound) {
        EXPECT_EQ(call.title, QStringLiteral("サウンドの選択"));
        EXPECT_EQ(call.filter, filterOf({u"Waveサウンド(*.wav)", u"*.wav", u"MP3サウンド(*.mp3)", u"*.mp3",
                                         u"MIDIシーケンス(*.mid)", u"*.mid"}));
    } else {
        EXPECT_EQ(call.title, QStringLiteral("パネル画像の選択"));
        EXPECT_EQ(call.filter, filterOf({u"ビットマップ(*.bmp)", u"*.bmp", u"GIF画像(*.gif)", u"*.gif",
                                         u"JPEG画像(*.jpg)", u"*.jpg"}));
    }
    EXPECT_EQ(box()->text(), QStringLiteral("/音/chime.wav"));
}

TEST_P(FilePickers, CancelledChangeNothing)
{
    showItsPage();
    // The box starts filled so that a cancel which cleared it would fail as well as one which
    // wrote a new path.
    box()->setText(QStringLiteral("/old.wav"));
    click(button());
    EXPECT_EQ(box()->text(), QStringLiteral("/old.wav"));
}

// The sound indices are 0, 1 and 3 to 10, so they are listed and not counted out. With the three
// picture rows that makes 13 cases, each run through both tests above.
INSTANTIATE_TEST_SUITE_P(
    Cases, FilePickers,
    ::testing::Values(FileCase{"cmdSelectSound(0)", "txtSelectSound(0)", true},
                      FileCase{"cmdSelectSound(1)", "txtSelectSound(1)", true},
                      FileCase{"cmdSelectSound(3)", "txtSelectSound(3)", true},
                      FileCase{"cmdSelectSound(4)", "txtSelectSound(4)", true},
                      FileCase{"cmdSelectSound(5)", "txtSelectSound(5)", true},
                      FileCase{"cmdSelectSound(6)", "txtSelectSound(6)", true},
                      FileCase{"cmdSelectSound(7)", "txtSelectSound(7)", true},
                      FileCase{"cmdSelectSound(8)", "txtSelectSound(8)", true},
                      FileCase{"cmdSelectSound(9)", "txtSelectSound(9)", true},
                      FileCase{"cmdSelectSound(10)", "txtSelectSound(10)", true},
                      FileCase{"Command6(0)", "txtSelectPanel(0)", false},
                      FileCase{"Command6(1)", "txtSelectPanel(1)", false},
                      FileCase{"Command6(2)", "txtSelectPanel(2)", false}),
    [](const ::testing::TestParamInfo<FileCase> &info) { return alnum(info.param.button); });

// A colour button and the index of the Option1 button that brings its page to the front.
struct ColorCase
{
    const char *button;
    int page;
};

void PrintTo(const ColorCase &c, std::ostream *os)
{
    *os << c.button;
}

class ColorPicker : public OptionsDialogTest, public ::testing::WithParamInterface<ColorCase>
{
protected:
    // The base set-up comes first because the lines after it use the dialog. Check1 is ticked
    // since the Command5 buttons are disabled without it.
    void SetUp() override
    {
        OptionsDialogTest::SetUp();
        child<QCheckBox>(dialog, QStringLiteral("Check1"))->setChecked(true);
        indexedChild<QPushButton>(dialog, u"Option1", GetParam().page)->setChecked(true);
        pickers.colorAnswer = 0x00445566;
        // The hook writes slot 7 of the block it is handed during the pick, independently of
        // colorResult, so both tests can look for that colour in the settings.
        pickers.onChooseColor = [](CustomColors &block) { block.setColor(7, 0x00010203); };
    }
    ColorButton *button() const { return control<ColorButton>(QString::fromLatin1(GetParam().button)); }
};

TEST_P(ColorPicker, ChosenColourBecomesTheButtonsAndTheCustomColoursAreKept)
{
    // Read before the click, since the picker must be asked with the colour the button had until
    // then.
    const quint32 before = button()->backColor();
    pickers.colorResult = 1;
    click(button());
    EXPECT_EQ(pickers.colorsAsked, QList<quint32>{before});
    EXPECT_EQ(pickers.colorOwners, QList<QWidget *>{&dialog});
    EXPECT_EQ(button()->backColor(), 0x00445566u);
    EXPECT_EQ(current.customColors().color(7), 0x00010203u);
}

TEST_P(ColorPicker, CancelledKeepsTheButtonsColourButNotTheOldCustomColours)
{
    const quint32 before = button()->backColor();
    // Only the button's colour depends on the result. Slot 7 must still reach the settings, so
    // edits to the custom colours survive a cancel.
    pickers.colorResult = 0;
    click(button());
    EXPECT_EQ(button()->backColor(), before);
    EXPECT_EQ(current.customColors().color(7), 0x00010203u);
}

INSTANTIATE_TEST_SUITE_P(Cases, ColorPicker,
                         ::testing::Values(ColorCase{"Command5(0)", 1}, ColorCase{"Command5(1)", 1},
                                           ColorCase{"Command5(2)", 1}, ColorCase{"Command8(0)", 2},
                                           ColorCase{"Command8(1)", 2}, ColorCase{"Command8(2)", 2},
                                           ColorCase{"Command9(0)", 3}, ColorCase{"Command9(1)", 3}),
                         [](const ::testing::TestParamInfo<ColorCase> &info) { return alnum(info.param.button); });

TEST_F(OptionsDialogTest, CustomColoursCarryOverFromOnePickToTheNext)
{
    // Slot 0 is filled in the settings before the click, and the hook copies the block as the
    // picker receives it. This is the way in, where the ColorPicker tests check the way back.
    current.customColors().setColor(0, 0x00ABCDEF);
    CustomColors seen;
    pickers.onChooseColor = [&seen](CustomColors &block) { seen = block; };
    click(child<ColorButton>(dialog, QStringLiteral("Command9(0)")));
    EXPECT_EQ(seen.color(0), 0x00ABCDEFu);
}

// Pairs a Command8 index with the getter of the digit colour it controls. The member pointer lets
// one test body read three different colours.
struct PreviewCase
{
    const char *name;
    int button;
    quint32 (SegmentDigit::*color)() const;
};

void PrintTo(const PreviewCase &c, std::ostream *os)
{
    *os << c.name;
}

class PreviewColors : public OptionsDialogTest, public ::testing::WithParamInterface<PreviewCase>
{
};

TEST_P(PreviewColors, FollowTheirButtonAtOnce)
{
    child<QPushButton>(dialog, QStringLiteral("Option1(2)"))->setChecked(true);
    pickers.colorAnswer = 0x00102030;
    pickers.colorResult = 1;
    click(indexedChild<ColorButton>(dialog, u"Command8", GetParam().button));
    // The outer parentheses are needed because a call binds tighter than ->*; the getter has to be
    // joined to the digit before it is called.
    EXPECT_EQ((child<SegmentDigit>(dialog, QStringLiteral("M_Degit1"))->*GetParam().color)(), 0x00102030u);
}

INSTANTIATE_TEST_SUITE_P(Cases, PreviewColors,
                         ::testing::Values(PreviewCase{"Background", 0, &SegmentDigit::backColor},
                                           PreviewCase{"Unlit", 1, &SegmentDigit::unlitColor},
                                           PreviewCase{"Lit", 2, &SegmentDigit::litColor}),
                         [](const ::testing::TestParamInfo<PreviewCase> &info) { return std::string(info.param.name); });

TEST_F(OptionsDialogTest, PreviewFollowsAColourSetByCodeToo)
{
    // No picker takes part here, so the preview must follow the button's colour itself and not the
    // end of a pick.
    child<ColorButton>(dialog, QStringLiteral("Command8(2)"))->setBackColor(0x000000FF);
    EXPECT_EQ(child<SegmentDigit>(dialog, QStringLiteral("M_Degit1"))->litColor(), 0x000000FFu);
}

TEST_F(OptionsDialogTest, ConfirmedDateBecomesTheFixedDate)
{
    // Ticked first because Frame10 and Frame7 are unusable until the preview is switched on.
    child<QCheckBox>(dialog, QStringLiteral("chkUseSeiriPrev"))->setChecked(true);
    child<QPushButton>(dialog, QStringLiteral("Option1(5)"))->setChecked(true);
    pickers.dateAnswer = SystemTime::fromDate(QDate(2024, 3, 5));
    pickers.dateResult = 1;
    click(control<QAbstractButton>(QStringLiteral("Command7")));
    ASSERT_EQ(pickers.datesAsked.size(), 1);
    // One sum covers three fields: the picker must be asked with an empty date, not with the one
    // on the label.
    EXPECT_EQ(pickers.datesAsked.first().wYear + pickers.datesAsked.first().wMonth
                  + pickers.datesAsked.first().wDay,
              0);
    // Month and day are padded to two digits, so 5 March 2024 reads 2024/03/05.
    EXPECT_EQ(child<QLabel>(dialog, QStringLiteral("Label10"))->text(), QStringLiteral("2024/03/05"));
}

TEST_F(OptionsDialogTest, CancelledDatePickerKeepsTheFixedDate)
{
    child<QCheckBox>(dialog, QStringLiteral("chkUseSeiriPrev"))->setChecked(true);
    child<QPushButton>(dialog, QStringLiteral("Option1(5)"))->setChecked(true);
    // Taken from the label just before the click, so the check does not depend on the clock or on
    // how the starting date is chosen.
    const QString today = child<QLabel>(dialog, QStringLiteral("Label10"))->text();
    click(control<QAbstractButton>(QStringLiteral("Command7")));
    EXPECT_EQ(child<QLabel>(dialog, QStringLiteral("Label10"))->text(), today);
}

TEST_F(OptionsDialogTest, ClearButtonEmptiesThePluginPathAndWhatItShowed)
{
    child<QCheckBox>(dialog, QStringLiteral("chkUseSeiriPrev"))->setChecked(true);
    child<QPushButton>(dialog, QStringLiteral("Option1(5)"))->setChecked(true);
    child<QLineEdit>(dialog, QStringLiteral("txtSeiriPlgDir"))->setText(QStringLiteral("/plugins/a.4SP"));
    // The list and the remarks are filled by hand, which gives the button something to clear
    // without loading a plug-in.
    child<QListWidget>(dialog, QStringLiteral("List1"))->addItem(QStringLiteral("日付の印字 ---> 可能"));
    child<QPlainTextEdit>(dialog, QStringLiteral("txtPlginComment"))->setPlainText(QStringLiteral("特記事項"));
    click(control<QAbstractButton>(QStringLiteral("Command11")));
    EXPECT_TRUE(child<QLineEdit>(dialog, QStringLiteral("txtSeiriPlgDir"))->text().isEmpty());
    EXPECT_EQ(child<QListWidget>(dialog, QStringLiteral("List1"))->count(), 0);
    EXPECT_TRUE(child<QPlainTextEdit>(dialog, QStringLiteral("txtPlginComment"))->toPlainText().isEmpty());
    // Clearing the plug-in must not switch the preview off.
    EXPECT_TRUE(child<QCheckBox>(dialog, QStringLiteral("chkUseSeiriPrev"))->isChecked());
}

} // namespace

#include "options_dialog_pickers_test.moc"
