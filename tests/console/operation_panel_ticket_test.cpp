/*
 * Checks which date, time, company, stop and plugin each previewed ticket carries. The tests set a
 * replaceable clock and the ticket settings, then set a route, step, or choose in the company
 * list, and read the newest entry of the fixture's list of drawn tickets. Plugins are written to a
 * temporary folder from a valid JSON object and reach the panel either by a direct load or through
 * the options dialog.
 */
#include "tests/console/operation_panel_fixture.h"
#include "tests/resource_library/ticket_plugin_fixture.h"

#include <QComboBox>
#include <QTimer>

namespace {

class OperationPanelTicketTest : public OperationPanelTest
{
protected:
    OperationPanelTicketTest()
    {
        // The preview is switched on before a test body runs, so the first route set already draws
        // a ticket.
        changeSettings([](ProgramSettings &given) { given.ticketPreview.used = true; });
    }

    void stepForward() { control<QPushButton>(u"Command2(1)"_qs)->click(); }
};

TEST_F(OperationPanelTicketTest, TheDateKeptAtRouteSetOutlastsMidnightAndTodaysDoesNot)
{
    // Ten seconds before midnight, so that the next clock, fifteen seconds later, falls on the
    // following day.
    clock = [] { return QDateTime(QDate(2026, 12, 19), QTime(23, 59, 50)); };
    setTicketDate(ProgramSettings::TicketDate::AtRouteSet);
    setRoute({1, 2}, {1});
    ASSERT_EQ(tickets.size(), 1);
    EXPECT_EQ(tickets.back().dateText, u"12-19-2026"_qs);
    EXPECT_EQ(tickets.back().timeText, u"23:59:50"_qs);

    clock = [] { return QDateTime(QDate(2026, 12, 20), QTime(0, 0, 5)); };
    stepForward();
    // The date stays that of the route set while the time follows the clock, so the two together
    // name a moment that never was.
    EXPECT_EQ(tickets.back().dateText, u"12-19-2026"_qs);
    EXPECT_EQ(tickets.back().timeText, u"00:00:05"_qs);

    // The setting alone is enough: the next step takes the date from the clock, with no new route
    // set.
    setTicketDate(ProgramSettings::TicketDate::AtPrint);
    stepForward();
    EXPECT_EQ(tickets.back().dateText, u"12-20-2026"_qs);

    setTicketDate(ProgramSettings::TicketDate::AtRouteSet);
    // Setting the route again replaces the kept date, so the 19th gives way to the 20th.
    setRoute({1, 2}, {1});
    EXPECT_EQ(tickets.back().dateText, u"12-20-2026"_qs);
}

TEST_F(OperationPanelTicketTest, TheFixedDateIsTheLabelsWhateverTheDay)
{
    // A day far from the label's, so that a date taken from the clock could not pass for the fixed
    // one.
    clock = [] { return QDateTime(QDate(2030, 1, 1), QTime(12, 0)); };
    setFixedDate(u"2024/03/05"_qs);
    setTicketDate(ProgramSettings::TicketDate::Fixed);
    setRoute({1, 2}, {1});
    // The label's text comes through as written, slashes included, and is not turned into the
    // month-day-year form of the clock's dates.
    EXPECT_EQ(tickets.back().dateText, u"2024/03/05"_qs);
}

TEST_F(OperationPanelTicketTest, ThePluginsCompaniesComeWithTheFirstChosenAndAChoiceRedrawsTheTicket)
{
    QTemporaryDir dir;
    const QString plugin = writePluginFile(dir.filePath(u"t.4SP"_qs), pluginJson(validPluginObject()));
    settings.loadTicketPlugin(plugin);
    ASSERT_FALSE(settings.ticketCompanies().isEmpty());
    operationPanel.showTicketPlugin();
    auto *companies = control<QComboBox>(u"Combo1"_qs);
    ASSERT_EQ(companies->count(), 2);
    EXPECT_EQ(companies->itemText(1), u"乙バス"_qs);
    // The ticket carries the first company while none is chosen, so the list shows it chosen.
    EXPECT_EQ(companies->currentIndex(), 0);
    EXPECT_EQ(control<QWidget>(u"picSeirikenPrev"_qs)->size(), QSize(120, 80));

    setRoute({1, 2}, {1});
    EXPECT_EQ(tickets.back().companyIndex, 0);
    // Counted just before the choice, so that exactly one further ticket can be put down to it.
    const qsizetype drawn = tickets.size();
    companies->setCurrentIndex(1);
    ASSERT_EQ(tickets.size(), drawn + 1);
    EXPECT_EQ(tickets.back().companyIndex, 1);
    // The redraw is for the stop already shown; choosing a company does not step.
    EXPECT_EQ(tickets.back().stopPosition, 1);
    stepForward();
    EXPECT_EQ(tickets.back().companyIndex, 1);
}

TEST_F(OperationPanelTicketTest, APluginChosenInTheOptionsDrawsTheShownStopsTicketAtOnce)
{
    // Made before the options open, since the plugin picked in them reaches the panel through this
    // signal.
    QObject::connect(&settings, &CurrentSettings::ticketPluginChanged, &operationPanel,
                     &OperationPanel::showTicketPlugin);
    operationPanel.show();
    setRoute({1, 2}, {2});
    ASSERT_FALSE(tickets.isEmpty());
    EXPECT_TRUE(tickets.back().pluginPath.isEmpty());

    QTemporaryDir dir;
    const QString plugin = writePluginFile(dir.filePath(u"t.4SP"_qs), pluginJson(validPluginObject()));
    pickers.fileAnswer = plugin;
    // Queued before the click that opens the options, so that it runs while they are open: the
    // first button takes the file the picker answers with, the second closes them with OK.
    QTimer::singleShot(0, &options, [this] {
        child<QPushButton>(options, u"Command1"_qs)->click();
        child<QPushButton>(options, u"Command4"_qs)->click();
    });
    control<QPushButton>(u"Command4"_qs)->click();
    EXPECT_EQ(tickets.back().pluginPath, plugin);
    // Still stop 2, where the route was set, though nobody stepped or set the route again after
    // the plugin was picked.
    EXPECT_EQ(tickets.back().stopPosition, 2);
    EXPECT_EQ(tickets.back().companyIndex, 0);
}

TEST_F(OperationPanelTicketTest, NoTicketIsDrawnBeforeAStopIsShown)
{
    QTemporaryDir dir;
    settings.loadTicketPlugin(writePluginFile(dir.filePath(u"t.4SP"_qs), pluginJson(validPluginObject())));
    ASSERT_FALSE(settings.ticketCompanies().isEmpty());
    operationPanel.showTicketPlugin();
    // Choosing a company redraws the shown stop's ticket, but no route has been set here, so there
    // is no stop to draw for.
    control<QComboBox>(u"Combo1"_qs)->setCurrentIndex(1);
    EXPECT_TRUE(tickets.isEmpty());
}

} // namespace
