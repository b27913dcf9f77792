/*
 * Runs a table of window frames against screen layouts and compares the corner where each window
 * should end up. The main screen, passed last, takes over when a frame touches none of the listed
 * screens.
 */
#include "main_window/visible_place.h"

#include <gtest/gtest.h>

namespace {

TEST(VisiblePlace, KeepsAWindowWholeOnAScreenAndBringsBackOneFromAMonitorThatIsGone)
{
    const QRect main(0, 0, 1920, 1080);
    const QRect right(1920, 0, 1280, 1024);
    // A screen of 1280 × 800 at Qt's scale 2.
    const QRect small(0, 0, 640, 400);
    struct Case
    {
        const char *name;
        QRect frame;
        QList<QRect> screens;
        QPoint expected;
    };
    // A window that fits is pushed back whole: 1920 - 690 = 1230 and 1080 - 307 = 773 are the
    // largest corners on the main screen. One that is wider than the screen needs just half of its
    // width on it: on the small screen, 640 - 692 / 2 = 294, so x 48 stays and x 400 becomes 294.
    const Case cases[] = {
        {"inside the main screen", {100, 50, 690, 307}, {main}, {100, 50}},
        {"on the second monitor", {2500, 300, 690, 307}, {main, right}, {2500, 300}},
        {"flush in the bottom-right corner", {1230, 773, 690, 307}, {main}, {1230, 773}},
        {"a pixel beyond the right edge", {1231, 773, 690, 307}, {main}, {1230, 773}},
        {"a pixel beyond the bottom edge", {1230, 774, 690, 307}, {main}, {1230, 773}},
        {"partly off its edge", {1800, 900, 690, 307}, {main}, {1230, 773}},
        {"second monitor gone", {2500, 300, 690, 307}, {main}, {1230, 300}},
        {"above and left of everything", {-5000, -4000, 690, 307}, {main}, {0, 0}},
        {"only a sliver shows", {1910, 100, 690, 307}, {main}, {1230, 100}},
        {"across two monitors, onto the one showing most", {1700, 100, 690, 307}, {main, right}, {1920, 100}},
        {"a console's title bar corner at scale 2", {605, 392, 355, 194}, {small}, {285, 206}},
        {"wider than the screen, its left edge and most of it on it", {48, 36, 692, 307}, {small}, {48, 36}},
        {"wider than the screen, more than half beyond it", {400, 36, 692, 307}, {small}, {294, 36}},
        {"wider than the screen, left of it", {-1, 36, 692, 307}, {small}, {0, 36}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(visiblePlace(c.frame, c.screens, main), c.expected) << c.name;
}

} // namespace
