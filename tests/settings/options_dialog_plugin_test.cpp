/*
 * Loads ticket plug-ins through the options dialog and checks the page's widgets against the
 * current settings. Set-up writes one valid and one invalid file to a temporary folder, switches
 * the preview on and replaces the error box with a recorder. A pick then runs from the fake file
 * picker through loading to the path, property lines and remarks on the page, and to the companies
 * and preview size in the settings. Those two sides are not cleared together, and several tests
 * pin down which part stays.
 */
#include "tests/resource_library/ticket_plugin_fixture.h"
#include "tests/settings/options_dialog_fixture.h"

#include <QListWidget>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTemporaryDir>

namespace {

class OptionsDialogPluginTest : public OptionsDialogTest
{
protected:
    void SetUp() override
    {
        OptionsDialogTest::SetUp();
        // Collects each message as "title|text" instead of opening a box, which would wait for a
        // user. Tests can then compare title and text at once.
        dialog.setErrorBox([this](QWidget *owner, const QString &text, const QString &title) {
            errors << title + u'|' + text;
            EXPECT_EQ(owner, &dialog);
        });
        click(control<QAbstractButton>(u"chkUseSeiriPrev"_qs));
        valid = writePluginFile(dir.filePath(u"整理券.4SP"_qs), pluginJson(validPluginObject()));
        // Readable JSON that lacks the rest of a plug-in, so rejecting it takes a check of the
        // content and not just of the syntax.
        invalid = writePluginFile(dir.filePath(u"壊れた.4SP"_qs), "{\"version\": 1}");
    }

    // An empty answer stands for a cancelled picker. The answer must be set before the click,
    // which asks for it at once.
    void pick(const QString &answer)
    {
        pickers.fileAnswer = answer;
        control<QPushButton>(u"Command1"_qs)->click();
    }

    QStringList propertyLines() const
    {
        QStringList lines;
        const auto *list = control<QListWidget>(u"List1"_qs);
        for (int i = 0; i < list->count(); ++i)
            lines << list->item(i)->text();
        return lines;
    }

    QString path() const { return control<QLineEdit>(u"txtSeiriPlgDir"_qs)->text(); }
    QString remarks() const { return control<QPlainTextEdit>(u"txtPlginComment"_qs)->toPlainText(); }

    QTemporaryDir dir;
    QString valid;
    QString invalid;
    QStringList errors;
};

TEST_F(OptionsDialogPluginTest, ChoosingAPluginShowsItsPropertiesRemarksAndCompanies)
{
    // The spy has to exist before the pick, because it records only signals sent after its
    // creation.
    QSignalSpy changed(&current, &CurrentSettings::ticketPluginChanged);
    pick(valid);
    ASSERT_EQ(pickers.fileCalls.size(), 1);
    EXPECT_EQ(pickers.fileCalls.front().owner, &dialog);
    EXPECT_EQ(pickers.fileCalls.front().flags, 0);
    // The literal's length is known at compile time, so its embedded NULs stay in the string and
    // are compared too.
    EXPECT_EQ(pickers.fileCalls.front().filter, u"整理券プラグイン(*.4SP)\0*.4SP\0\0"_qs);
    EXPECT_EQ(pickers.fileCalls.front().initialName, QString());
    EXPECT_EQ(pickers.fileCalls.front().title, u"プラグインの選択"_qs);
    EXPECT_EQ(path(), valid);
    EXPECT_EQ(propertyLines().size(), 10);
    EXPECT_EQ(propertyLines().at(7), u"設定可能な系統範囲 ---> 1 ～ 999"_qs);
    EXPECT_EQ(remarks(), u"試験用"_qs);
    EXPECT_EQ(current.ticketCompanies(), QStringList({u"甲交通"_qs, u"乙バス"_qs}));
    EXPECT_EQ(current.ticketPreviewSize(), QSize(120, 80));
    // A lower bound, as one load may announce more than one change.
    EXPECT_GE(changed.size(), 1);
    EXPECT_TRUE(errors.isEmpty());
}

TEST_F(OptionsDialogPluginTest, CancellingThePickerChangesNothing)
{
    pick(valid);
    pick(QString());
    EXPECT_EQ(path(), valid);
    EXPECT_EQ(propertyLines().size(), 10);
    EXPECT_EQ(remarks(), u"試験用"_qs);
    EXPECT_EQ(current.ticketCompanies().size(), 2);
    EXPECT_TRUE(errors.isEmpty());
}

TEST_F(OptionsDialogPluginTest, AnInvalidFileAfterAValidOneKeepsThePageAndEmptiesTheCompanies)
{
    pick(valid);
    const QStringList lines = propertyLines();
    pick(invalid);
    // A rejected file is reported once and leaves the page as the valid one filled it. The
    // companies are emptied all the same, unlike after a cancel, which keeps both.
    EXPECT_EQ(errors, QStringList{u"プラグインロードエラー|指定したファイルはプラグインでないか、内容が不正です"_qs});
    EXPECT_EQ(path(), valid);
    EXPECT_EQ(propertyLines(), lines);
    EXPECT_EQ(remarks(), u"試験用"_qs);
    EXPECT_TRUE(current.ticketCompanies().isEmpty());
    EXPECT_EQ(current.ticketPreviewSize(), QSize(120, 80));
}

TEST_F(OptionsDialogPluginTest, UncheckingThePreviewHidesTheFramesAndKeepsThePlugin)
{
    pick(valid);
    auto *check = control<QAbstractButton>(u"chkUseSeiriPrev"_qs);
    click(check);
    // isHidden() reads the frame's own flag, so the answer does not depend on which page is in
    // front, as isVisible() would.
    EXPECT_TRUE(control<QGroupBox>(u"Frame10"_qs)->isHidden());
    EXPECT_FALSE(control<QGroupBox>(u"Frame7"_qs)->isEnabled());
    EXPECT_FALSE(current.ticketPreviewUsed());
    click(check);
    EXPECT_FALSE(control<QGroupBox>(u"Frame10"_qs)->isHidden());
    EXPECT_TRUE(current.ticketPreviewUsed());
    EXPECT_EQ(current.ticketPluginPath(), valid);
    EXPECT_EQ(propertyLines().size(), 10);
    // Still two companies: switching the preview back on must not add the plug-in's companies a
    // second time.
    EXPECT_EQ(current.ticketCompanies().size(), 2);
}

TEST_F(OptionsDialogPluginTest, TheClearButtonEmptiesPathAndListsButKeepsCompaniesAndSize)
{
    pick(valid);
    auto *clear = control<QPushButton>(u"Command11"_qs);
    EXPECT_TRUE(clear->text().isEmpty());
    EXPECT_FALSE(clear->icon().isNull());
    clear->click();
    EXPECT_TRUE(path().isEmpty());
    EXPECT_TRUE(propertyLines().isEmpty());
    EXPECT_TRUE(remarks().isEmpty());
    // The button empties what the page shows, while the companies and the size from the last load
    // stay in the settings.
    EXPECT_EQ(current.ticketCompanies().size(), 2);
    EXPECT_EQ(current.ticketPreviewSize(), QSize(120, 80));
    EXPECT_TRUE(current.ticketPreviewUsed());
}

TEST_F(OptionsDialogPluginTest, ShowingAPluginGivesFalseForAnEmptyPathOrAnInvalidFile)
{
    // Called directly, showPlugin() reports failure by its return value alone. The empty error
    // list at the end shows that the message belongs to the picker's path.
    EXPECT_FALSE(dialog.showPlugin(QString()));
    EXPECT_FALSE(dialog.showPlugin(invalid));
    EXPECT_FALSE(dialog.showPlugin(dir.filePath(u"none.4SP"_qs)));
    EXPECT_TRUE(propertyLines().isEmpty());
    EXPECT_FALSE(current.ticketPreviewSize().isValid());
    EXPECT_TRUE(dialog.showPlugin(valid));
    // Shown again without the picker's clearing, the companies come once more.
    EXPECT_TRUE(dialog.showPlugin(valid));
    // Two companies from each of the two successful calls, 2 + 2 = 4, since showPlugin() appends.
    EXPECT_EQ(current.ticketCompanies().size(), 4);
    EXPECT_TRUE(errors.isEmpty());
}

TEST_F(OptionsDialogPluginTest, APluginWithoutCompaniesAddsNone)
{
    QJsonObject plugin = validPluginObject();
    // toObject() gives a copy, so the changed info has to be inserted back into the plug-in. With
    // both values at 0 the list shrinks from ten lines to six and ends with the company line.
    QJsonObject info = plugin[u"info"_qs].toObject();
    info.insert(u"CorpCount"_qs, 0);
    info.insert(u"CanPrintBarcode"_qs, 0);
    plugin.insert(u"info"_qs, info);
    pick(writePluginFile(dir.filePath(u"plain.4SP"_qs), pluginJson(plugin)));
    EXPECT_TRUE(current.ticketCompanies().isEmpty());
    EXPECT_EQ(propertyLines().size(), 6);
    EXPECT_EQ(propertyLines().back(), u"社名切り替え:---> 不可"_qs);
}

TEST_F(OptionsDialogPluginTest, TheDatePickerWritesTheFixedDate)
{
    pickers.dateResult = 1;
    pickers.dateAnswer = SystemTime::fromDate(QDate(2024, 3, 5));
    control<QPushButton>(u"Command7"_qs)->click();
    EXPECT_EQ(control<QLabel>(u"Label10"_qs)->text(), u"2024/03/05"_qs);
    pickers.dateResult = 0;
    // A different date comes with the refused result, so the unchanged label proves that the
    // answer was dropped.
    pickers.dateAnswer = SystemTime::fromDate(QDate(2025, 1, 1));
    control<QPushButton>(u"Command7"_qs)->click();
    EXPECT_EQ(control<QLabel>(u"Label10"_qs)->text(), u"2024/03/05"_qs);
}

} // namespace
