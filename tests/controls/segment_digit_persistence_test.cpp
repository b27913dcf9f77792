/*
 * Checks that a cell's values survive being written to a QVariantMap and read back. Default values
 * are left out of the map, so read() has to supply the very same defaults for absent keys. Neither
 * direction limits what it is given. The ready-made maps for three cells take the same route
 * through read() and are compared with values built by hand.
 */
#include "controls/segment_digit_persistence.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Compares field by field so that a failure names the field. A field added to SegmentDigitValues
// has to be added here too, or its loss in storage goes unnoticed.
void expectSameValues(const SegmentDigitValues &actual, const SegmentDigitValues &expected)
{
    EXPECT_EQ(actual.unlitColor, expected.unlitColor);
    EXPECT_EQ(actual.litColor, expected.litColor);
    EXPECT_EQ(actual.FillZero, expected.FillZero);
    EXPECT_EQ(actual.ZeroMode, expected.ZeroMode);
    EXPECT_EQ(actual.Shift, expected.Shift);
    EXPECT_EQ(actual.Keta, expected.Keta);
    EXPECT_EQ(actual.sizeClass, expected.sizeClass);
    EXPECT_EQ(actual.faceStyle, expected.faceStyle);
    // QVariant compares numbers across types, so int 0 equals double 0.0. Comparing the type as
    // well catches a value that came back converted.
    EXPECT_EQ(actual.Value.typeId(), expected.Value.typeId());
    EXPECT_EQ(actual.Value, expected.Value);
    EXPECT_EQ(actual.userSettable, expected.userSettable);
    EXPECT_EQ(actual.BackColor, expected.BackColor);
}

TEST(SegmentDigitPersistence, DefaultsAreTheNewCellsAndAreNotWritten)
{
    const SegmentDigitValues defaults;
    EXPECT_EQ(defaults.unlitColor, 9868950u);
    EXPECT_EQ(defaults.litColor, 7525112u);
    EXPECT_EQ(defaults.BackColor, 8421504u);
    EXPECT_EQ(defaults.Keta, 4);
    EXPECT_EQ(defaults.Value, QVariant(0));
    EXPECT_TRUE(defaults.userSettable);

    EXPECT_TRUE(SegmentDigitPersistence::write(defaults).isEmpty());
    expectSameValues(SegmentDigitPersistence::read({}), defaults);
}

TEST(SegmentDigitPersistence, EveryKeyRoundTripsWithoutLimits)
{
    SegmentDigitValues values;
    values.unlitColor = 0x00102030;
    values.litColor = 0x00FFFFFF;
    values.FillZero = -2;
    values.ZeroMode = 9;
    values.Shift = 20;
    values.Keta = 0;
    values.sizeClass = 7;
    values.faceStyle = 5;
    values.Value = u"12.5"_s;
    values.userSettable = false;
    values.BackColor = 0;

    const QVariantMap stored = SegmentDigitPersistence::write(values);
    // QVariantMap sorts its keys, so this list is alphabetical whatever the order of writing. Each
    // field above differs from its default; one left at its default would be missing here.
    EXPECT_EQ(stored.keys(),
              QStringList({u"BackColor"_s, u"BaseForeColor"_s, u"DegitForeColor"_s,
                           u"DegitSize"_s, u"DegitStyle"_s, u"FillZero"_s, u"Keta"_s,
                           u"Shift"_s, u"UserSet"_s, u"Value"_s, u"ZeroMode"_s}));
    expectSameValues(SegmentDigitPersistence::read(stored), values);
}

TEST(SegmentDigitPersistence, ZeroOfAnotherTypeIsKept)
{
    // The default is the int 0. If write() took 0.0 or "0" for that default and left the key out,
    // read() would return an int and the type comparison would fail.
    for (const QVariant &value : {QVariant(0.0), QVariant(u"0"_s), QVariant(u""_s)}) {
        SegmentDigitValues values;
        values.Value = value;
        expectSameValues(SegmentDigitPersistence::read(SegmentDigitPersistence::write(values)),
                         values);
    }
}

TEST(SegmentDigitPersistence, TheWindowsCells)
{
    const SegmentDigitValues defaults;
    expectSameValues(SegmentDigitPersistence::read(SegmentDigitPersistence::fareCell()), defaults);

    SegmentDigitValues clock;
    clock.Keta = 2;
    expectSameValues(SegmentDigitPersistence::read(SegmentDigitPersistence::clockCell()), clock);

    SegmentDigitValues preview;
    preview.Value = u"123"_s;
    preview.userSettable = false;
    expectSameValues(SegmentDigitPersistence::read(SegmentDigitPersistence::previewCell()),
                     preview);
}

} // namespace
