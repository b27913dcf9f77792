/*
 * Raises real SIGTERM and SIGINT in the test process to see how TerminationSignals takes them
 * over. While one stands, a raised signal comes out as requested from the event loop; once it is
 * destroyed, the handler set before it is back.
 */
#include "platform/termination_signals.h"

#include <QSignalSpy>
#include <QTest>

#include <csignal>

#include <gtest/gtest.h>

namespace {

volatile std::sig_atomic_t earlierHandlerRan = 0;

void earlierHandler(int)
{
    earlierHandlerRan = 1;
}

TEST(TerminationSignals, ReachTheWindowThreadAndGiveTheEarlierHandlersBack)
{
    std::signal(SIGTERM, earlierHandler);
    {
        TerminationSignals signals;
        QSignalSpy requests(&signals, &TerminationSignals::requested);
        std::raise(SIGTERM);
        std::raise(SIGINT);
        // wait counts only emissions made while it runs the event loop, so one made inside raise
        // itself would fail here.
        EXPECT_TRUE(requests.wait(2000));
        EXPECT_EQ(earlierHandlerRan, 0);
    }
    std::raise(SIGTERM);
    EXPECT_EQ(earlierHandlerRan, 1);
    std::signal(SIGTERM, SIG_DFL);
}

// A quit that hangs after taking the first request must not keep the program alive.
TEST(TerminationSignals, OneThatComesAfterTheRequestWasTakenEndsTheProgram)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    for (const int second : {SIGTERM, SIGINT}) {
        EXPECT_EXIT(
            {
                TerminationSignals signals;
                QSignalSpy requests(&signals, &TerminationSignals::requested);
                std::raise(SIGTERM);
                if (requests.wait(2000))
                    std::raise(second);
                std::exit(0);
            },
            ::testing::KilledBySignal(second), "");
    }
}

} // namespace
