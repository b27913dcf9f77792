// One redraw of a fare cell: setting Value on a four-position cell, as showStop does sixty
// times a stop.
#include "controls/segment_digit.h"

#include <QApplication>

#include <benchmark/benchmark.h>

namespace {

void SetValueOnFourPositions(benchmark::State &state)
{
    SegmentDigit cell;
    cell.setFaceStyle(1);
    int fare = 170;
    for (auto _ : state) {
        cell.setValue(fare);
        fare = fare == 990 ? 170 : fare + 10;
        benchmark::DoNotOptimize(cell.picture().constBits());
    }
}
BENCHMARK(SetValueOnFourPositions);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
