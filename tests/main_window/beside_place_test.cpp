/*
 * Checks where a window goes beside another one: on a side where it fits, else on the side with
 * more room, even if it then reaches past the screen's edge.
 */
#include "main_window/beside_place.h"

#include <gtest/gtest.h>

namespace {

TEST(BesidePlace, PutsAWindowLeftOrRightOfItsNeighbourWhereTheScreenHasRoom)
{
    const QRect screen(0, 0, 1280, 800);
    const QSize importWindow(920, 700);
    struct Case
    {
        const char *name;
        QRect neighbour;
        QPoint expected;
    };
    // The window keeps its neighbour's top. At x = 700 there are 700 pixels on the left and 1280 -
    // 1053 = 227 on the right, so it goes left, to 700 - 920 = -220.
    const Case cases[] = {
        {"a console in the bottom-right corner", {927, 470, 353, 330}, {7, 470}},
        {"room left to the pixel", {920, 100, 353, 330}, {0, 100}},
        {"room right to the pixel", {350, 100, 10, 330}, {360, 100}},
        {"a console at the left edge", {0, 0, 353, 330}, {353, 0}},
        {"room on neither side, more on the left", {700, 50, 353, 330}, {-220, 50}},
        {"room on neither side, more on the right", {200, 50, 353, 330}, {553, 50}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(placeBeside(importWindow, c.neighbour, screen), c.expected) << c.name;
}

} // namespace
