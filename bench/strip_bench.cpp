// showName of a name that stands and of one that scrolls, on the strip without a window.
// Each cell is one glyph drawn and 256 pixels read; a route set shows a name within a frame.
#include "controls/frame_timer_clock.h"
#include "controls/strip_engine.h"
#include "controls/strip_layout.h"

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

// The layout alone of a name as long as a 16-bit byte count allows, and of half that.
void layOut(benchmark::State &state, const QString &name)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(layOutStripName(name, 2).pieces.constData());
}

void StripLayoutOf16000Kanji(benchmark::State &state)
{
    layOut(state, QString(16000, u'駅'));
}

void StripLayoutOf32767Kanji(benchmark::State &state)
{
    layOut(state, QString(32767, u'駅'));
}

// Every fourth character is one the code page lacks and takes a blank cell.
void StripLayoutOf16000CharactersWithUnwritableOnes(benchmark::State &state)
{
    layOut(state, QStringLiteral("駅前通한").repeated(4000));
}

BENCHMARK(SetChimeiSixCells)->Unit(benchmark::kMicrosecond);
BENCHMARK(SetChimeiSixteenCells)->Unit(benchmark::kMicrosecond);
BENCHMARK(StripLayoutOf16000Kanji)->Unit(benchmark::kMillisecond);
BENCHMARK(StripLayoutOf32767Kanji)->Unit(benchmark::kMillisecond);
BENCHMARK(StripLayoutOf16000CharactersWithUnwritableOnes)->Unit(benchmark::kMillisecond);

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
