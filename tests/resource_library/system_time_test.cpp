/*
 * Checks SystemTime's conversion from a date and back, with the weekday counted from Sunday as 0.
 */
#include "resource_library/system_time.h"

#include <gtest/gtest.h>

namespace {

TEST(SystemTime, FromDateFillsTheDateFieldsAndCountsSundayAsZero)
{
    const SystemTime sunday = SystemTime::fromDate(QDate(2024, 3, 3));
    EXPECT_EQ(sunday.wYear, 2024);
    EXPECT_EQ(sunday.wMonth, 3);
    EXPECT_EQ(sunday.wDay, 3);
    EXPECT_EQ(sunday.wDayOfWeek, 0);
    // A date carries no time of day, so these add up to zero.
    EXPECT_EQ(sunday.wHour + sunday.wMinute + sunday.wSecond + sunday.wMilliseconds, 0);
    EXPECT_EQ(SystemTime::fromDate(QDate(2024, 3, 9)).wDayOfWeek, 6);
}

TEST(SystemTime, AllZeroRecordIsNoDate)
{
    EXPECT_FALSE(SystemTime().date().isValid());
    EXPECT_EQ(SystemTime::fromDate(QDate(2026, 12, 19)).date(), QDate(2026, 12, 19));
}

} // namespace
