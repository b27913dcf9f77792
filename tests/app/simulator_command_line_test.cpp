/*
 * Checks how the simulator's arguments are sorted into running, printing or refusing, and that the
 * manual pages keep up with the help text. The parser is given plain string lists, and its action,
 * feed and text are compared with a table. The second test reads the option names out of the help
 * itself and looks for each one in the options section of both pages.
 */
#include "app/simulator_command_line.h"

#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

using Action = SimulatorCommandLine::Action;

TEST(SimulatorCommandLine, AnswersBeforeAnyWindowAndLetsQtsOptionsThrough)
{
    struct Case
    {
        const char *name;
        // Without the program name. In "-platform offscreen feed.zip" the second word is the value
        // of the first, so feed.zip is the only feed; after "--" even "-feed.zip" counts as one.
        QStringList arguments;
        Action action;
        QString feed;
        // Left empty in the Run rows, where startsWith() is true for any text, so those rows do
        // not check it.
        QString lineStart; // what text() starts with
    };
    const QString help = SimulatorCommandLine::help();
    const Case cases[] = {
        {"nothing", {}, Action::Run, {}, {}},
        {"a feed", {u"feed.zip"_qs}, Action::Run, u"feed.zip"_qs, {}},
        {"Qt's options around the feed",
         {u"-platform"_qs, u"offscreen"_qs, u"feed.zip"_qs, u"-style=fusion"_qs, u"-reverse"_qs},
         Action::Run, u"feed.zip"_qs, {}},
        {"a feed that looks like an option", {u"--"_qs, u"-feed.zip"_qs}, Action::Run, u"-feed.zip"_qs, {}},
        {"--help", {u"--help"_qs}, Action::Print, {}, help},
        {"-h after a feed", {u"feed.zip"_qs, u"-h"_qs}, Action::Print, {}, help},
        {"--help before a wrong option", {u"--help"_qs, u"--bogus"_qs}, Action::Misuse, {},
         u"error: unknown option \"--bogus\"; usage: unario [Qt options] [FEED]"_qs},
        {"--version", {u"--version"_qs}, Action::Print, {}, u"unario " UNARIO_VERSION "\n"_qs},
        {"a wrong option", {u"--bogus"_qs}, Action::Misuse, {},
         u"error: unknown option \"--bogus\"; usage: unario [Qt options] [FEED]"_qs},
        {"a wrong letter", {u"-x"_qs}, Action::Misuse, {}, u"error: unknown option \"-x\";"_qs},
        {"Qt's option without its value", {u"-platform"_qs}, Action::Misuse, {},
         u"error: missing value after '-platform'; usage:"_qs},
        {"two feeds", {u"a.zip"_qs, u"b.zip"_qs}, Action::Misuse, {}, u"error: unario takes one FEED;"_qs},
    };
    for (const Case &c : cases) {
        // The parser expects a full argument list with the program first, so a path is put in
        // front of each row.
        const SimulatorCommandLine commandLine(QStringList{u"/usr/bin/unario"_qs} + c.arguments);
        EXPECT_EQ(commandLine.action(), c.action) << c.name;
        EXPECT_EQ(commandLine.feed(), c.feed) << c.name;
        EXPECT_TRUE(commandLine.text().startsWith(c.lineStart)) << c.name << ": " << commandLine.text().toStdString();
        if (c.action == Action::Misuse) {
            // The message and the usage share one line, ended by the only newline.
            EXPECT_EQ(commandLine.text().count(u'\n'), 1) << c.name;
        }
    }
}

// Both manual pages, the English and the Japanese, describe every option --help lists.
TEST(SimulatorCommandLine, ItsManualPagesNameEveryOptionOfItsHelp)
{
    const QStringList lines = SimulatorCommandLine::help().split(u'\n');
    QStringList options;
    // If the heading is missing, indexOf() gives -1 and at starts at 0, so the loop is skipped and
    // the ASSERT below fails. Otherwise it reads up to the first empty line.
    for (qsizetype at = lines.indexOf(QStringLiteral("options:")) + 1; at > 0 && !lines.at(at).isEmpty(); ++at) {
        // Cuts the line at the first run of two or more blanks, then splits the names: "-h, --help
        // text" gives "-h" and "--help".
        for (const QString &name : lines.at(at).trimmed().section(QRegularExpression(QStringLiteral("  +")), 0, 0).split(
                 QStringLiteral(", ")))
            options.append(name);
    }
    // Pins the parsed list, so that a misread help text cannot leave the page checks with nothing
    // to look for. A new option has to be added here too.
    ASSERT_EQ(options, (QStringList{QStringLiteral("-h"), QStringLiteral("--help"), QStringLiteral("--version")}));
    const struct
    {
        const char *path;
        const char *optionsHeading;
    } pages[] = {{UNARIO_MANUAL_PAGE, ".SH OPTIONS"}, {UNARIO_MANUAL_PAGE_JA, ".SH オプション"}};
    for (const auto &page : pages) {
        QFile file(QString::fromUtf8(page.path));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << page.path;
        const QString text = QString::fromUtf8(file.readAll());
        const qsizetype start = text.indexOf(QString::fromUtf8(page.optionsHeading));
        ASSERT_GE(start, 0) << page.path;
        // The section ends at the next heading. For the last section indexOf() gives -1, the
        // length turns negative, and mid() returns the rest of the page.
        const QString section = text.mid(start, text.indexOf(u"\n.SH ", start + 1) - start);
        for (const QString &option : options) {
            // The pages write a hyphen as "\-", so "--help" is searched as "\-\-help". The
            // lookahead rejects a longer name: the "\-h" inside "\-\-help" is followed by "e" and
            // does not count as "-h".
            const QRegularExpression inPage(QRegularExpression::escape(QString(option).replace(u'-', QStringLiteral("\\-")))
                                            + QStringLiteral("(?![a-z\\\\])"));
            EXPECT_TRUE(inPage.match(section).hasMatch()) << page.path << ": " << option.toStdString();
        }
    }
}

} // namespace
