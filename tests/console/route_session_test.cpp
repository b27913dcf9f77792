/*
 * Tests a RouteSession from setting a route, through the lamp test and the stepping, to blanking.
 * Most tests draw on a real PanelWindow and read the fares back from its cells, while a recording
 * host, a command log and a list of pauses catch what leaves the session. A route has to be set
 * before stops are shown. Fares are on the cells when a call returns, but the stop's name is drawn
 * at a later turn of the event loop, so tests that look at the name run the waiting events first.
 */
#include "session/route_session.h"

#include "controls/segment_digit.h"
#include "controls/stop_name_strip.h"
#include "fare/fare_file_format.h"
#include "main_window/panel_window.h"
#include "settings/current_settings.h"
#include "sound/sound_player.h"
#include "text/cp932_codec.h"
#include "tests/console/console_fakes.h"
#include "tests/fare/fare_fixture.h"

#include "support/panel_window_probe.h"

#include <QCoreApplication>
#include <QDate>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <utility>

namespace {

// Keeps the session's calls in one list so that their order can be checked. The folders are kept
// apart, because in most tests they are not what is compared.
class RecordingHost final : public RouteSessionHost
{
public:
    void playRouteSetSound() override { calls << QStringLiteral("route set sound"); }
    void loadAnnouncements(const QString &folder, const QString &routeFileName) override
    {
        calls << u"announcements " + routeFileName;
        announcementFolders << folder;
    }
    void enableStepping() override { calls << QStringLiteral("stepping"); }
    void showMessage(const QString &text) override { calls << u"message " + text; }
    // Not part of the host interface: the fixture connects the session's stopShown signal to it,
    // which puts the signal in order among the host calls.
    void stopShown()
    {
        calls << QStringLiteral("stop shown");
        // The callback is taken out before it runs, so a stop shown from inside it does not call
        // it again.
        if (onStopShown)
            std::exchange(onStopShown, nullptr)();
    }

    QStringList calls;
    std::function<void()> onStopShown; // once, at the next stop shown
    QStringList announcementFolders;
};

// The panel's verbs as the session calls them, names by the text they show.
class RecordingDisplay final : public PanelDisplay
{
public:
    void showStopCells(const std::vector<CellWrite> &) override { calls << QStringLiteral("cells"); }
    void showStopName(const QString &name) override { calls << name; }
    void blank() override { calls << QStringLiteral("blank"); }
    void unblank() override { calls << QStringLiteral("unblank"); }
    void lightAllCells() override { calls << QStringLiteral("light"); }
    void zeroAllCells() override { calls << QStringLiteral("zero"); }

    QStringList calls;
};

// The route session on a panel with no console: route 12 has 5 stops, stop i's fare column k
// being 100 i + k.
class RouteSessionTest : public ::testing::Test
{
protected:
    // Writes the fare file that setRoute will read and gives the options a stepping sound.
    RouteSessionTest()
    {
        QFile file(m_dir.filePath(QStringLiteral("12.hy3")));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(FareFile::write(numberedStops(5)));
        file.close();
        // Opening it for writing creates the file, and empty is enough: the test only looks for
        // its name in the command log.
        QFile sound(m_dir.filePath(QStringLiteral("step.wav")));
        EXPECT_TRUE(sound.open(QIODevice::WriteOnly));
        // The options are handed over whole, so the present ones are copied, changed in one place
        // and set again.
        ProgramSettings given = options.value();
        // Entry 7 is the sound a forward step plays, as the stepping test shows by finding
        // step.wav in the log.
        given.sounds.paths.at(7) = sound.fileName();
        options.set(given);
    }

    // The section is the number of the stop to begin at, as text: "2" shows stop 2 first.
    RouteSetRequest request(const QString &section) const
    {
        RouteSetRequest asked;
        asked.fareFolder = m_dir.path();
        asked.routeText = QStringLiteral("12");
        asked.sectionText = section;
        asked.previewDate = QStringLiteral("01-02-2027");
        return asked;
    }

    // Reads the number from the panel's own digit cell, so it checks what is displayed and not
    // what the route data holds.
    int cell(int position) const { return PanelWindowProbe(panel).fareCell(position)->value().toInt(); }

    // The session refers to the members above it, so they must stay declared before it and outlive
    // it.
    QTemporaryDir m_dir;
    QStringList log;
    RecordingCommands commands{log};
    SoundPlayer sound{commands, QStringLiteral("unario"), [](int) {}};
    PanelWindow panel;
    CurrentSettings options;
    RouteData route;
    RecordingHost host;
    QList<int> pauses;
    // The pause function only notes the length asked for, so a lamp test costs the tests no
    // waiting time.
    RouteSession session{panel, options, route, sound, host, [this](int milliseconds) { pauses << milliseconds; }};
    // Declared last, since the connection needs both the session and the host to exist.
    const QMetaObject::Connection stopShown
        = QObject::connect(&session, &RouteSession::stopShown, [this] { host.stopShown(); });
};

TEST_F(RouteSessionTest, SetsARouteWithTheLampTestAndShowsItsFirstStop)
{
    ASSERT_TRUE(session.setRoute(request(QStringLiteral("2"))));
    EXPECT_EQ(pauses, QList<int>{3000});
    // The sound comes first and the stop last, when the announcements are loaded and stepping is
    // already enabled.
    EXPECT_EQ(host.calls, (QStringList{QStringLiteral("route set sound"), QStringLiteral("announcements 12"),
                                       QStringLiteral("stepping"), QStringLiteral("stop shown")}));
    EXPECT_EQ(session.shownStop(), 2);
    EXPECT_EQ(session.previewDate(), QStringLiteral("01-02-2027"));
    // Stop 2 has 100 × 2 + k in column k: 202 in column 2 and 260 in column 60.
    EXPECT_EQ(cell(2), 202);
    EXPECT_EQ(cell(60), 260);
}

// Starts one stop before the end of the five, so that a single step reaches it.
TEST_F(RouteSessionTest, StepsWithTheSteppingSoundAndStopsAtTheEnds)
{
    ASSERT_TRUE(session.setRoute(request(QStringLiteral("4"))));
    session.step(Step::Forward);
    EXPECT_EQ(session.shownStop(), 5);
    EXPECT_EQ(cell(60), 560);
    EXPECT_TRUE(log.filter(QStringLiteral("step.wav")).size() > 0);
    const qsizetype commandsAtTheEnd = log.size();
    session.step(Step::Forward);
    EXPECT_EQ(session.shownStop(), 5);
    // At the last stop a step does nothing at all: not even a sound command is sent.
    EXPECT_EQ(log.size(), commandsAtTheEnd);
    // Four steps back lead from stop 5 to stop 1; the fifth finds no earlier stop and stays there.
    for (int back = 0; back < 5; ++back)
        session.step(Step::Back);
    // CurrentStop counts from 0 while shownStop counts from 1.
    EXPECT_EQ(route.CurrentStop, 0);
    EXPECT_EQ(session.shownStop(), 1);
}

TEST_F(RouteSessionTest, LateNightDoublesTheFaresFromTheNextDisplayOn)
{
    ASSERT_TRUE(session.setRoute(request(QStringLiteral("1"))));
    session.setLateNight(true);
    // Switching late night on redraws nothing, so 160 stays until the stop is shown again and
    // becomes 320.
    EXPECT_EQ(cell(60), 160);
    session.showCurrentStop();
    EXPECT_EQ(cell(60), 320);
}

// A click served while a stop's cells are shown, before its name reaches the strip, shows a later
// stop: the strip ends with that stop's name, not the earlier one's.
TEST_F(RouteSessionTest, ALaterStopShownMeanwhileKeepsTheStrip)
{
    std::vector<FareFile::Record> stops = numberedStops(5);
    stops[0].name = Cp932Codec().encode(QStringLiteral("駅前")).bytes;
    stops[2].name = Cp932Codec().encode(QStringLiteral("本町")).bytes;
    // Replaces the fixture's file, and so has to come before setRoute.
    QFile file(m_dir.filePath(QStringLiteral("12.hy3")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(FareFile::write(stops));
    file.close();
    const auto name = [this] { return panel.stopNameStrip()->strip().namePicture(); };
    ASSERT_TRUE(session.setRoute(request(QStringLiteral("3"))));
    QCoreApplication::processEvents();
    // The picture of stop 3's name, kept to compare with at the end. The events are run first
    // because the name is not drawn until then.
    const QImage third = name();
    ASSERT_TRUE(session.showStop(1));
    QCoreApplication::processEvents();
    // If both names gave the same picture, the last check would pass whichever stop had been
    // drawn.
    ASSERT_NE(name(), third);

    bool clickWaiting = true;
    // The timer is set while stop 1 is being shown and fires only when events are processed, which
    // puts the click between the call and the drawing of its name.
    host.onStopShown = [this, &clickWaiting] {
        if (std::exchange(clickWaiting, false))
            QTimer::singleShot(0, &panel, [this] { session.showStop(3); });
    };
    ASSERT_TRUE(session.showStop(1));
    // The first call serves the click, which shows stop 3; the second gives the name queued by
    // that click its turn.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(session.shownStop(), 3);
    EXPECT_EQ(cell(60), 360);
    EXPECT_EQ(name(), third);
}

// There is no fare file for route 9. The sound is played before the route is looked up, but
// neither announcements nor stepping follow.
TEST_F(RouteSessionTest, ARefusedRouteShowsItsMessageThroughTheHost)
{
    RouteSetRequest asked = request(QStringLiteral("1"));
    asked.routeText = QStringLiteral("9");
    EXPECT_FALSE(session.setRoute(asked));
    EXPECT_EQ(host.calls, (QStringList{QStringLiteral("route set sound"),
                                       QStringLiteral("message 指定した系統のデータがありません...")}));
    // No pause means that the lamp test was not begun.
    EXPECT_TRUE(pauses.isEmpty());
}

TEST_F(RouteSessionTest, ABurstOfStopsDrawsOnlyTheLastNameOnceTheWaitingEventsHaveRun)
{
    RecordingDisplay display;
    // A second session on the same route data and host, with a display that notes its calls, so
    // that cells and names can be told apart.
    RouteSession burst{display, options, route, sound, host, [](int) {}};
    ASSERT_TRUE(burst.setRoute(request(QStringLiteral("1"))));
    QCoreApplication::processEvents();
    display.calls.clear();

    burst.step(Step::Forward);
    burst.step(Step::Forward);
    burst.step(Step::Forward);
    // Each step writes its cells at once, while no name has been drawn yet.
    EXPECT_EQ(display.calls, (QStringList{QStringLiteral("cells"), QStringLiteral("cells"), QStringLiteral("cells")}));
    QCoreApplication::processEvents();
    // Three steps from stop 1 end at stop 4, and the names of stops 2 and 3 are never drawn.
    EXPECT_EQ(display.calls.mid(3), QStringList{QStringLiteral("停留所4")});
    // With the name already drawn nothing is pending, so the count stays at three cell writes and
    // one name.
    burst.showPendingStripName();
    EXPECT_EQ(display.calls.size(), 4);
}

TEST_F(RouteSessionTest, TellsTheDisplayStateOfTheLampTestEachStopAndTheBlanking)
{
    // The states are copied as they are told, so earlier ones can be examined after later changes.
    std::vector<DisplayState> told;
    QObject::connect(&session, &RouteSession::displayChanged, [&told](const DisplayState &state) { told.push_back(state); });
    ASSERT_TRUE(session.setRoute(request(QStringLiteral("2"))));
    // One for the lamp test going on, one for it going off and one for the first stop.
    ASSERT_EQ(told.size(), 3u);
    EXPECT_TRUE(told.at(0).lampTest);
    EXPECT_FALSE(told.at(1).lampTest);
    const DisplayState &first = told.at(2);
    EXPECT_EQ(first.shownStop, 2);
    EXPECT_EQ(first.shownName(), QStringLiteral("停留所2"));
    // One entry for each of the five columns. From stop 2 on, column 1 has no fare to show and is
    // empty, not 0.
    EXPECT_EQ(first.fares, (std::vector<std::optional<qint32>>{std::nullopt, 202, 203, 204, 205}));

    session.setLateNight(true);
    session.step(Step::Forward);
    EXPECT_EQ(told.back().shownStop, 3);
    // Index 4 is column 5: stop 3 has 305 there, doubled to 610 by late night.
    EXPECT_EQ(told.back().fares.at(4), 610);
    session.setBlanked(true);
    EXPECT_TRUE(told.back().blanked);
    // Blanking hides the display but does not forget the stop.
    EXPECT_EQ(told.back().shownStop, 3);
    EXPECT_EQ(session.displayState().blanked, true);
}

struct GivenRouteCase
{
    const char *name;
    // Empty when the user has chosen none of the three.
    std::optional<ProgramSettings::TicketDate> date;
    // The text expected from previewDate().
    const char *previewDate;
};

// GoogleTest finds this by argument lookup and prints the row's name instead of its bytes.
void PrintTo(const GivenRouteCase &row, std::ostream *out)
{
    *out << row.name;
}

class GivenRoute : public RouteSessionTest, public ::testing::WithParamInterface<GivenRouteCase>
{
};

// The route and section alone, as a user or the tools give them: the rest comes from the options.
TEST_P(GivenRoute, TakesTheOptionsFoldersAndTheirPreviewDate)
{
    ProgramSettings given = options.value();
    given.folders.fares = m_dir.path();
    // Given without a closing slash, yet the host is expected to receive it with one.
    given.folders.announcements = QStringLiteral("/放送");
    given.ticketPreview.date = GetParam().date;
    // Written unlike the session's own month-day-year form, so the result shows which of the two
    // was used.
    given.ticketPreview.fixedDate = QStringLiteral("2026/12/19");
    options.set(given);

    ASSERT_TRUE(session.setRoute(QStringLiteral("12"), QStringLiteral("3"), QDate(2027, 1, 2)));
    EXPECT_EQ(session.shownStop(), 3);
    EXPECT_EQ(cell(60), 360);
    EXPECT_EQ(host.announcementFolders, QStringList{QStringLiteral("/放送/")});
    // The first two choices give the day passed to setRoute, 2 January 2027, as "01-02-2027". A
    // fixed date, or no choice, gives the fixed text unchanged.
    EXPECT_EQ(session.previewDate(), QString::fromUtf8(GetParam().previewDate));
}

INSTANTIATE_TEST_SUITE_P(
    PreviewDates, GivenRoute,
    ::testing::Values(GivenRouteCase{"AtPrint", ProgramSettings::TicketDate::AtPrint, "01-02-2027"},
                      GivenRouteCase{"AtRouteSet", ProgramSettings::TicketDate::AtRouteSet, "01-02-2027"},
                      GivenRouteCase{"Fixed", ProgramSettings::TicketDate::Fixed, "2026/12/19"},
                      GivenRouteCase{"NoneChosen", std::nullopt, "2026/12/19"}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
