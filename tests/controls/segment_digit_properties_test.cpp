/*
 * Checks the limits that the property setters apply and the record of which properties were
 * changed. One table feeds a single test body with pointers to a setter and its getter, each row
 * on a fresh object. Storing a whole set of values bypasses both the limits and the change marks.
 * The limits for fill and shift depend on the digit count at the moment of the call, so the order
 * of setter calls matters.
 */
#include "controls/segment_digit_properties.h"

#include <gtest/gtest.h>

namespace {

using Setter = void (SegmentDigitProperties::*)(qint16);
using Getter = qint16 (SegmentDigitProperties::*)() const;

// One row is one call: input goes in through set, and stored is what get must return afterwards.
struct LimitCase
{
    const char *name;
    Setter set;
    Getter get;
    qint16 input;
    qint16 stored;
};

// GoogleTest finds this overload by the argument's type and prints the row's name instead of its
// raw bytes.
void PrintTo(const LimitCase &row, std::ostream *out)
{
    *out << row.name;
}

class SetterLimit : public ::testing::TestWithParam<LimitCase>
{
};

// On a new cell of 4 positions.
TEST_P(SetterLimit, StoresTheLimitedValue)
{
    const LimitCase &row = GetParam();
    SegmentDigitProperties properties;
    (properties.*row.set)(row.input);
    EXPECT_EQ((properties.*row.get)(), row.stored);
}

// The limits differ in kind. On a new cell a Keta outside 1 to 15 reads back as 4 and a size of 7
// as 0, while fill and shift are pulled to the nearest bound. With 4 positions a fill of 9 becomes
// 4 and a shift of 9 becomes 3, one less than the positions. Negative shifts become 0, but
// negative fills and zero modes are kept, and the face style takes a 9 as it is.
INSTANTIATE_TEST_SUITE_P(Properties, SetterLimit, ::testing::Values(
    LimitCase{"KetaZero", &SegmentDigitProperties::setDigitCount, &SegmentDigitProperties::digitCount, 0, 4},
    LimitCase{"KetaSixteen", &SegmentDigitProperties::setDigitCount, &SegmentDigitProperties::digitCount, 16, 4},
    LimitCase{"KetaNegative", &SegmentDigitProperties::setDigitCount, &SegmentDigitProperties::digitCount, -2, 4},
    LimitCase{"KetaOne", &SegmentDigitProperties::setDigitCount, &SegmentDigitProperties::digitCount, 1, 1},
    LimitCase{"KetaFifteen", &SegmentDigitProperties::setDigitCount, &SegmentDigitProperties::digitCount, 15, 15},
    LimitCase{"DegitSizeSeven", &SegmentDigitProperties::setSizeClass,
              &SegmentDigitProperties::sizeClass, 7, 0},
    LimitCase{"DegitSizeNegative", &SegmentDigitProperties::setSizeClass,
              &SegmentDigitProperties::sizeClass, -1, 0},
    LimitCase{"DegitSizeThree", &SegmentDigitProperties::setSizeClass,
              &SegmentDigitProperties::sizeClass, 3, 3},
    LimitCase{"FillZeroAboveKeta", &SegmentDigitProperties::setFillZero,
              &SegmentDigitProperties::fillZero, 9, 4},
    LimitCase{"FillZeroNegativeKept", &SegmentDigitProperties::setFillZero,
              &SegmentDigitProperties::fillZero, -5, -5},
    LimitCase{"FillZeroWithin", &SegmentDigitProperties::setFillZero,
              &SegmentDigitProperties::fillZero, 3, 3},
    LimitCase{"ShiftAboveKeta", &SegmentDigitProperties::setShift, &SegmentDigitProperties::shift, 9, 3},
    LimitCase{"ShiftNegative", &SegmentDigitProperties::setShift, &SegmentDigitProperties::shift, -2, 0},
    LimitCase{"ShiftWithin", &SegmentDigitProperties::setShift, &SegmentDigitProperties::shift, 2, 2},
    LimitCase{"ZeroModeFour", &SegmentDigitProperties::setZeroMode,
              &SegmentDigitProperties::zeroMode, 4, 0},
    LimitCase{"ZeroModeLarge", &SegmentDigitProperties::setZeroMode,
              &SegmentDigitProperties::zeroMode, 100, 0},
    LimitCase{"ZeroModeNegativeKept", &SegmentDigitProperties::setZeroMode,
              &SegmentDigitProperties::zeroMode, -3, -3},
    LimitCase{"ZeroModeThree", &SegmentDigitProperties::setZeroMode,
              &SegmentDigitProperties::zeroMode, 3, 3},
    LimitCase{"DegitStyleUnchecked", &SegmentDigitProperties::setFaceStyle,
              &SegmentDigitProperties::faceStyle, 9, 9}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(SegmentDigitProperties, FewerPositionsLeaveFillZeroAndShiftAlone)
{
    SegmentDigitProperties properties;
    properties.setFillZero(4);
    properties.setShift(3);
    // Both values are at their limit for 4 positions. Reducing the count does not limit them
    // again, so they may exceed what 2 positions would allow.
    properties.setDigitCount(2);
    EXPECT_EQ(properties.fillZero(), 4);
    EXPECT_EQ(properties.shift(), 3);
    // The same input is now measured against 2 positions, so 3 becomes 2 - 1 = 1.
    properties.setShift(3);
    EXPECT_EQ(properties.shift(), 1);
}

TEST(SegmentDigitProperties, SettersMarkChangedAndStoringDoesNot)
{
    SegmentDigitProperties properties;
    SegmentDigitValues values;
    // Both numbers lie above the setters' ranges, so reading them back unchanged shows that
    // store() does not go through the setters.
    values.ZeroMode = 9;
    values.Keta = 20;
    properties.store(values);
    EXPECT_EQ(properties.zeroMode(), 9);
    EXPECT_EQ(properties.digitCount(), 20);
    EXPECT_FALSE(properties.isChanged(SegmentDigitKey::ZeroMode));

    properties.setShift(1);
    properties.setValue(5);
    EXPECT_TRUE(properties.isChanged(SegmentDigitKey::Shift));
    EXPECT_TRUE(properties.isChanged(SegmentDigitKey::Value));
    // Marks are kept for each key: Keta stays unmarked although store() replaced its value.
    EXPECT_FALSE(properties.isChanged(SegmentDigitKey::Keta));
}

} // namespace
