#include "app/simulator.h"

#include "console/operation_panel.h"
#include "controls/segment_digit.h"
#include "gtfs_window/feed_opening.h"
#include "support/child_widget.h"
#include "support/panel_window_probe.h"
#include "tests/gtfs/gtfs_test_feed.h"

#include "announce/speech_engine.h"

#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

ConsoleServices quietServices()
{
    ConsoleServices services;
    services.createSpeechEngine = []() -> std::unique_ptr<SpeechEngine> { return nullptr; };
    services.lampTestWait = [](int) {};
    return services;
}

// After "読み込む" the route stands in the console's entry; "区間", a section and "リセット"
// typed on the keyboard set it from the fare folder the import wrote into.
TEST(SimulatorFeed, AnImportedRouteIsSetByItsSectionAndReset)
{
    QTemporaryDir folder;
    const QString zip = folder.filePath(u"feed.zip"_s);
    ASSERT_TRUE(GtfsTestFeed::city().writeZip(zip));
    Simulator simulator(quietServices());
    ProgramSettings settings = simulator.settings().value();
    settings.folders.fares = folder.path();
    settings.folders.announcements = folder.path();
    simulator.settings().set(settings);
    simulator.start();

    simulator.feedOpening().open(zip);
    GtfsImportWindow *window = simulator.feedOpening().window();
    ASSERT_TRUE(window);
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->choice() != nullptr; }, 10000));
    QInputMethodEvent typed;
    typed.setCommitString(u"12_0_0700"_s);
    QCoreApplication::sendEvent(child<QLineEdit>(*window, u"patternFilter"_s), &typed);
    child<QRadioButton>(*window, u"numbering2"_s)->click();
    child<QPushButton>(*window, u"importButton"_s)->click();
    OperationPanel &console = simulator.operationPanel();
    const QLabel *routeDisplay = child<QLabel>(console, u"Label2(0)"_s);
    ASSERT_TRUE(QTest::qWaitFor([&] { return routeDisplay->text() == u"12"_s; }, 10000));
    EXPECT_EQ(console.keypadTarget(), KeypadEntry::TargetRoute);

    for (const Qt::Key key : {Qt::Key_S, Qt::Key_1, Qt::Key_Return, Qt::Key_PageDown, Qt::Key_PageDown,
                              Qt::Key_PageDown})
        QTest::keyClick(&console, key);
    EXPECT_EQ(simulator.route().RouteNumber, u"12"_s);
    // At 市役所前, the fourth stop, by stage: the first three tickets pay 200, its own ticket 0.
    const PanelWindowProbe panel(simulator.mainWindow());
    for (int cell = 1; cell <= 3; ++cell)
        EXPECT_EQ(panel.fareCell(cell)->value(), QVariant(200)) << cell;
    QThreadPool::globalInstance()->waitForDone();
}

} // namespace
