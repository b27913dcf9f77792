/*
 * Runs a bus ride over a three-stop route on a clock that the tests move by hand, and checks what
 * each ride event does to the display state and to the voice. The fixture writes a fare file and a
 * list of English names to a temporary folder, sets the route on a RouteSession, and only then
 * listens to the ride. Each event is logged together with the display state at that moment, while
 * spoken lines and chimes go to a list of their own. A ride has to be prepared and started before
 * it is skipped, paused or asked to stop, which startAtEight does.
 */
#include "session/ride_session.h"

#include "fare/fare_file_format.h"
#include "main_window/panel_window.h"
#include "ride/trip_timetable_file.h"
#include "session/route_session.h"
#include "settings/current_settings.h"
#include "sound/sound_player.h"
#include "tests/console/console_fakes.h"
#include "tests/fare/fare_fixture.h"
#include "tests/ride/ride_fixture.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The route session needs a host, but the ride tests look at nothing it is told, so each call is
// dropped.
class RecordingRouteHost final : public RouteSessionHost
{
public:
    void playRouteSetSound() override {}
    void loadAnnouncements(const QString &, const QString &) override {}
    void enableStepping() override {}
    void showMessage(const QString &) override {}
};

// Swallows the drawing; these tests read the display through session.displayState() instead of a
// window.
class NullPanel final : public PanelDisplay
{
public:
    void showStopCells(const std::vector<CellWrite> &) override {}
    void showStopName(const QString &) override {}
    void blank() override {}
    void unblank() override {}
    void lightAllCells() override {}
    void zeroAllCells() override {}
};

// Puts speech and chimes in one list, so that their order relative to each other can be compared
// as well.
class RecordingRideHost final : public RideSessionHost
{
public:
    void announce(const RideEvent &event, const QString &english) override
    {
        // The " / " appears only when English was passed, so a line without it shows that the
        // Japanese was spoken alone.
        calls << u"say " + event.japanese.join(u' ') + (english.isEmpty() ? QString() : u" / " + english);
    }
    void playStopRequestChime() override { calls << QStringLiteral("chime"); }

    QStringList calls;
};

// Reduces the ride part to one word for the log; a state without a ride part gives "no ride".
QString guidanceOf(const DisplayState &state)
{
    if (!state.ride)
        return QStringLiteral("no ride");
    switch (state.ride->guidance) {
    case DisplayState::RidePart::Guidance::Next: return QStringLiteral("next");
    case DisplayState::RidePart::Guidance::Approaching: return QStringLiteral("approaching");
    case DisplayState::RidePart::Guidance::StopRequested: break;
    }
    // Reached from the StopRequested case. With no default label, a compiler can still warn when a
    // new guidance value is not handled.
    return QStringLiteral("requested");
}

// Whole seconds are enough for the log: the division drops the rest, so 28,860,000 ms becomes
// 28,860 s and reads 08:01:00.
QString timeOf(qint64 milliseconds)
{
    return TripTimetableFile::timeText(static_cast<qint32>(milliseconds / 1000));
}

// Route 12 of three stops 停留所1..3 with English names, ridden on fixed times (90 s between
// stops, 20 s at them, "まもなく" 30 s before) from 08:00, on a clock the test moves.
class RideSessionTest : public ::testing::Test
{
protected:
    // The order matters: the files are written and closed before the route is set, and the
    // listener is connected before any ride starts, so the first departure is logged too.
    RideSessionTest()
    {
        QFile fares(m_dir.filePath(QStringLiteral("12.hy3")));
        EXPECT_TRUE(fares.open(QIODevice::WriteOnly));
        fares.write(FareFile::write(numberedStops(3)));
        fares.close();
        QFile english(m_dir.filePath(QStringLiteral("english_names.csv")));
        EXPECT_TRUE(english.open(QIODevice::WriteOnly));
        english.write(u"停留所1,One\n停留所2,Two\n停留所3,Three\n"_qs.toUtf8());
        english.close();
        RouteSetRequest request;
        request.fareFolder = m_dir.path();
        request.routeText = QStringLiteral("12");
        request.sectionText = QStringLiteral("1");
        request.previewDate = QStringLiteral("01-02-2027");
        EXPECT_TRUE(session.setRoute(request));
        // The state is read inside the signal, so the log proves that the display has already
        // changed when the event is told. The event's stop counts from 0 and the shown stop from
        // 1: leaving stop 0 is logged as "departure 1 shown 2".
        QObject::connect(&ride, &RideSession::eventHappened, [this](const RideEvent &event) {
            const DisplayState &state = session.displayState();
            log << timeOf(event.time) + u' ' + kindName(event.kind) + u' ' + QString::number(event.stop + 1)
                    + u" shown " + QString::number(state.shownStop) + u' ' + guidanceOf(state);
        });
    }

    // A failed ASSERT here leaves only this helper, not the test that called it; the error text is
    // printed with it.
    void startAtEight(const RideSettings &settings = {})
    {
        QString error;
        ASSERT_TRUE(ride.prepare(m_dir.path(), QStringLiteral("12"), settings, &error)) << error.toStdString();
        ASSERT_TRUE(ride.start(-1, 8 * 3600 * 1000, &error)) << error.toStdString();
    }

    // Members are built from top to bottom and hold references to earlier ones: the session to the
    // panel, options, route, sound and host, and the ride to the session. Keep a member below what
    // it refers to.
    QTemporaryDir m_dir;
    QStringList soundLog;
    RecordingCommands commands{soundLog};
    SoundPlayer sound{commands, QStringLiteral("unario"), [](int) {}};
    NullPanel panel;
    CurrentSettings options;
    RouteData route;
    RecordingRouteHost routeHost;
    RouteSession session{panel, options, route, sound, routeHost, [](int) {}};
    RecordingRideHost host;
    // Wall time in milliseconds. The ride reads it through the lambda below, so adding to it is
    // how a test lets time pass.
    qint64 wall = 1000;
    RideSession ride{session, route, host, [this] { return wall; }};
    QStringList log;
};

// Walks one ride from its start to its end, comparing the events step by step and the spoken lines
// at the end.
TEST_F(RideSessionTest, EventsDriveTheDisplayAndTheVoiceToTheLastStop)
{
    // Each step of the table: what the test does, then the events it brings.
    struct Step
    {
        const char *action;
        QStringList events;
    };
    // From 08:00:00 the bus reaches stop 2 after 90 s at 08:01:30, is announced 30 s earlier, and
    // leaves 20 s after arriving, at 08:01:50. Stop 3 follows at 08:03:20. A second request for
    // the same stop and a skip after the end bring no event.
    const std::vector<Step> table{
        {"start", {u"08:00:00 departure 1 shown 2 next"_qs}},
        {"skip", {u"08:01:00 approach 2 shown 2 approaching"_qs}},
        {"request", {u"08:01:00 request 2 shown 2 requested"_qs}},
        {"request", {}},
        {"skip", {u"08:01:30 arrival 2 shown 2 next"_qs}},
        {"skip", {u"08:01:50 departure 2 shown 3 next"_qs}},
        // Before the approach the request lamp stays lit through "まもなく".
        {"request", {u"08:01:50 request 3 shown 3 requested"_qs}},
        {"skip", {u"08:02:50 approach 3 shown 3 requested"_qs}},
        {"skip", {u"08:03:20 last 3 shown 3 next"_qs, u"08:03:20 end 3 shown 3 no ride"_qs}},
        {"skip", {}},
    };
    for (const Step &step : table) {
        log.clear();
        // As a std::string, so that == compares the text and not the pointers.
        const std::string action = step.action;
        if (action == "start")
            startAtEight();
        else if (action == "skip")
            ride.skipToNextEvent();
        else if (action == "request")
            ride.requestStop();
        EXPECT_EQ(log, step.events) << action;
        if (action == "start") {
            EXPECT_TRUE(ride.running());
        }
    }
    EXPECT_FALSE(ride.running());
    // Counts from 0, so this is the third stop, where the display stays after the ride has ended.
    EXPECT_EQ(route.CurrentStop, 2);
    // Three requests were made but there are two chimes, as the repeated one is not taken. Each
    // chime comes before its spoken line, and the arrival at stop 2 says nothing.
    EXPECT_EQ(host.calls,
              (QStringList{u"say 次は、停留所2です。 / The next stop is Two."_qs,
                           u"say まもなく、停留所2です。 / We will soon arrive at Two."_qs, u"chime"_qs,
                           u"say 次、止まります。 / The bus will stop at the next stop."_qs,
                           u"say 次は、停留所3です。 / The next stop is Three."_qs, u"chime"_qs,
                           u"say 次、止まります。 / The bus will stop at the next stop."_qs,
                           u"say まもなく、停留所3です。 / We will soon arrive at Three."_qs,
                           u"say 終点、停留所3です。 / This is the last stop, Three."_qs}));
}

// Checks the arithmetic of the simulated time through a change of speed, a pause and a resume.
TEST_F(RideSessionTest, TheRidePartKeepsTheSimulatedTimeAndTheArrivalsDue)
{
    startAtEight();
    ASSERT_TRUE(session.displayState().ride);
    // A copy, so the values at the start remain whatever the ride does next.
    const DisplayState::RidePart start = *session.displayState().ride;
    EXPECT_EQ(start.simulatedTimeAt(wall), 8 * 3600 * 1000);
    // The first stop has no arrival to wait for and holds -1. The third is due after 90 + 20 + 90
    // = 200 s.
    EXPECT_EQ(start.arrivals, (std::vector<qint64>{-1, (8 * 3600 + 90) * 1000, (8 * 3600 + 200) * 1000}));
    ASSERT_TRUE(ride.setSpeed(60));
    // A refused speed leaves the earlier one in force: the next check still finds ×60.
    EXPECT_FALSE(ride.setSpeed(3));
    // At ×60 a wall second is a simulated minute, until the pause holds it.
    EXPECT_EQ(session.displayState().ride->simulatedTimeAt(wall + 1000), (8 * 3600 + 60) * 1000);
    // Half a wall second at ×60 is 30 simulated seconds, so the pause holds the ride at 08:00:30
    // even a wall minute later.
    wall += 500;
    ride.pause();
    EXPECT_TRUE(session.displayState().ride->paused);
    EXPECT_EQ(session.displayState().ride->simulatedTimeAt(wall + 60'000), (8 * 3600 + 30) * 1000);
    ride.resume();
    // The time runs on from where it was held: 30 s plus one wall second at ×60 gives 90 s.
    EXPECT_EQ(session.displayState().ride->simulatedTimeAt(wall + 1000), (8 * 3600 + 90) * 1000);
    ride.stop();
    EXPECT_FALSE(session.displayState().ride);
    // Stopping takes the ride part away but leaves the display at stop 2, index 1.
    EXPECT_EQ(route.CurrentStop, 1);
}

// The step goes to the route session; the ride takes over the new position when followManualStep
// is called.
TEST_F(RideSessionTest, AManualStepMovesTheRideOnToThatStop)
{
    startAtEight();
    session.step(Step::Forward);
    ride.followManualStep();
    ASSERT_NE(ride.nextEvent(), nullptr);
    // The bus stands where the step put it, as just left for the last stop.
    EXPECT_EQ(ride.nextEvent()->kind, RideEvent::Kind::Approach);
    EXPECT_EQ(ride.nextEvent()->stop, 2);
    // The clock is still at 08:00:00 and a new leg of 90 s starts there, so the approach falls at
    // 08:01:00 and the arrival at 08:01:30 instead of 08:03:20.
    EXPECT_EQ(ride.nextEvent()->time, (8 * 3600 + 60) * 1000);
    log.clear();
    ride.skipToNextEvent();
    ride.skipToNextEvent();
    // Two skips give three entries, because the last arrival and the end of the ride come
    // together.
    EXPECT_EQ(log, (QStringList{u"08:01:00 approach 3 shown 3 approaching"_qs, u"08:01:30 last 3 shown 3 next"_qs,
                                u"08:01:30 end 3 shown 3 no ride"_qs}));
}

// The file of English names is still in the folder, so it is the setting alone that silences the
// English.
TEST_F(RideSessionTest, EnglishOffSaysTheJapaneseAlone)
{
    RideSettings settings;
    settings.english = false;
    startAtEight(settings);
    EXPECT_EQ(host.calls, QStringList{u"say 次は、停留所2です。"_qs});
}

TEST(RideSettingsTest, KeepsItsChoicesInItsOwnFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("ride.ini"));
    // The file does not exist yet, and loading it gives the default choices.
    EXPECT_EQ(RideSettings::load(path), RideSettings{});
    const RideSettings chosen{false, true};
    // An empty text means that saving succeeded; otherwise it holds something to show.
    ASSERT_EQ(chosen.save(path), QString());
    EXPECT_EQ(RideSettings::load(path), chosen);
}

} // namespace
