/*
 * Holds the tool's command table, its help output and its manual pages against one another.
 * Command names come from toolSubcommands(), help text from running the tool, and the tool's pages
 * are read as groff source and cut into one section per command. The tests compare names and
 * options, measure line widths, and finally let groff and man format the pages, accepting no
 * message on standard error.
 */
#include "tools/tool_subcommands.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

#include "support/tool_run.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// What the tool dispatches, what its --help lists and what its manual page describes are the
// same commands with the same options, so none of them can be added to one alone.

namespace {

QStringList dispatchedCommands()
{
    QStringList names;
    for (const Subcommand &subcommand : toolSubcommands()) {
        // A name can be two words, subcommand and action, as in "hy3 to-csv"; the tests split it
        // at the space to build arguments. Table order is kept, because the help is compared in
        // that order.
        for (const ToolCommand &command : subcommand.commands)
            names.append(command.name.toString());
    }
    return names;
}

// The first column of a block of two-column lines after its heading, up to a blank line.
QStringList listedIn(const QString &help, const QString &heading)
{
    const QStringList lines = help.split(u'\n');
    QStringList names;
    // A missing heading gives indexOf -1, so at starts at 0 and the loop never runs. Trimming
    // removes the indentation, which would otherwise make the first column empty. Columns are
    // split at two or more spaces, so "  -o FILE  the file" yields "-o FILE" with its single space
    // intact.
    for (qsizetype at = lines.indexOf(heading) + 1; at > 0 && at < lines.size() && !lines.at(at).isEmpty(); ++at)
        names.append(lines.at(at).trimmed().section(QRegularExpression(u"  +"_s), 0, 0));
    return names;
}

// A terminal's 80 columns.
void expectNarrow(const QString &help)
{
    // This counts UTF-16 units, which equals columns for plain English text; the Japanese help is
    // measured with wide characters in its own test.
    for (const QString &line : help.split(u'\n'))
        EXPECT_LE(line.size(), 80) << line.toStdString();
}

QString manualPage(const char *path)
{
    QFile file(QString::fromUtf8(path));
    // A page that cannot be opened is reported here and then read as empty.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path;
    return QString::fromUtf8(file.readAll());
}

// A manual page in one language, with the heading of its subcommands.
struct ManualPage
{
    const char *path;
    const char *subcommandsHeading;
};

const ManualPage ToolPages[] = {{UNARIO_TOOL_MANUAL_PAGE, ".SH SUBCOMMANDS"},
                                {UNARIO_TOOL_MANUAL_PAGE_JA, ".SH サブコマンド"}};

// The ".SS" sections of the page's subcommands, by name, with their text.
QMap<QString, QString> manualSections(const ManualPage &manual)
{
    const QString page = manualPage(manual.path);
    QMap<QString, QString> sections;
    QString current;
    bool inSubcommands = false;
    for (const QString &line : page.split(u'\n')) {
        if (line.startsWith(u".SH ")) {
            inSubcommands = line == QString::fromUtf8(manual.subcommandsHeading);
            // Clearing the name stops text after the next .SH from being added to the last
            // subcommand's section.
            current.clear();
        } else if (inSubcommands && line.startsWith(u".SS ")) {
            // Drops the four characters of ".SS " and any quotes, so .SS "hy3 to-csv" becomes hy3
            // to-csv, spelled as in the command table.
            current = line.sliced(4).remove(u'"');
            // Entered at once, so that a section without text still counts as present.
            sections.insert(current, QString());
        } else if (!current.isEmpty()) {
            sections[current] += line + u'\n';
        }
    }
    return sections;
}

QStringList inOrderOfDispatch(const QMap<QString, QString> &sections, const QStringList &dispatched)
{
    QStringList names = sections.keys();
    // QMap returns its keys alphabetically, so they are put back in table order before comparing.
    // A name unknown to the table has index -1, sorts first and makes the lists differ; a missing
    // one leaves the list short. The order of sections in the page itself is not tested.
    std::sort(names.begin(), names.end(), [&](const QString &a, const QString &b) {
        return dispatched.indexOf(a) < dispatched.indexOf(b);
    });
    return names;
}

TEST(ToolManual, HelpAndManualPageNameEveryDispatchedCommand)
{
    const QStringList dispatched = dispatchedCommands();
    ASSERT_FALSE(dispatched.isEmpty());
    const ToolRun help = runUnarioTool({u"--help"_s});
    EXPECT_EQ(help.exitCode, 0);
    // Compared unsorted, so the help must list the commands in table order.
    EXPECT_EQ(listedIn(QString::fromUtf8(help.standardOutput), u"subcommands:"_s), dispatched);
    expectNarrow(QString::fromUtf8(help.standardOutput));
    for (const ManualPage &page : ToolPages)
        EXPECT_EQ(inOrderOfDispatch(manualSections(page), dispatched), dispatched) << page.path;
}

TEST(ToolManual, EveryCommandAnswersHelpAndTheManualPageNamesItsOptions)
{
    for (const QString &name : dispatchedCommands()) {
        const ToolRun help = runUnarioTool(name.split(u' ') + QStringList{u"--help"_s});
        EXPECT_EQ(help.exitCode, 0) << name.toStdString();
        EXPECT_TRUE(help.standardError.isEmpty()) << help.standardError.toStdString();
        const QString text = QString::fromUtf8(help.standardOutput);
        EXPECT_TRUE(text.startsWith(u"usage: unario-tool " + name + u' ')) << text.toStdString();
        expectNarrow(text);
        // For a two-word name the help of the subcommand alone is measured too, such as "hy3
        // --help" for "hy3 to-csv".
        if (name.contains(u' '))
            expectNarrow(QString::fromUtf8(runUnarioTool({name.section(u' ', 0, 0), u"--help"_s}).standardOutput));
        for (const QString &option : listedIn(text, u"options:"_s)) {
            // Keeps the option without its value: "--ticket-by stop|zone|stage" becomes
            // "--ticket-by". An entry like "-h, --help" becomes "-h" once the comma is gone, and
            // is skipped.
            const QString typed = option.section(u' ', 0, 0).remove(u',');
            if (typed == u"-h")
                continue;
            // Written as groff writes a minus, and not as the start of a longer name.
            const QRegularExpression inPage(QRegularExpression::escape(QString(typed).replace(u"-"_s, u"\\-"_s))
                                            + u"(?![a-z\\\\])"_s);
            // For "-o" the pattern looks for \-o in the source, and the lookahead rejects
            // \-output, where a letter follows, and \-o\-x, where a backslash does.
            for (const ManualPage &page : ToolPages) {
                // value() gives an empty string for a command without a section, so a missing
                // section fails here as well.
                EXPECT_TRUE(inPage.match(manualSections(page).value(name)).hasMatch())
                    << page.path << ": " << name.toStdString() << " " << typed.toStdString()
                    << " is not in its section";
            }
        }
    }
}

// The Japanese help in a terminal's 80 columns too, a kana or kanji taking two.
TEST(ToolManual, JapaneseHelpFitsATerminal)
{
    QList<QStringList> helps{{u"--help"_s}};
    for (const QString &name : dispatchedCommands()) {
        helps.append(name.split(u' ') + QStringList{u"--help"_s});
        if (name.contains(u' '))
            helps.append({name.section(u' ', 0, 0), u"--help"_s});
    }
    for (const QStringList &arguments : helps) {
        const ToolRun help = runUnarioTool(arguments, u"ja_JP.UTF-8"_s);
        EXPECT_EQ(help.exitCode, 0) << arguments.join(u' ').toStdString();
        for (const QString &line : QString::fromUtf8(help.standardOutput).split(u'\n')) {
            // Each UTF-16 unit from 0x1100 up counts twice: 運賃データ has size 5 and takes 10 columns,
            // while five ASCII letters take 5.
            const qsizetype columns = line.size()
                + std::count_if(line.begin(), line.end(), [](QChar c) { return c.unicode() >= 0x1100; });
            EXPECT_LE(columns, 80) << line.toStdString();
        }
    }
}

TEST(ToolManual, PagesFormatWithoutWarnings)
{
    const QString groff = QStandardPaths::findExecutable(u"groff"_s);
    if (groff.isEmpty())
        GTEST_SKIP() << "groff is not installed";
    for (const char *page : {UNARIO_TOOL_MANUAL_PAGE, UNARIO_MANUAL_PAGE, UNARIO_TOOL_MANUAL_PAGE_JA,
                             UNARIO_MANUAL_PAGE_JA}) {
        QProcess process;
        // -ww turns on all of groff's warnings and -z suppresses the formatted output, so only
        // messages remain.
        process.start(groff, {u"-Kutf8"_s, u"-man"_s, u"-Tutf8"_s, u"-ww"_s, u"-z"_s, QString::fromUtf8(page)});
        ASSERT_TRUE(process.waitForFinished(30000));
        EXPECT_EQ(process.exitCode(), 0) << page;
        // Warnings alone need not change the exit code, so standard error has to be empty as well.
        EXPECT_EQ(process.readAllStandardError(), QByteArray()) << page;
    }
}

// As man itself renders them for a reader, with its warnings on: the Japanese pages break
// their lines where groff finds no space.
TEST(ToolManual, ManShowsEveryPageWithoutWarnings)
{
    const QString man = QStandardPaths::findExecutable(u"man"_s);
    if (man.isEmpty())
        GTEST_SKIP() << "man is not installed";
    for (const char *page : {UNARIO_TOOL_MANUAL_PAGE, UNARIO_MANUAL_PAGE, UNARIO_TOOL_MANUAL_PAGE_JA,
                             UNARIO_MANUAL_PAGE_JA}) {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // A fixed width makes the line breaks, and the warnings that depend on them, independent
        // of the terminal the tests run in.
        environment.insert(u"MANWIDTH"_s, u"80"_s);
        environment.insert(u"MAN_KEEP_FORMATTING"_s, u"1"_s);
        process.setProcessEnvironment(environment);
        // -l makes man read the given file instead of searching the installed pages.
        process.start(man, {u"--warnings"_s, u"-l"_s, QString::fromUtf8(page)});
        ASSERT_TRUE(process.waitForFinished(30000));
        EXPECT_EQ(process.exitCode(), 0) << page;
        EXPECT_FALSE(process.readAllStandardOutput().isEmpty()) << page;
        EXPECT_EQ(process.readAllStandardError(), QByteArray()) << page;
    }
}

} // namespace
