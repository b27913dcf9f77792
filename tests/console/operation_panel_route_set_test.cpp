/*
 * Follows a route set from the reset button to the fare cells: checking the input, running the
 * lamp test, showing the stop and, if the preview is in use, drawing its ticket. Refusals are
 * checked for leaving pauses, buttons or cells untouched. The expected fares come from the
 * fixture's rule of 100 times the stop plus the column, so a cell's value tells which stop is
 * displayed. Options are changed before the step that reads them.
 */
#include "tests/console/operation_panel_fixture.h"

#include "support/panel_window_probe.h"

#include <QDate>

namespace {

TEST_F(OperationPanelTest, SteppingAndBlankingWaitForTheFirstRouteSet)
{
    for (const QString &name : {QStringLiteral("Command2(0)"), QStringLiteral("Command2(1)"),
                                QStringLiteral("Check1")})
        EXPECT_FALSE(control(name)->isEnabled()) << name.toStdString();
    setRoute({1, 2}, {2});
    for (const QString &name : {QStringLiteral("Command2(0)"), QStringLiteral("Command2(1)"),
                                QStringLiteral("Check1")})
        EXPECT_TRUE(control(name)->isEnabled()) << name.toStdString();
}

TEST_F(OperationPanelTest, RouteSetRunsTheLampTestThenShowsTheFirstStop)
{
    QStringList lit;
    // Samples two cells inside the wait, the only moment when the lamp test can be seen; by the
    // time setRoute returns, the fares have replaced it.
    duringPause = [&] { lit << cell(1).toString() << cell(60).toString(); };
    setRoute({0, 0, 0, 1, 2}, {4});
    EXPECT_EQ(pauses, QList<int>{3000});
    // The expected text is as many 8s as the cell has digits, so it lights every segment.
    const QString allSegments(PanelWindowProbe(panelWindow).fareCell(1)->digitCount(), u'8');
    EXPECT_EQ(lit, (QStringList{allSegments, allSegments}));
    EXPECT_EQ(playedOn(QStringLiteral("S1")).last(), soundFile(0));

    // The leading zeros stay in the route number although the data comes from the file for route
    // 12. Section 4 gives index 3, so stop 4 is shown: cell 4 is 404 and cell 60 is 460, while
    // positions 1 and 3, before that section, show 0.
    EXPECT_EQ(route.RouteNumber, QStringLiteral("00012"));
    EXPECT_EQ(route.CurrentStop, 3);
    for (int position : {1, 3})
        EXPECT_EQ(cell(position), QVariant(0)) << position;
    EXPECT_EQ(cell(4).toInt(), 404);
    EXPECT_EQ(cell(60).toInt(), 460);
    EXPECT_TRUE(messages.calls.isEmpty());
}

TEST_F(OperationPanelTest, RefusedRouteSetShowsItsMessageAndLeavesTheButtons)
{
    setRoute({9}, {1});
    ASSERT_EQ(messages.calls.size(), 1);
    const FakeMessageBox::Call &shown = messages.calls.first();
    EXPECT_EQ(shown.prompt, QStringLiteral("指定した系統のデータがありません..."));
    EXPECT_EQ(shown.buttons, QMessageBox::Ok);
    EXPECT_EQ(shown.icon, QMessageBox::NoIcon);
    EXPECT_EQ(shown.title, QStringLiteral("ユナリオ"));
    // The refusal comes before the lamp test, so no wait is recorded and stepping stays disabled.
    EXPECT_TRUE(pauses.isEmpty());
    EXPECT_FALSE(control(QStringLiteral("Command2(1)"))->isEnabled());

    // The route has five stops, yet section 5 is already too large; section 4, used in the test
    // above, is accepted.
    setRoute({1, 2}, {5});
    EXPECT_EQ(messages.prompts().last(),
              QStringLiteral("指定した区間はデータの数よりも多いです...\r\n  解決法：正しい区間を入力して下さい."));
}

TEST_F(OperationPanelTest, PreviewDateIsTodayUnlessTheOptionsFixIt)
{
    setTicketDate(ProgramSettings::TicketDate::AtRouteSet);
    setRoute({1, 2}, {1});
    EXPECT_EQ(operationPanel.previewDate(), QDate::currentDate().toString(QStringLiteral("MM-dd-yyyy")));

    setTicketDate(ProgramSettings::TicketDate::Fixed);
    // The fixed date is passed on exactly as written, whereas today's date is formatted with the
    // month first.
    setFixedDate(QStringLiteral("2026/01/02"));
    setRoute({1, 2}, {1});
    EXPECT_EQ(operationPanel.previewDate(), QStringLiteral("2026/01/02"));
}

TEST_F(OperationPanelTest, TicketIsDrawnOnlyWithThePreviewInUse)
{
    setRoute({0, 0, 0, 1, 2}, {3});
    EXPECT_TRUE(tickets.isEmpty());

    changeSettings([](ProgramSettings &given) {
        given.ticketPreview.used = true;
        given.ticketPreview.pluginPath = QStringLiteral("/plugins/bus.4SP");
        given.ticketPreview.date = ProgramSettings::TicketDate::Fixed;
    });
    // Section 3 is index 2, and the step forward makes it 3, so the ticket is for stop 4. The
    // route "00012" reaches the drawing as the number 12. The plugin path need not exist, because
    // the fake only records the ticket.
    setFixedDate(QStringLiteral("2026/12/24"));
    operationPanel.stepStop(Step::Forward);
    ASSERT_EQ(tickets.size(), 1);
    const TicketDrawing &ticket = tickets.front();
    EXPECT_EQ(ticket.pluginPath, QStringLiteral("/plugins/bus.4SP"));
    EXPECT_EQ(ticket.stopName, QStringLiteral("停留所4"));
    EXPECT_EQ(ticket.dateText, QStringLiteral("2026/12/24"));
    EXPECT_EQ(ticket.timeText.size(), 8);
    EXPECT_EQ(ticket.routeNumber, 12);
    EXPECT_EQ(ticket.ticketNumber, 4);
    EXPECT_EQ(ticket.stopPosition, 4);
    EXPECT_EQ(ticket.companyIndex, -1);

    setTicketDate(ProgramSettings::TicketDate::AtPrint);
    // With this choice the date is taken when the ticket is drawn, so a step is enough and the
    // route need not be set again.
    operationPanel.stepStop(Step::Back);
    EXPECT_EQ(tickets.back().dateText, QDate::currentDate().toString(QStringLiteral("MM-dd-yyyy")));
}

TEST_F(OperationPanelTest, StopDisplayWritesInformationDigitsOverTheFares)
{
    changeSettings([](ProgramSettings &given) {
        given.informationDigits.stopOn = true;
        given.informationDigits.stopCell = 10;
        given.informationDigits.routeOn = true;
        given.informationDigits.routeCell = 20;
    });
    setRoute({0, 0, 0, 1, 2}, {2});
    // Section 2 would put fare 210 into cell 10, but the stop number 2 replaces it. Cell 20 gets
    // the route as text with its zeros, and cell 21 keeps its fare, 100 * 2 + 21 = 221.
    EXPECT_EQ(cell(10).toInt(), 2);
    EXPECT_EQ(cell(20), QVariant(QStringLiteral("00012")));
    EXPECT_EQ(cell(21).toInt(), 221);
}

TEST_F(OperationPanelTest, StopDisplayRefusesPositionsOutsideTheTable)
{
    setRoute({1, 2}, {1});
    // A marker that no fare here equals; it survives only if the refused calls leave the cells
    // alone.
    PanelWindowProbe(panelWindow).fareCell(5)->setValue(7);
    EXPECT_FALSE(operationPanel.showStop(0));
    EXPECT_FALSE(operationPanel.showStop(302));
    EXPECT_EQ(cell(5).toInt(), 7);
    // Positions 1 to 301 are the range, with 0 and 302 just outside. The limit is the table's size
    // and not the route's five stops.
    EXPECT_TRUE(operationPanel.showStop(301));
}

} // namespace
