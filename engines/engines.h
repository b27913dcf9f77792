#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

class AudioBackend;
class SpeechEngine;

// The sound and the voice, with the libraries they bring (SDL, FluidSynth, espeak-ng, MeCab).
// Linked into the program those libraries took half of its start-up, so they live in a module
// that loads beside the window thread (EnginesLibrary).
class Engines
{
public:
    virtual ~Engines() = default;

    virtual std::unique_ptr<AudioBackend> createAudioBackend() const = 0;
    // Null when the voice cannot be set up. readingsPath names the readings list and
    // routeStopNames gives the set route's stop names when a text is spoken.
    virtual std::unique_ptr<SpeechEngine> createSpeechEngine(std::function<QString()> readingsPath,
                                                             std::function<QStringList()> routeStopNames) const = 0;
    // Sets the voice up, which takes a few frames, so that a speech engine is made at once;
    // false when espeak-ng or its Japanese voice cannot be set up.
    virtual bool prepareVoice() const = 0;
    // The kana of each text as a reader writes them, by the voice's analyser and the readings
    // list at readingsPath, for the LCD's names (writtenKana).
    virtual QStringList writtenKana(const QStringList &texts, const QString &readingsPath) const = 0;
    // Why the voice's reading of each of a route's stop names is doubtful, empty where nothing
    // makes it so, with the readings (表記, よみ) the route's list will hold (StopReadingCheck).
    virtual QStringList readingDoubts(const QStringList &names,
                                      const std::vector<std::pair<QString, QString>> &readings) const = 0;
};

// The section of the module's file that holds the version of the build that made it, read
// before the module is loaded: a module of another build is not loaded.
inline constexpr char EnginesVersionSection[] = ".unario.version";

// The module's one exported function, which gives its engines.
inline constexpr char EnginesEntryName[] = "unarioEngines";
using EnginesEntry = const Engines *(*)();
