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
        EXPECT_TRUE(requests.wait(2000));
        EXPECT_EQ(earlierHandlerRan, 0);
    }
    std::raise(SIGTERM);
    EXPECT_EQ(earlierHandlerRan, 1);
    std::signal(SIGTERM, SIG_DFL);
}

} // namespace
