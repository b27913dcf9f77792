// showName of a name that stands and of one that scrolls, on the strip without a window.
// Each cell is one glyph drawn and 256 pixels read; a route set shows a name within a frame.
#include "controls/frame_timer_clock.h"
#include "controls/strip_engine.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

namespace {

void showName(benchmark::State &state, const QString &name)
{
    StripEngine strip(std::make_unique<FrameTimerClock>());
    for (auto _ : state) {
        strip.showName(name);
        benchmark::DoNotOptimize(strip.namePicture().constBits());
    }
}

void SetChimeiSixCells(benchmark::State &state)
{
    showName(state, QStringLiteral("市民病院前駅"));
}

void SetChimeiSixteenCells(benchmark::State &state)
{
    showName(state, QStringLiteral("市民病院前（東口）ﾊﾞｽﾀｰﾐﾅﾙ【降車専用】"));
}

BENCHMARK(SetChimeiSixCells)->Unit(benchmark::kMicrosecond);
BENCHMARK(SetChimeiSixteenCells)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
