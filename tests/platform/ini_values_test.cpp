/*
 * Checks which files IniValues takes values from, and what names and texts it gives those values.
 * The first test runs read over a table of paths; each row makes its own path, reads it, then
 * compares the value and the whole of standard error. The second hands bytes straight to parse, so
 * it needs no file.
 */
#include "platform/ini_values.h"

#include "support/file_fixture.h"
#include "support/standard_error_capture.h"

#include <QCoreApplication>
#include <QDir>

#include <sys/stat.h>

namespace {

class IniValuesTest : public FileFixture
{
protected:
    // The file's values padded with a comment to exactly size bytes.
    QString writeOfSize(qint64 size)
    {
        // The closing semicolon opens the comment line that the padding fills, so the size grows
        // and the values stay the same.
        QByteArray bytes = "[Voice]\nRate=220\n;";
        // The 1 taken off leaves room for the line's end. The text before the padding is 18 bytes,
        // so a size of 100 gets 81 x's and a newline; size must be at least 19.
        bytes += QByteArray(size - bytes.size() - 1, 'x') + '\n';
        return writeFile(u"unario-voice.ini"_qs, bytes);
    }
};

TEST_F(IniValuesTest, AreReadUpToTheirBoundAndNoFurther)
{
    struct Case
    {
        const char *name;
        // A function, so that the file or FIFO is made when the loop reaches its row.
        std::function<QString()> place;
        const char *rate; // null: no values
        const char *said; // the line's reason, null for none
    };
    const Case cases[] = {
        {"at the bound", [this] { return writeOfSize(IniValues::MaxFileBytes); }, "220", nullptr},
        {"a byte past it", [this] { return writeOfSize(IniValues::MaxFileBytes + 1); }, nullptr,
         "it is larger than 64 KiB"},
        {"a FIFO",
         [this] {
             // Nobody writes to this FIFO, and a plain blocking open for reading would wait for a
             // writer, so the row also shows that read returns.
             const QString path = m_dir.filePath(u"fifo.ini"_qs);
             EXPECT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
             return path;
         },
         nullptr, "it is not a regular file"},
        {"a folder",
         [this] {
             QDir(m_dir.path()).mkdir(u"folder.ini"_qs);
             return m_dir.filePath(u"folder.ini"_qs);
         },
         nullptr, "it is not a regular file"},
        {"a device", [] { return u"/dev/zero"_qs; }, nullptr, "it is not a regular file"},
        {"missing", [this] { return m_dir.filePath(u"none.ini"_qs); }, nullptr, nullptr},
    };
    for (const Case &c : cases) {
        const QString path = c.place();
        // Begun after place(), so that the text compared below is what read itself writes.
        StandardErrorCapture standardError;
        const IniValues values = IniValues::read(path);
        EXPECT_EQ(values.value(u"Voice/Rate"_qs), c.rate ? QString::fromLatin1(c.rate) : QString()) << c.name;
        // A refused path gives one whole line with the program's name, the path and the reason; a
        // missing file gives no line, since having no settings yet is no error.
        const QByteArray expected = c.said
            ? (QCoreApplication::applicationName() + u": cannot read " + path + u": " + QString::fromLatin1(c.said)
               + u"; the defaults are used\n").toUtf8()
            : QByteArray();
        EXPECT_EQ(standardError.text(), expected) << c.name;
    }
}

TEST_F(IniValuesTest, NameTheValuesAsQSettingsDoes)
{
    // Keys under [General] are named without their group, those of other groups as group/key. The
    // space and carriage return at a line's end are dropped, while quotes keep the spaces inside
    // them.
    const IniValues values = IniValues::parse("; a comment\r\n[General]\nstyle = black \r\n"
                                              "geometry=@Rect(10 20 960 270)\n# another\n[Voice]\n"
                                              "Rate=\"  90 \"\nno equals sign\n=5\n");
    EXPECT_EQ(values.value(u"style"_qs), u"black"_qs);
    EXPECT_EQ(values.value(u"geometry"_qs), u"@Rect(10 20 960 270)"_qs);
    EXPECT_EQ(values.value(u"Voice/Rate"_qs), u"  90 "_qs);
    // The key stands under [Voice], so its bare name finds nothing.
    EXPECT_TRUE(values.value(u"Rate"_qs).isNull());
    EXPECT_TRUE(values.value(u"no equals sign"_qs).isNull());
    EXPECT_TRUE(values.value(u""_qs).isNull());
}

} // namespace
