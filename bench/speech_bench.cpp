// From speak() of a 20-character announcement to its first audible sample in the mixer's
// output, on SDL's dummy driver, which calls the mixer in real time as a device does; and how
// long speak() itself holds the calling (window) thread.
#include "announce/espeak_speech_engine.h"

#include <QApplication>
#include <QThread>

#include <SDL_mixer.h>

#include <atomic>
#include <chrono>
#include <cstdlib>

#include <benchmark/benchmark.h>

namespace {

using Clock = std::chrono::steady_clock;

std::atomic<Clock::rep> firstLoudAt{0};

void noteFirstLoudSample(void *, Uint8 *stream, int length)
{
    if (firstLoudAt.load() != 0)
        return;
    const auto *samples = reinterpret_cast<const Sint16 *>(stream);
    for (int i = 0; i < length / 2; ++i) {
        if (std::abs(samples[i]) > 300) {
            firstLoudAt.store(Clock::now().time_since_epoch().count());
            return;
        }
    }
}

const QString Sentence = QStringLiteral("次は、駅前です。降りる方はお知らせ下さい");

EspeakSpeechEngine &engine()
{
    static const std::unique_ptr<EspeakSpeechEngine> made = [] {
        qputenv("SDL_AUDIODRIVER", "dummy");
        auto created = EspeakSpeechEngine::create(QString());
        if (!created)
            qFatal("espeak-ng or its Japanese voice cannot be set up");
        // The voice's channel opens the device beside this thread, and the hook may only go on an
        // open device: the first speak waits for it.
        created->speak(QString());
        if (created->status())
            qFatal("the voice's channel has no audio device");
        created->stop();
        Mix_SetPostMix(noteFirstLoudSample, nullptr);
        return created;
    }();
    return *made;
}

void BM_SpeakToFirstSample(benchmark::State &state)
{
    EspeakSpeechEngine &speech = engine();
    for (auto _ : state) {
        speech.stop();
        QThread::msleep(30);
        firstLoudAt.store(0);
        const Clock::time_point start = Clock::now();
        speech.speak(Sentence);
        while (firstLoudAt.load() == 0)
            QThread::usleep(100);
        const Clock::time_point heard{Clock::duration(firstLoudAt.load())};
        state.SetIterationTime(std::chrono::duration<double>(heard - start).count());
    }
    speech.stop();
}
BENCHMARK(BM_SpeakToFirstSample)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(30);

// The window thread's share: the call returns before any synthesis.
void BM_SpeakCall(benchmark::State &state)
{
    EspeakSpeechEngine &speech = engine();
    for (auto _ : state)
        speech.speak(Sentence);
    speech.stop();
}
BENCHMARK(BM_SpeakCall)->Unit(benchmark::kMicrosecond)->Iterations(200);

} // namespace

int main(int argc, char **argv)
{
    const QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
