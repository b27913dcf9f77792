// The console's route set without its 3000 ms pause, and one stop display, for a 301-stop
// route. Targets: under 5 ms and under 1 ms.
#include "console/operation_panel.h"
#include "full_route.h"
#include "main_window/panel_window.h"
#include "resource_library/system_faces.h"
#include "settings/current_settings.h"
#include "sound/silent_commands.h"
#include "sound/sound_player.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// The panel with route 301 on the keypad and in the fare folder, the lamp test's hold left out.
struct Panel
{
    // The fare file and the folder setting come before the console is made, and the keys are
    // pressed last, so a benchmark only has to press the button that sets the route.
    Panel()
    {
        QFile file(folder.filePath(QStringLiteral("301.hy3")));
        // Stays false when the file cannot be opened or nothing is written; each benchmark checks
        // it before it measures.
        ready = file.open(QIODevice::WriteOnly) && file.write(fullRoute()) > 0;
        file.close();
        ProgramSettings given = settings.value();
        given.folders.fares = folder.path();
        settings.set(given);
        ConsoleServices services;
        services.lampTestWait = [](int) {};
        operationPanel = std::make_unique<OperationPanel>(panelWindow, settings, route, sound, std::move(services));
        // The keys are found by object name; the last three spell the route, 3, 0, 1, as in
        // 301.hy3.
        for (const char *name : {"CommandButton1(10)", "CommandButton1(3)", "CommandButton1(0)",
                                 "CommandButton1(1)"})
            button(name)->click();
    }

    QPushButton *button(const char *name) const
    {
        // Gives null for an unknown name, and the callers click without a check, so the names must
        // match the console's.
        return operationPanel->findChild<QPushButton *>(QString::fromLatin1(name));
    }

    // The console is handed the members above it and is declared last, so it is destroyed before
    // them.
    QTemporaryDir folder;
    bool ready = false;
    SilentCommands commands;
    SoundPlayer sound{commands, QStringLiteral("unario"), [](int) {}};
    PanelWindow panelWindow;
    CurrentSettings settings;
    RouteData route;
    std::unique_ptr<OperationPanel> operationPanel;
};

void RouteSetWithoutPause(benchmark::State &state)
{
    Panel panel;
    if (!panel.ready) {
        state.SkipWithError("cannot write the fare file");
        return;
    }
    // Looked up outside the loop, so that the search is not timed.
    QPushButton *reset = panel.button("Command1(1)");
    for (auto _ : state) {
        reset->click();
        benchmark::DoNotOptimize(panel.route.StopCount);
    }
    // Without this check a press that sets no route would pass for a very fast one.
    if (panel.route.StopCount != FareTable::Size)
        state.SkipWithError("the route was not set");
}
BENCHMARK(RouteSetWithoutPause)->Unit(benchmark::kMillisecond);

void DispDataOf301StopRoute(benchmark::State &state)
{
    Panel panel;
    if (!panel.ready) {
        state.SkipWithError("cannot write the fare file");
        return;
    }
    // The route is set once before the loop and is not part of the time.
    panel.button("Command1(1)")->click();
    int n = 1;
    for (auto _ : state) {
        benchmark::DoNotOptimize(panel.operationPanel->showStop(n));
        // Walks the stops in a ring, 1, 2 and so on to 301 and back to 1, so each turn shows
        // another stop than the one before.
        n = n == FareTable::Size ? 1 : n + 1;
    }
}
BENCHMARK(DispDataOf301StopRoute)->Unit(benchmark::kMicrosecond);

// The stop display with the turn of the event loop that draws its name on the strip.
void DispDataAndNameOf301StopRoute(benchmark::State &state)
{
    Panel panel;
    if (!panel.ready) {
        state.SkipWithError("cannot write the fare file");
        return;
    }
    panel.button("Command1(1)")->click();
    int n = 1;
    for (auto _ : state) {
        benchmark::DoNotOptimize(panel.operationPanel->showStop(n));
        QCoreApplication::processEvents();
        n = n == FareTable::Size ? 1 : n + 1;
    }
}
BENCHMARK(DispDataAndNameOf301StopRoute)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    // Must come before the QApplication, which picks its platform when it is constructed;
    // "offscreen" needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QApplication app(argc, argv);
    installSystemFaceSubstitutions();
    // Comes after the QApplication, which has by then taken its own options out of argc and argv.
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
