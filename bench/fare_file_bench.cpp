// Reading a full 301-stop fare file, as a route set does. Target: well under 100 µs.
#include "fare/route_data.h"
#include "full_route.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

void LoadFull301StopFile(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("301.hy3"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(fullRoute()) < 0) {
        state.SkipWithError("cannot write the fixture");
        return;
    }
    // Closing flushes the buffered bytes; the loop opens the file by its path and must find all of
    // it.
    file.close();

    RouteData route;
    route.SectionNumber = 1;
    // One RouteData serves every pass, so each load after the first replaces a full route, not an
    // empty one.
    for (auto _ : state) {
        const FareLoadResult result = route.loadFareFile(path);
        benchmark::DoNotOptimize(result);
        // A load that fails early would look fast, so each pass checks its outcome.
        if (result.outcome != FareLoadOutcome::Loaded)
            state.SkipWithError("the fixture did not load");
    }
}
BENCHMARK(LoadFull301StopFile)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
