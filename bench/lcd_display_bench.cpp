// One stop display of a 301-stop route on the LED panel and the LCD window together, the LCD
// drawn at once at 1920 x 540 (two full-HD-wide screens) and at 3840 x 1080. Target: under one
// frame (16 ms).
#include "console/operation_panel.h"
#include "full_route.h"
#include "lcd_display/lcd_display_window.h"
#include "lcd_display/written_kana.h"
#include "main_window/panel_window.h"
#include "resource_library/system_faces.h"
#include "settings/current_settings.h"
#include "sound/silent_commands.h"
#include "sound/sound_player.h"

#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// The panel with route 301 set and the LCD window open beside it.
struct Panel
{
    // The order matters: the fare file is written and its folder put into the settings before the
    // route is set, and the LCD window is made from the session's state after that. Later displays
    // reach it through the signal.
    Panel()
    {
        QFile file(folder.filePath(QStringLiteral("301.hy3")));
        ready = file.open(QIODevice::WriteOnly) && file.write(fullRoute()) > 0;
        file.close();
        ProgramSettings given = settings.value();
        given.folders.fares = folder.path();
        settings.set(given);
        ConsoleServices services;
        // Replaces the lamp test's wait with one that returns at once, so setting the route does
        // not spend time on it.
        services.lampTestWait = [](int) {};
        operationPanel = std::make_unique<OperationPanel>(panelWindow, settings, route, sound, std::move(services));
        operationPanel->setRoute(QStringLiteral("301"), QStringLiteral("1"), false);
        RouteSession &session = operationPanel->routeSession();
        lcd = std::make_unique<LcdDisplayWindow>(*operationPanel, session.displayState(), settings, &writtenKana,
                                                 folder.filePath(QStringLiteral("lcd_display.ini")));
        QObject::connect(&session, &RouteSession::displayChanged, lcd.get(), &LcdDisplayWindow::showDisplay);
        lcd->open();
        lcd->waitForNames();
    }

    // Members are destroyed from the last to the first: the LCD window goes before the operation
    // panel it was made from, and that before its settings, route and sound. The folder goes last.
    // Keep this order when adding a member.
    QTemporaryDir folder;
    bool ready = false;
    SilentCommands commands;
    SoundPlayer sound{commands, QStringLiteral("unario"), [](int) {}};
    PanelWindow panelWindow;
    CurrentSettings settings;
    RouteData route;
    std::unique_ptr<OperationPanel> operationPanel;
    std::unique_ptr<LcdDisplayWindow> lcd;
};

void LcdStopDisplayOf301StopRoute(benchmark::State &state)
{
    Panel panel;
    // Catches both a fare file that could not be written and a route that was not read to its full
    // length, either of which would make the figures meaningless.
    if (!panel.ready || panel.route.StopCount != FareTable::Size) {
        state.SkipWithError("the route was not set");
        return;
    }
    const int width = static_cast<int>(state.range(0));
    LcdSettings settings = panel.lcd->settings();
    settings.childFares = state.range(1) != 0;
    panel.lcd->setSettings(settings);
    // Keeps the 32:9 shape: 1920 gives a height of 540 and 3840 gives 1080.
    panel.lcd->resize(width, width * 9 / 32);
    int n = 1;
    for (auto _ : state) {
        panel.operationPanel->showStop(n);
        // Drawn now, as the next frame would draw it.
        panel.lcd->repaint();
        // Goes through the stops in turn and from the last back to 1, so no pass asks for the stop
        // already shown.
        n = n == FareTable::Size ? 1 : n + 1;
    }
    // Checked after the loop, outside the timing: a window without the full route would have had
    // less to draw.
    if (panel.lcd->state().ticketCount() != FareTable::Size)
        state.SkipWithError("the LCD does not show the route");
}
// The first argument is the window's width, the second turns child fares on with 1. Child fares
// are compared at the smaller width; the larger one runs only with them.
BENCHMARK(LcdStopDisplayOf301StopRoute)
    ->ArgNames({"width", "child"})
    ->Args({1920, 0})
    ->Args({1920, 1})
    ->Args({3840, 1})
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    // Set whatever the environment says, and before the application is made, since Qt chooses its
    // platform then.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QApplication app(argc, argv);
    installSystemFaceSubstitutions();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
