/*
 * Checks that RideClock tells a ride's events at their simulated times, at its various speeds and
 * across pauses, skips and manual steps. The clock reads its wall time from the fixture through a
 * function, so no test waits for real time. A test moves that time, which makes the clock catch
 * up, then takes the events told since the last look and checks the interval set for the next one.
 */
#include "ride/ride_clock.h"
#include "ride_fixture.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Fixed times on a wall clock the test moves: departure 0, approach 60 s, arrival 90 s,
// departure 110 s, approach 170 s, last stop 200 s.
class RideClockTest : public ::testing::Test
{
protected:
    RideClockTest()
        : m_ride(makeRide(setup()))
        , m_clock(m_ride, [this] { return m_wall; })
    {
        QObject::connect(&m_clock, &RideClock::rideEvent,
                         [this](const RideEvent &event) { m_events.push_back(event); });
    }
    // Static, because the constructor calls it before any member exists.
    static Ride::Setup setup()
    {
        Ride::Setup setup;
        setup.stops = lettersRoute(3);
        return setup;
    }
    // The wall clock moves on; the timer, were it due, would call catchUp.
    void wallAt(qint64 ms)
    {
        // Set first, since catchUp reads the wall time through the function given to the clock.
        m_wall = ms;
        m_clock.catchUp();
    }
    // Empties the list as well, so each check sees only the events since the one before.
    QStringList takeTold()
    {
        QStringList lines = told(m_events);
        m_events.clear();
        return lines;
    }

    // The order matters: members are built in the order they are declared, and m_clock is built
    // from m_ride, so the ride must come first. It is also destroyed after the clock.
    qint64 m_wall = 0;
    Ride m_ride;
    RideClock m_clock;
    std::vector<RideEvent> m_events;
};

class EverySpeed : public RideClockTest, public ::testing::WithParamInterface<int>
{
};

TEST_P(EverySpeed, SetsItsOneTimerToTheNextEvent)
{
    const int speed = GetParam();
    ASSERT_TRUE(m_clock.setSpeed(speed));
    m_clock.start();
    EXPECT_EQ(takeTold(), QStringList{u"00:00:00 departure 1"_s});
    ASSERT_TRUE(m_clock.timer().isActive());
    // Rounded up to a whole millisecond, so the timer does not fire before the event is due. At
    // speed 30 the 60 s take 2000 ms.
    EXPECT_EQ(m_clock.timer().interval(), (60000 + speed - 1) / speed);
    // A millisecond before the approach nothing comes; at it, the approach alone.
    wallAt((60000 + speed - 1) / speed - 1);
    EXPECT_TRUE(takeTold().isEmpty());
    EXPECT_EQ(m_clock.timer().interval(), 1);
    wallAt((60000 + speed - 1) / speed);
    EXPECT_EQ(takeTold(), QStringList{u"00:01:00 approach 2"_s});
    EXPECT_EQ(m_clock.simulatedTime(), m_wall * speed);
    // Just past the last stop in one jump, which must tell all that is left, in one go: arrival,
    // departure, approach, last stop and end. At speed 30 this is 6667 ms, or 200.01 s simulated.
    wallAt(200000 / speed + 1);
    EXPECT_EQ(takeTold().size(), 5);
    EXPECT_FALSE(m_clock.running());
    EXPECT_FALSE(m_clock.timer().isActive());
}

INSTANTIATE_TEST_SUITE_P(Speeds, EverySpeed, ::testing::ValuesIn(RideClock::Speeds));

// A refused speed leaves the one in force untouched.
TEST_F(RideClockTest, RefusesASpeedItDoesNotOffer)
{
    EXPECT_FALSE(m_clock.setSpeed(3));
    EXPECT_FALSE(m_clock.setSpeed(0));
    EXPECT_EQ(m_clock.speed(), 1);
}

TEST_F(RideClockTest, PauseAcrossAnEventHoldsItUntilTheResume)
{
    m_clock.start();
    takeTold();
    wallAt(50000);
    m_clock.pause();
    EXPECT_FALSE(m_clock.timer().isActive());
    wallAt(500000); // past every event, paused
    EXPECT_TRUE(takeTold().isEmpty());
    EXPECT_EQ(m_clock.simulatedTime(), 50000);
    m_clock.resume();
    // The 450 s spent paused do not count: the ride stands at 50 s, 10 s short of the approach.
    EXPECT_EQ(m_clock.timer().interval(), 10000);
    wallAt(510000);
    EXPECT_EQ(takeTold(), QStringList{u"00:01:00 approach 2"_s});
}

TEST_F(RideClockTest, SpeedChangeKeepsTheSimulatedTime)
{
    m_clock.start();
    wallAt(30000);
    ASSERT_TRUE(m_clock.setSpeed(30));
    EXPECT_EQ(m_clock.simulatedTime(), 30000);
    EXPECT_EQ(m_clock.timer().interval(), 1000); // 30 s simulated to the approach
}

// The wall time never moves here; the simulated time alone jumps to the approach, and the arrival
// is then 30 s away.
TEST_F(RideClockTest, SkipMakesTheNextEventNow)
{
    m_clock.start();
    takeTold();
    m_clock.skipToNextEvent();
    EXPECT_EQ(takeTold(), QStringList{u"00:01:00 approach 2"_s});
    EXPECT_EQ(m_clock.simulatedTime(), 60000);
    EXPECT_EQ(m_clock.timer().interval(), 30000);
}

TEST_F(RideClockTest, ManualStepAndRequestDuringTheRide)
{
    m_clock.start();
    takeTold();
    wallAt(10000);
    EXPECT_TRUE(m_clock.requestStop());
    EXPECT_EQ(takeTold(), QStringList{u"00:00:10 request 2"_s});
    // The step moves the schedule, so that stop 2's departure is now, at 10 s. The approach to
    // stop 3 follows 60 s later at 70 s and the last stop at 100 s, instead of 170 s and 200 s.
    // The step itself tells no event.
    m_clock.stepTo(2);
    EXPECT_EQ(m_ride.shownStop(), 2);
    EXPECT_FALSE(m_ride.stopRequested()) << "a step clears the lamp";
    EXPECT_EQ(m_clock.timer().interval(), 60000);
    wallAt(100000);
    EXPECT_EQ(takeTold(), (QStringList{u"00:01:10 approach 3"_s, u"00:01:40 last 3"_s, u"00:01:40 end 3"_s}));
}

} // namespace
