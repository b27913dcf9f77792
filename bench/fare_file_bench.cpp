// Reading a full 301-stop fare file, as a route set does. Target: well under 100 µs.
#include "fare/fare_file_format.h"
#include "fare/route_data.h"
#include "text/cp932_codec.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

QByteArray fullRoute()
{
    const Cp932Codec codec;
    std::vector<FareFile::Record> records(FareTable::Size);
    for (int i = 0; i < FareTable::Size; ++i) {
        FareFile::Record &record = records[static_cast<size_t>(i)];
        record.name = codec.encode(QStringLiteral("市民病院前（東口）%1").arg(i + 1)).bytes;
        record.ticketNumber = static_cast<qint16>(i + 1);
        for (int k = 0; k < StopRecord::FareColumnCount; ++k)
            record.fares[static_cast<size_t>(k)] = static_cast<qint16>(k <= i ? 170 + 10 * (i - k) : 0);
    }
    return FareFile::write(records);
}

void LoadFull301StopFile(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("301.hy3"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(fullRoute()) < 0) {
        state.SkipWithError("cannot write the fixture");
        return;
    }
    file.close();

    RouteData route;
    route.SectionNumber = 1;
    for (auto _ : state) {
        const FareLoadResult result = route.LoadFareFile(path);
        benchmark::DoNotOptimize(result);
        if (result.outcome != FareLoadOutcome::Loaded)
            state.SkipWithError("the fixture did not load");
    }
}
BENCHMARK(LoadFull301StopFile)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
