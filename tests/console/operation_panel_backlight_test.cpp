/*
 * Checks which picture the panel window shows for each of three backlight states, and which colour
 * its ticket number labels take. A table row becomes settings in which the three states share one
 * assignment, one choice and one kind of file; the states are then applied in turn to a panel that
 * first gets a marker picture. A refused file must leave that marker in place, and the label
 * colours must change whatever happened to the picture. Two plain tests follow, one for the full
 * error text and one for the buttons that select a state.
 */
#include "tests/console/operation_panel_fixture.h"

#include "support/panel_window_probe.h"

namespace {

// Hidden and Wildcard both put a readable picture on disk, so only the form of the path can make
// the panel refuse it. Text exists but does not decode, while Missing is a path where nothing was
// written.
enum class UserFile { None, Missing, Picture, Text, Hidden, Wildcard };
// Before means the picture set just ahead of the call is still there, so nothing was loaded and no
// built-in picture replaced it.
enum class Shown { BuiltIn, Before, File };

struct BacklightCase
{
    const char *name;
    bool individual;  // "個別に設定する"
    bool userPanel;   // the state's "ユーザーパネル"
    UserFile file;
    Shown shown;
    int errorCode;    // 0: no error box
};

class Backlight : public OperationPanelTest, public ::testing::WithParamInterface<BacklightCase>
{
protected:
    // Writes the file for one state where the kind needs one, and returns the path to put in the
    // settings. The files must exist before applyBacklight runs, so it is called while the
    // settings are being filled.
    QString userFile(UserFile kind, int state)
    {
        const QString name = u"panel" + QString::number(state);
        switch (kind) {
        case UserFile::None:
            return QString();
        case UserFile::Missing:
            return m_dir.filePath(name + u".bmp");
        case UserFile::Picture: {
            QImage picture(40, 30, QImage::Format_RGB32);
            // Blue carries the state, 30 for state 0 up to 32 for state 2, so a picture loaded for
            // the wrong state fails the colour check. BMP keeps the exact values.
            picture.fill(QColor(10, 20, 30 + state));
            const QString path = m_dir.filePath(name + u".bmp");
            EXPECT_TRUE(picture.save(path));
            return path;
        }
        case UserFile::Text:
            return touch(name + u".bmp", "not a picture\r\n");
        case UserFile::Hidden: {
            QImage picture(40, 30, QImage::Format_RGB32);
            picture.fill(Qt::red);
            // The leading dot is what hides a file on Unix-like systems; the image itself is
            // valid.
            const QString path = m_dir.filePath(u'.' + name + u".bmp");
            EXPECT_TRUE(picture.save(path, "BMP"));
            return path;
        }
        case UserFile::Wildcard:
            // The real panel0.bmp is written first so that the returned pattern panel0.bm? has a
            // file to match. Without it the row would only repeat the Missing case.
            userFile(UserFile::Picture, state);
            return m_dir.filePath(u"panel" + QString::number(state) + u".bm?");
        }
        return QString();
    }
};

TEST_P(Backlight, ChoosesThePictureAndAlwaysColoursTheLabels)
{
    const BacklightCase &row = GetParam();
    // Red is in the low byte and blue in the third: 0x0080C0FF is red 255, green 192, blue 128.
    // The three values differ so that a mixed-up state shows.
    const std::array<quint32, 3> colours{0x00FFFFFF, 0x00C0FFC0, 0x0080C0FF};
    changeSettings([&](ProgramSettings &given) {
        given.ticketNumbers.colors = colours;
        ProgramSettings::PanelPictures &pictures = given.panelPictures;
        for (int state = 0; state < 3; ++state) {
            pictures.paths.at(static_cast<size_t>(state)) = userFile(row.file, state);
            pictures.choices.at(static_cast<size_t>(state)) =
                row.userPanel ? ProgramSettings::PictureChoice::User : ProgramSettings::PictureChoice::BuiltIn;
        }
        pictures.assignment = row.individual ? ProgramSettings::PictureAssignment::PerState
                                             : ProgramSettings::PictureAssignment::BuiltInForAll;
    });

    // State 0 comes last, so each call asks for a different state from the one before it, and a
    // return to 0 is covered as well.
    for (int state : {1, 2, 0}) {
        const QPixmap before(8, 8);
        panelWindow.setPicture(before);
        messages.calls.clear();
        operationPanel.applyBacklight(state);

        switch (row.shown) {
        case Shown::BuiltIn:
            // Equal cache keys mean the very same pixmap data, not just an equal-looking picture.
            // This also lets the marker stay unpainted, as its pixels are never read.
            EXPECT_EQ(panelWindow.picture().cacheKey(), panelWindow.builtInPicture(state).cacheKey()) << state;
            break;
        case Shown::Before:
            EXPECT_EQ(panelWindow.picture().cacheKey(), before.cacheKey()) << state;
            break;
        case Shown::File:
            EXPECT_EQ(panelWindow.picture().size(), QSize(40, 30)) << state;
            EXPECT_EQ(panelWindow.picture().toImage().pixelColor(5, 5), QColor(10, 20, 30 + state));
            break;
        }
        if (row.errorCode == 0) {
            // Hidden, missing and wildcard paths are passed over silently; only a file that is
            // found but cannot be read as a picture raises a box.
            EXPECT_TRUE(messages.calls.isEmpty()) << messages.prompts().join(u'|').toStdString();
        } else {
            // Must stop the test on failure, because first() on an empty list is invalid.
            ASSERT_EQ(messages.calls.size(), 1);
            // The colon before and the wide space after pin the whole number, so 4810 would not
            // pass for 481.
            EXPECT_TRUE(messages.calls.first().prompt.contains(
                u"エラーコード：" + QString::number(row.errorCode) + u'　'));
            EXPECT_EQ(messages.calls.first().icon, QMessageBox::Critical);
            EXPECT_EQ(messages.calls.first().title, QStringLiteral("エラー"));
        }
        for (int position : {1, 60})
            EXPECT_EQ(PanelWindowProbe(panelWindow).ticketNumberLabel(position)->palette().color(QPalette::WindowText),
                      QColor::fromRgb(qRgb(colours.at(static_cast<size_t>(state)) & 0xFF,
                                           (colours.at(static_cast<size_t>(state)) >> 8) & 0xFF,
                                           colours.at(static_cast<size_t>(state)) >> 16)))
                << state << " " << position;
    }
}

// The first row has user pictures ready but the common assignment wins; the second has separate
// assignment but the built-in choice wins. Both must hold before a path is looked at.
INSTANTIATE_TEST_SUITE_P(
    States, Backlight,
    ::testing::Values(
        BacklightCase{"AutomaticIgnoresUserPictures", false, true, UserFile::Picture, Shown::BuiltIn, 0},
        BacklightCase{"IndividualButBuiltIn", true, false, UserFile::Picture, Shown::BuiltIn, 0},
        BacklightCase{"UserPictureIsShown", true, true, UserFile::Picture, Shown::File, 0},
        BacklightCase{"EmptyPathKeepsThePicture", true, true, UserFile::None, Shown::Before, 0},
        BacklightCase{"MissingFileKeepsThePicture", true, true, UserFile::Missing, Shown::Before, 0},
        BacklightCase{"HiddenFileDoesNotCount", true, true, UserFile::Hidden, Shown::Before, 0},
        BacklightCase{"WildcardsDoNotCount", true, true, UserFile::Wildcard, Shown::Before, 0},
        BacklightCase{"TextFileIsReported", true, true, UserFile::Text, Shown::Before, 481}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(OperationPanelTest, TextFileAsPanelGivesTheFullMessage)
{
    const QString textFile = touch(QStringLiteral("panel.jpg"), "text");
    changeSettings([&](ProgramSettings &given) {
        given.panelPictures.assignment = ProgramSettings::PictureAssignment::PerState;
        given.panelPictures.choices.at(1) = ProgramSettings::PictureChoice::User;
        given.panelPictures.paths.at(1) = textFile;
    });
    operationPanel.applyBacklight(1);
    // Comparing the whole list also proves that just one box appeared.
    EXPECT_EQ(messages.prompts(),
              QStringList{QStringLiteral("エラーです。\r\n\r\nエラーコード：481"
                                         "　指定した画像の内容が不正です。この部分では扱えません。")});
}

TEST_F(OperationPanelTest, BacklightButtonsSelectTheirState)
{
    changeSettings([](ProgramSettings &given) {
        // Low byte red again: 0x000000FF must come out as pure red and 0x00FF0000 as pure blue, so
        // swapped channels would exchange the two.
        given.ticketNumbers.colors.at(1) = 0x000000FF;
        given.ticketNumbers.colors.at(2) = 0x00FF0000;
    });
    EXPECT_EQ(operationPanel.backlightState(), 0);
    auto *on1 = control<QPushButton>(QStringLiteral("Option4(1)"));
    auto *on2 = control<QPushButton>(QStringLiteral("Option4(2)"));
    EXPECT_EQ(on1->palette().color(QPalette::ButtonText), QColor(255, 0, 0));
    EXPECT_EQ(on2->palette().color(QPalette::ButtonText), QColor(0, 0, 255));
    on1->click();
    EXPECT_EQ(operationPanel.backlightState(), 1);
    EXPECT_EQ(PanelWindowProbe(panelWindow).ticketNumberLabel(7)->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    on2->click();
    // Clicking the second button has to release the first, as the states exclude one another.
    EXPECT_FALSE(on1->isChecked());
    EXPECT_EQ(operationPanel.backlightState(), 2);
    EXPECT_EQ(PanelWindowProbe(panelWindow).ticketNumberLabel(7)->palette().color(QPalette::WindowText), QColor(0, 0, 255));
}

} // namespace
