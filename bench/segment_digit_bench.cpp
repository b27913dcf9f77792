// One redraw of a fare cell: setting Value on a four-position cell, as showStop does sixty
// times a stop; and the cases that take another way.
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

// A stop that writes into a cell what it already shows, as most information digits do.
void SetValueAlreadyShown(benchmark::State &state)
{
    SegmentDigit cell;
    cell.setFaceStyle(1);
    cell.setValue(170);
    for (auto _ : state) {
        cell.setValue(170);
        benchmark::DoNotOptimize(cell.picture().constBits());
    }
}
BENCHMARK(SetValueAlreadyShown);

// A text with a glyph of no position of its own, painted through the font.
void SetFractionOnFourPositions(benchmark::State &state)
{
    SegmentDigit cell;
    cell.setFaceStyle(1);
    int tenths = 10;
    for (auto _ : state) {
        cell.setValue(tenths / 10.0);
        tenths = tenths == 990 ? 10 : tenths + 1;
        benchmark::DoNotOptimize(cell.picture().constBits());
    }
}
BENCHMARK(SetFractionOnFourPositions);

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
