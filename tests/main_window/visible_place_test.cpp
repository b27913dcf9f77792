#include "main_window/visible_place.h"

#include <gtest/gtest.h>

namespace {

TEST(VisiblePlace, KeepsAWindowThatCanBeGrabbedAndBringsBackOneFromAMonitorThatIsGone)
{
    const QRect main(0, 0, 1920, 1080);
    const QRect right(1920, 0, 1280, 1024);
    struct Case
    {
        const char *name;
        QRect frame;
        QList<QRect> screens;
        QPoint expected;
    };
    const Case cases[] = {
        {"inside the main screen", {100, 50, 690, 307}, {main}, {100, 50}},
        {"on the second monitor", {2500, 300, 690, 307}, {main, right}, {2500, 300}},
        {"partly off its edge", {1800, 900, 690, 307}, {main}, {1800, 900}},
        {"second monitor gone", {2500, 300, 690, 307}, {main}, {1230, 300}},
        {"above and left of everything", {-5000, -4000, 690, 307}, {main}, {0, 0}},
        {"only a sliver shows", {1910, 100, 690, 307}, {main}, {1230, 100}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(visiblePlace(c.frame, c.screens, main), c.expected) << c.name;
}

} // namespace
