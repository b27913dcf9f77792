/*
 * Checks that operatingSystemName gives a name, and not Windows Vista.
 */
#include "resource_library/os_info.h"

#include <gtest/gtest.h>

namespace {

TEST(OsInfo, NamesTheSystem)
{
    EXPECT_FALSE(operatingSystemName().isEmpty());
    EXPECT_NE(operatingSystemName(), QStringLiteral("Windows Vista"));
}

} // namespace
