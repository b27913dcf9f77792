#include "app/simulator_command_line.h"

#include <gtest/gtest.h>

namespace {

using Action = SimulatorCommandLine::Action;

TEST(SimulatorCommandLine, AnswersBeforeAnyWindowAndLetsQtsOptionsThrough)
{
    struct Case
    {
        const char *name;
        QStringList arguments;
        Action action;
        QString feed;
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
        const SimulatorCommandLine commandLine(QStringList{u"/usr/bin/unario"_qs} + c.arguments);
        EXPECT_EQ(commandLine.action(), c.action) << c.name;
        EXPECT_EQ(commandLine.feed(), c.feed) << c.name;
        EXPECT_TRUE(commandLine.text().startsWith(c.lineStart)) << c.name << ": " << commandLine.text().toStdString();
        if (c.action == Action::Misuse) {
            EXPECT_EQ(commandLine.text().count(u'\n'), 1) << c.name;
        }
    }
}

} // namespace
