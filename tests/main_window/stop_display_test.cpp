/*
 * Checks the list of cell writes computed for one stop, without any window. Fares come first, from
 * a starting cell up to cell 60, and the information digits are appended after them, so the same
 * cell can occur more than once. The tests therefore ask for the last write to a cell, which is
 * the one that stays visible.
 */
#include "main_window/stop_display.h"

#include <gtest/gtest.h>

namespace {

StopRecord stopWithFares()
{
    StopRecord stop;
    stop.StopName = QStringLiteral("本町");
    stop.TicketNumber = 7;
    for (int k = 1; k <= StopRecord::FareColumnCount; ++k)
        stop.Fares[static_cast<size_t>(k - 1)] = static_cast<qint16>(100 + k);
    stop.Fares[0] = 230;
    stop.Fares[1] = -1;
    // Doubled, this is 40000, beyond the 32767 a qint16 can hold, so the late-night fare has to be
    // computed in a wider type.
    stop.Fares[2] = 20000;
    return stop;
}

// Later writes replace earlier ones, as they would on the panel. A cell that is never written
// gives an invalid QVariant.
QVariant lastWriteTo(const std::vector<CellWrite> &writes, int cell)
{
    QVariant value;
    for (const CellWrite &write : writes) {
        if (write.cell == cell)
            value = write.value;
    }
    return value;
}

TEST(StopDisplay, FaresFromTheSectionOn)
{
    const auto writes = stopDisplayWrites(stopWithFares(), 4, 5, false, {}, QString());
    // Cells 5 to 60 make 60 - 5 + 1 = 56 writes. A start at 61 lies past the last cell and gives
    // none.
    ASSERT_EQ(writes.size(), 56u);
    EXPECT_EQ(writes.front().cell, 5);
    EXPECT_EQ(writes.front().value, QVariant(105));
    EXPECT_EQ(writes.back().cell, 60);
    EXPECT_FALSE(lastWriteTo(writes, 4).isValid());
    EXPECT_TRUE(stopDisplayWrites(stopWithFares(), 4, 61, false, {}, QString()).empty());
}

TEST(StopDisplay, LateNightDoublesEveryFareButMinusOne)
{
    InformationDigits digits;
    digits.columnOn = true;
    digits.column = 1;
    digits.columnCell = 60;
    const auto writes = stopDisplayWrites(stopWithFares(), 1, 1, true, digits, QString());
    EXPECT_EQ(lastWriteTo(writes, 1), QVariant(460));
    EXPECT_EQ(lastWriteTo(writes, 2), QVariant(-1));
    EXPECT_EQ(lastWriteTo(writes, 3), QVariant(40000));
    // An information digit showing a fare column is not doubled.
    EXPECT_EQ(lastWriteTo(writes, 60), QVariant(230));
}

TEST(StopDisplay, InformationDigitsOverwriteInTheirOrder)
{
    InformationDigits digits;
    digits.stopOn = true;
    digits.stopCell = 10;
    digits.ticketOn = true;
    digits.ticketCell = 20;
    digits.routeOn = true;
    // The ticket and the route share cell 20 on purpose: the route is written later and wins. With
    // the route switched off below, the ticket number 7 comes through.
    digits.routeCell = 20;
    const auto writes = stopDisplayWrites(stopWithFares(), 4, 1, false, digits, QStringLiteral("00012"));
    EXPECT_EQ(lastWriteTo(writes, 10), QVariant(4));
    EXPECT_EQ(lastWriteTo(writes, 20), QVariant(QStringLiteral("00012")));

    digits.stopFromZero = true;
    digits.routeOn = false;
    const auto fromZero = stopDisplayWrites(stopWithFares(), 4, 1, false, digits, QString());
    EXPECT_EQ(lastWriteTo(fromZero, 10), QVariant(3));
    EXPECT_EQ(lastWriteTo(fromZero, 20), QVariant(7));
}

TEST(StopDisplay, AColumnOutsideTheTableShowsNothing)
{
    InformationDigits digits;
    digits.columnOn = true;
    digits.columnCell = 10;
    // The digit writes nothing for a column outside the table, so cell 10 keeps its own fare, 110,
    // and is not blanked.
    for (int column : {0, 151}) {
        digits.column = column;
        const auto writes = stopDisplayWrites(stopWithFares(), 4, 1, false, digits, QString());
        EXPECT_EQ(lastWriteTo(writes, 10), QVariant(stopWithFares().fare(10))) << column;
    }
}

TEST(StopDisplay, PreviewDateFollowsTheChoice)
{
    const QDate today(2026, 12, 20);
    EXPECT_EQ(previewDateText(PreviewDateChoice::Today, today, QStringLiteral("kept"), QStringLiteral("2026/01/02")),
              QStringLiteral("12-20-2026"));
    EXPECT_EQ(previewDateText(PreviewDateChoice::KeptAtRouteSet, today, QStringLiteral("kept"), QString()),
              QStringLiteral("kept"));
    EXPECT_EQ(previewDateText(PreviewDateChoice::Fixed, today, QString(), QStringLiteral("2026/01/02")),
              QStringLiteral("2026/01/02"));
}

} // namespace
