/*
 * Checks plain rules of the console and the main window: which paths count as files, which code a
 * picture load reports, which text a code becomes and how the version text is laid out. The file
 * tests work on real files made in the fixture's directory, while the text tests need only their
 * arguments. The codes 53, 75 and 481 that the load reports are also rows of the error text table,
 * so a change to one of them concerns both.
 */
#include "console/version_text.h"
#include "main_window/backlight_error_text.h"
#include "main_window/file_exists.h"
#include "main_window/panel_picture_file.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "support/file_fixture.h"

#include <gtest/gtest.h>

namespace {

class ConsoleFiles : public FileFixture
{
protected:
    // Saves a 12 by 8 picture and returns its path. The load test compares that size, so both must
    // change together.
    QString picture(const QString &name, const char *format)
    {
        QImage image(12, 8, QImage::Format_RGB32);
        image.fill(Qt::blue);
        const QString path = m_dir.filePath(name);
        EXPECT_TRUE(image.save(path, format));
        return path;
    }
};

TEST_F(ConsoleFiles, FileExistsOnlyForAnOrdinaryFileNamedExactly)
{
    const QString plain = writeFile(QStringLiteral("panel.bmp"), "x");
    EXPECT_TRUE(fileExists(plain));
    EXPECT_FALSE(fileExists(QString()));
    EXPECT_FALSE(fileExists(m_dir.filePath(QStringLiteral("other.bmp"))));
    EXPECT_FALSE(fileExists(m_dir.path()));
    // Both patterns would match panel.bmp, which is there, so the answer no shows that the path is
    // taken literally.
    EXPECT_FALSE(fileExists(m_dir.filePath(QStringLiteral("*.bmp"))));
    EXPECT_FALSE(fileExists(m_dir.filePath(QStringLiteral("panel.bm?"))));
    // A name that starts with a dot is refused even though the file has just been written.
    EXPECT_FALSE(fileExists(writeFile(QStringLiteral(".hidden.bmp"), "x")));
}

TEST_F(ConsoleFiles, PanelPictureLoadGivesTheBacklightCodes)
{
    for (const char *format : {"BMP", "PNG", "JPEG"}) {
        // The format's name doubles as the suffix, so each round writes and loads a file of its
        // own.
        const PanelPictureLoad loaded =
            loadPanelPictureFile(picture(u"panel." + QString::fromLatin1(format), format));
        EXPECT_EQ(loaded.errorCode, 0) << format;
        EXPECT_EQ(loaded.picture.size(), QSize(12, 8)) << format;
    }
    // Content that is no picture and an empty file share one code; a missing file and a directory
    // each have another.
    EXPECT_EQ(loadPanelPictureFile(writeFile(QStringLiteral("notes.gif"), "GIF but not really")).errorCode, 481);
    EXPECT_EQ(loadPanelPictureFile(writeFile(QStringLiteral("empty.bmp"), QByteArray())).errorCode, 481);
    EXPECT_EQ(loadPanelPictureFile(m_dir.filePath(QStringLiteral("gone.bmp"))).errorCode, 53);
    EXPECT_EQ(loadPanelPictureFile(m_dir.path()).errorCode, 75);
}

struct ErrorTextCase
{
    // Becomes the end of the test's name, so it must be unique and hold only letters, digits and
    // underscores.
    const char *name;
    int code;
    const char16_t *explanation;
};

class BacklightErrorText : public ::testing::TestWithParam<ErrorTextCase>
{
};

TEST_P(BacklightErrorText, HasTheCodeAndItsExplanation)
{
    const ErrorTextCase &row = GetParam();
    // The explanation follows the digits directly, so the wide space between them belongs to each
    // explanation. Code 5 has none, and its text ends at the digit.
    EXPECT_EQ(backlightErrorText(row.code), u"エラーです。\r\n\r\nエラーコード：" + QString::number(row.code)
                                                + QString::fromUtf16(row.explanation));
}

constexpr const char16_t *Internal =
    u"　内部的なエラーです。ソラミネ舎へ報告してください。エラー場所：frmCtl.Option4_Click()";
constexpr const char16_t *NotFound = u"　画像ファイルが見つからないか、指定している場所が不正です。";
constexpr const char16_t *Device = u"　デバイスエラーもしくは準備が出来ていません。";

INSTANTIATE_TEST_SUITE_P(
    Codes, BacklightErrorText,
    ::testing::Values(ErrorTextCase{"OutOfMemory", 7, Internal},
                      ErrorTextCase{"OutOfStack", 28, Internal},
                      ErrorTextCase{"Internal", 51, Internal},
                      ErrorTextCase{"FileNotFound", 53, NotFound},
                      ErrorTextCase{"FileAccess", 75, NotFound},
                      ErrorTextCase{"PathNotFound", 76, NotFound},
                      ErrorTextCase{"DeviceIo", 57, Device},
                      ErrorTextCase{"DeviceUnavailable", 68, Device},
                      ErrorTextCase{"NotAPicture", 481,
                                    u"　指定した画像の内容が不正です。この部分では扱えません。"},
                      ErrorTextCase{"OtherCodesExplainNothing", 5, u""}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(VersionText, EndsEveryLineWithCrLfAndSetsTheCreditsApart)
{
    const QString text = versionText(QStringLiteral("unario"), QStringLiteral("0.1.0"));
    EXPECT_TRUE(text.startsWith(QStringLiteral("型番：unario\r\nバージョン：0.1.0\r\n\r\n")));
    // The credits begin behind the first blank line, four characters after its start. Two lines
    // that each end in CR LF split into three pieces, the last of them empty.
    const QStringList credits = text.mid(text.indexOf(u"\r\n\r\n") + 4).split(QStringLiteral("\r\n"));
    ASSERT_EQ(credits.size(), 3);
    EXPECT_FALSE(credits[0].isEmpty());
    EXPECT_FALSE(credits[1].isEmpty());
    EXPECT_TRUE(credits[2].isEmpty());
    // Finds a line feed that follows anything but a carriage return.
    EXPECT_FALSE(text.contains(QRegularExpression(QStringLiteral("[^\r]\n"))));
}

} // namespace
