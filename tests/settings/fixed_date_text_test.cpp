/*
 * Checks over a small table of dates that fixedDateText joins year, month and day with slashes and
 * pads only month and day.
 */
#include "settings/fixed_date_text.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

struct DateCase
{
    // Becomes part of the test's name, so it must be unique and hold only letters, digits and
    // underscores.
    const char *name;
    SystemTime date;
    const char16_t *expected;
};

void PrintTo(const DateCase &c, std::ostream *os)
{
    *os << c.name;
}

class FixedDateText : public ::testing::TestWithParam<DateCase>
{
};

TEST_P(FixedDateText, IsYearSlashTwoDigitMonthSlashTwoDigitDay)
{
    EXPECT_EQ(fixedDateText(GetParam().date), QString::fromUtf16(GetParam().expected));
}

// The third number is the weekday and does not reach the text: {2024, 3, 2, 5} gives 2024/03/05.
INSTANTIATE_TEST_SUITE_P(
    Cases, FixedDateText,
    ::testing::Values(DateCase{"SingleDigitMonthAndDay", {2024, 3, 2, 5, 0, 0, 0, 0}, u"2024/03/05"},
                      DateCase{"TwoDigitMonthAndDay", {2026, 12, 6, 19, 0, 0, 0, 0}, u"2026/12/19"},
                      // The year is written as it is, without padding.
                      DateCase{"ShortYear", {999, 1, 0, 1, 0, 0, 0, 0}, u"999/01/01"}),
    [](const ::testing::TestParamInfo<DateCase> &info) { return std::string(info.param.name); });

} // namespace
