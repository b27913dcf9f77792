/*
 * Tests how a command line is read into one positional argument and named options, and what is
 * answered when that fails. A small sample command has an option with a value, a flag and a
 * required option, and the tests pass argument lists to its read. That returns nothing when the
 * arguments are usable, after which argument and value give them; otherwise it returns a finished
 * result, with an error for misuse or with output for help.
 */
#include "tools/command_line.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Errors and help repeat the synopsis word for word, so keep it in step with the options added
// below. Help prints the summary as a sentence, with a capital and a full stop.
constexpr ToolCommand Command{u"cell", u"VALUE [--keta N] [--text] -o FILE", "light a cell"};

// The command's line, its options added.
struct CellLine : CommandLine
{
    CellLine()
        : CommandLine(Command, u"VALUE"_s, u"what the cell shows"_s)
    {
        addOption({{u"keta"_s}, u"N"_s, u"positions"_s});
        // The empty value name makes this a flag, so --text=1 is refused.
        addOption({{u"text"_s}, {}, u"as a text"_s});
        // The final true makes the option required.
        addOption({{u"o"_s}, u"FILE"_s, u"the picture"_s, true});
    }
};

struct ReadCase
{
    const char *name;
    QStringList arguments;
    const char *error; // empty when the arguments are read
    // Compared only when error is empty, as is keta; the misuse rows leave both at their defaults.
    const char *argument = "";
    const char *keta = "";
};

void PrintTo(const ReadCase &row, std::ostream *os)
{
    *os << row.name;
}

class CommandLineRead : public ::testing::TestWithParam<ReadCase>
{
};

TEST_P(CommandLineRead, ReadsOrNamesTheMisuse)
{
    const ReadCase &row = GetParam();
    CellLine line;
    const std::optional<ToolResult> done = line.read(row.arguments);
    if (*row.error == '\0') {
        ASSERT_FALSE(done) << done->error.toStdString();
        EXPECT_EQ(line.argument(), QString::fromUtf8(row.argument));
        // An option not given has no value; it becomes an empty string here to match the row's
        // default.
        EXPECT_EQ(line.value(u"keta"_s).value_or(QString()), QString::fromUtf8(row.keta));
        return;
    }
    ASSERT_TRUE(done);
    EXPECT_EQ(done->error, QString::fromUtf8(row.error)
                               + u"; usage: unario-tool cell VALUE [--keta N] [--text] -o FILE");
    EXPECT_TRUE(done->output.isEmpty());
}

// After --keta the next item is its value even if it is -o, and -- makes the --keta after it the
// argument. UnknownOptionWithValue also lacks -o, so the unknown name is reported ahead of the
// missing option, and without its =1.
INSTANTIATE_TEST_SUITE_P(
    Arguments, CommandLineRead,
    ::testing::Values(
        ReadCase{"OptionsBeforeAndAfter", {u"--keta"_s, u"3"_s, u"8"_s, u"-o"_s, u"a"_s}, "", "8", "3"},
        ReadCase{"ValueAfterEquals", {u"8"_s, u"--keta=3"_s, u"-o=a"_s}, "", "8", "3"},
        ReadCase{"NegativeNumberIsTheArgument", {u"-5"_s, u"-o"_s, u"a"_s}, "", "-5"},
        ReadCase{"DashIsTheArgument", {u"-"_s, u"-o"_s, u"a"_s}, "", "-"},
        ReadCase{"ValueLikeAnOption", {u"8"_s, u"--keta"_s, u"-o"_s, u"-o"_s, u"a"_s}, "", "8", "-o"},
        ReadCase{"DoubleDashEndsTheOptions", {u"-o"_s, u"a"_s, u"--"_s, u"--keta"_s}, "", "--keta"},
        ReadCase{"UnknownOption", {u"8"_s, u"-o"_s, u"a"_s, u"--bold"_s}, "unknown option \"--bold\""},
        ReadCase{"UnknownOptionWithValue", {u"8"_s, u"--bold=1"_s}, "unknown option \"--bold\""},
        ReadCase{"MissingValue", {u"8"_s, u"-o"_s}, "-o needs a value"},
        ReadCase{"FlagWithValue", {u"8"_s, u"-o"_s, u"a"_s, u"--text=1"_s}, "--text takes no value"},
        ReadCase{"OptionTwice", {u"8"_s, u"-o"_s, u"a"_s, u"--keta"_s, u"1"_s, u"--keta=2"_s},
                 "--keta is given twice"},
        ReadCase{"FlagTwice", {u"8"_s, u"-o"_s, u"a"_s, u"--text"_s, u"--text"_s}, "--text is given twice"},
        ReadCase{"NoArgument", {u"-o"_s, u"a"_s}, "cell needs VALUE"},
        ReadCase{"TwoArguments", {u"1"_s, u"2"_s, u"-o"_s, u"a"_s}, "cell takes one VALUE"},
        ReadCase{"RequiredOptionMissing", {u"8"_s, u"--text"_s}, "cell needs -o FILE"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(CommandLine, HelpIsAnsweredWhateverElseIsGiven)
{
    // None of these lists gives the required -o and one has an unknown option, yet help wins over
    // both errors, even when it comes last.
    for (const QStringList &arguments :
         {QStringList{u"--help"_s}, QStringList{u"-h"_s}, QStringList{u"--bold"_s, u"8"_s, u"-h"_s},
          QStringList{u"8"_s, u"--keta"_s, u"3"_s, u"--help"_s}}) {
        CellLine line;
        const std::optional<ToolResult> done = line.read(arguments);
        ASSERT_TRUE(done);
        EXPECT_TRUE(done->ok()) << done->error.toStdString();
        EXPECT_EQ(done->output, "usage: unario-tool cell VALUE [--keta N] [--text] -o FILE\n\n"
                                "Light a cell.\n\n"
                                "arguments:\n"
                                "  VALUE  what the cell shows\n\n"
                                "options:\n"
                                "  --keta N    positions\n"
                                "  --text      as a text\n"
                                "  -o FILE     the picture\n"
                                "  -h, --help  print this help\n");
    }
}

TEST(CommandLine, ValueOfAHelpOptionIsNoHelpRequest)
{
    CellLine line;
    // -o takes the next item as its value, so a file may be named --help.
    EXPECT_FALSE(line.read({u"8"_s, u"-o"_s, u"--help"_s}));
    EXPECT_EQ(line.value(u"o"_s), u"--help"_s);
}

} // namespace
