#include "main_window/twips.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

TEST(Twips, APlaceFarOutsideAnyScreenKeepsWithinTheFieldsRange)
{
    constexpr qint32 least = std::numeric_limits<qint32>::min();
    constexpr qint32 most = std::numeric_limits<qint32>::max();
    struct Case
    {
        int pixels;
        qint32 twips;
    };
    const Case cases[] = {
        {0, 0},
        {1, 15},
        {-1, -15},
        {143165576, 2147483640},
        {143165577, most},
        {-143165576, -2147483640},
        {-143165577, least},
        {std::numeric_limits<int>::min(), least},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Twips::fromPixels(c.pixels), c.twips) << c.pixels;
    // The least a settings file holds, -143165577 pixels when read, is told back as it was.
    EXPECT_EQ(Twips::fromPixels(Twips::toPixels(least)), least);
}

} // namespace
