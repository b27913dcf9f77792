/*
 * Runs the built command-line tool as a separate process to check which shared libraries it loads
 * and how it finds its helper programs. The first suite runs its commands with the dynamic
 * linker's tracing on, collects library paths from standard error and compares their file names
 * with the refused ones. The second copies the tool into a temporary bin folder, with or without
 * links to its helpers, and checks output, exit codes and error text. Tool, helper and sample
 * paths come in as compile-time macros.
 */
#include "tests/gtfs/gtfs_test_feed.h"
#include "settings_file/settings_file_codec.h"
#include "support/file_fixture.h"
#include "support/tool_run.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSet>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Libraries no file subcommand may load, and the drawing library those that draw nothing need
// neither.
const QStringList GuiLibraries = {u"libQt6Widgets.so"_s, u"libSDL2"_s, u"libfluidsynth.so"_s,
                                  u"libespeak-ng.so"_s};
const QString DrawingLibrary = u"libQt6Gui.so"_s;

QString sample(const QString &name)
{
    // The macro is a string literal that the compiler joins to the slash, so QStringLiteral sees
    // one constant.
    return QStringLiteral(UNARIO_SAMPLES_DIR "/") + name;
}

struct LoadCase
{
    const char *name;
    QStringList arguments; // "FEED" and "IN4" stand for files the test writes
    // True where the command may load the drawing library; the widget, sound and speech libraries
    // stay refused even then.
    bool drawsGlyphs;
};

// GoogleTest finds this overload by the argument's namespace and prints the row's name in its
// messages instead of the struct's bytes.
void PrintTo(const LoadCase &row, std::ostream *os)
{
    *os << row.name;
}

class FileSubcommandLibraries : public FileFixture, public ::testing::WithParamInterface<LoadCase>
{
protected:
    // What the dynamic linker initialised for one run of the tool, helpers included.
    QSet<QString> loadedLibraries(const QStringList &arguments, QByteArray *output)
    {
        QProcess process;
        // setProcessEnvironment replaces the whole environment, so the current one is copied first
        // and only LD_DEBUG is changed.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // With this value glibc's dynamic linker traces its library search and initialiser calls
        // on standard error. Child processes inherit the variable by default.
        environment.insert(u"LD_DEBUG"_s, u"libs"_s);
        process.setProcessEnvironment(environment);
        process.start(QStringLiteral(UNARIO_TOOL_PATH), arguments);
        EXPECT_TRUE(process.waitForFinished(30000));
        // The message is evaluated only when the check fails, so after a success standard error is
        // still unread for the loop below. right(2000) keeps just the end of a long trace.
        EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().right(2000).toStdString();
        *output = process.readAllStandardOutput();
        QSet<QString> loaded;
        const QByteArray marker = "calling init: ";
        for (const QByteArray &line : process.readAllStandardError().split('\n')) {
            // From a line such as "1234: calling init: /lib/libfoo.so.1" the part after the marker
            // is kept, trimmed: /lib/libfoo.so.1. Lines without the marker are passed over, and
            // the set merges a library reported more than once.
            const qsizetype at = line.indexOf(marker);
            if (at >= 0)
                loaded.insert(QString::fromLocal8Bit(line.mid(at + marker.size())).trimmed());
        }
        return loaded;
    }

    // The list is taken by value, so filling in the placeholders leaves the shared test parameter
    // as it was.
    QStringList filledIn(QStringList arguments)
    {
        for (QString &argument : arguments) {
            if (argument == u"FEED") {
                argument = m_dir.filePath(u"feed"_s);
                EXPECT_TRUE(GtfsTestFeed::small(GtfsTestFeed::Translations::Current).writeFolder(argument));
            } else if (argument == u"IN4") {
                argument = writeFile(u"a.in4"_s, SettingsFileCodec()
                                                     .encode(SettingsRecords{},
                                                             SettingsFileCodec::Unencodable::Refuse)
                                                     .bytes);
            }
        }
        return arguments;
    }
};

TEST_P(FileSubcommandLibraries, LoadNoWidgetsSoundOrSpeech)
{
    QByteArray output;
    const QSet<QString> loaded = loadedLibraries(filledIn(GetParam().arguments), &output);
    EXPECT_FALSE(output.isEmpty());
    // An empty set would let the loop below pass without comparing anything, for example where the
    // linker ignores LD_DEBUG.
    ASSERT_FALSE(loaded.isEmpty()) << "the dynamic linker reported nothing";
    QStringList refused = GuiLibraries;
    if (!GetParam().drawsGlyphs)
        refused.append(DrawingLibrary);
    // Only the start of the file name is compared, since a version may follow:
    // /usr/lib/libSDL2-2.0.so.0 is cut to libSDL2-2.0.so.0, which starts with libSDL2 and fails
    // the test.
    for (const QString &library : loaded) {
        for (const QString &name : std::as_const(refused))
            EXPECT_FALSE(QFileInfo(library).fileName().startsWith(name)) << library.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Subcommands, FileSubcommandLibraries,
    ::testing::Values(
        LoadCase{"Hy3ToCsv", {u"hy3"_s, u"to-csv"_s, sample(u"12.hy3"_s)}, false},
        LoadCase{"AnnounceToJson", {u"announce"_s, u"to-json"_s, sample(u"12tp.csv"_s)}, false},
        LoadCase{"SettingsToJson", {u"settings"_s, u"to-json"_s, u"IN4"_s}, false},
        LoadCase{"GtfsList", {u"gtfs"_s, u"list"_s, u"FEED"_s}, false},
        LoadCase{"DigitText", {u"digit"_s, u"1230"_s, u"--text"_s}, true},
        LoadCase{"StripAscii", {u"strip"_s, u"駅前"_s, u"--ascii"_s}, true}),
    [](const auto &info) { return std::string(info.param.name); });

// unario-tool copied into a folder of its own, as an installation places it.
class InstalledTool : public FileFixture
{
protected:
    QString installTool()
    {
        // QFile::copy creates no folders, so bin has to exist first. The checks are EXPECT because
        // ASSERT cannot be used in a function that returns a value.
        EXPECT_TRUE(QDir(m_dir.path()).mkpath(u"bin"_s));
        const QString tool = m_dir.filePath(u"bin/unario-tool"_s);
        EXPECT_TRUE(QFile::copy(QStringLiteral(UNARIO_TOOL_PATH), tool));
        return tool;
    }

    void installHelpers()
    {
        // The macro is a path relative to bin, where installTool puts the executable.
        const QString folder = m_dir.filePath(QStringLiteral("bin/" UNARIO_HELPERS_FROM_EXECUTABLE));
        EXPECT_TRUE(QDir().mkpath(folder));
        for (const QString &helper : {QStringLiteral(UNARIO_DRAWING_HELPER_PATH),
                                     QStringLiteral(UNARIO_SIMULATOR_HELPER_PATH),
                                     QStringLiteral(UNARIO_VOICE_HELPER_PATH)})
            EXPECT_TRUE(QFile::link(helper, folder + u'/' + QFileInfo(helper).fileName()));
    }

    static ToolRun run(const QString &tool, const QStringList &arguments)
    {
        QProcess process;
        process.start(tool, arguments);
        EXPECT_TRUE(process.waitForFinished(30000));
        return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
    }
};

TEST_F(InstalledTool, RunsItsHelpersFromTheFolderOfHelperPrograms)
{
    const QString tool = installTool();
    installHelpers();
    const QStringList digit = {u"digit"_s, u"1230"_s, u"--text"_s};
    const ToolRun drawn = run(tool, digit);
    EXPECT_EQ(drawn.exitCode, 0) << drawn.standardError.toStdString();
    // The tool in its build location must print the same; the next check keeps two empty outputs
    // from passing as equal.
    EXPECT_EQ(drawn.standardOutput, runUnarioTool(digit).standardOutput);
    EXPECT_FALSE(drawn.standardOutput.isEmpty());

    // The helper's refusal and exit code are the tool's.
    const ToolRun unspoken = run(tool, {u"say"_s});
    EXPECT_EQ(unspoken.exitCode, 2);
    EXPECT_EQ(unspoken.standardError,
              "error: say needs TEXT; usage: unario-tool say TEXT [--readings FILE] [--route-file FILE.hy3]"
              " [--english TEXT] [-o FILE.wav]\n");
    EXPECT_TRUE(unspoken.standardOutput.isEmpty());
}

TEST_F(InstalledTool, WithoutItsHelperSaysSoInOneErrorLine)
{
    // installHelpers is not called, so the copied tool has no helper folder to find.
    const QString tool = installTool();
    const QStringList missing[] = {
        {u"digit"_s, u"8"_s, u"--text"_s},
        {u"cells"_s, u"--fare-folder"_s, QStringLiteral(UNARIO_SAMPLES_DIR), u"--route"_s, u"12"_s,
         u"--section"_s, u"1"_s},
    };
    for (const QStringList &arguments : missing) {
        const ToolRun result = run(tool, arguments);
        EXPECT_EQ(result.exitCode, 2);
        EXPECT_TRUE(result.standardOutput.isEmpty());
        EXPECT_TRUE(result.standardError.startsWith("error: the helper program unario-tool-"))
            << result.standardError.toStdString();
        EXPECT_EQ(result.standardError.count('\n'), 1) << result.standardError.toStdString();
    }
    // The file subcommands need no helper.
    const ToolRun converted = run(tool, {u"hy3"_s, u"to-csv"_s, sample(u"12.hy3"_s)});
    EXPECT_EQ(converted.exitCode, 0) << converted.standardError.toStdString();
    EXPECT_TRUE(converted.standardOutput.startsWith("stop,name,ticket,f1,"));
}

} // namespace
