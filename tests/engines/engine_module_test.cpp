/*
 * Checks that EngineModule loads the sound module from a list of candidate paths and gives either
 * its engines or a failure text. Audio built on a failed module must refuse its calls and not end
 * the program. The last test reads the program's own dynamic section to check what it links.
 */
#include "engines/deferred_audio_backend.h"
#include "engines/engine_module.h"

#include "support/file_contents.h"

#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(EngineModule, TheBuiltModuleGivesTheAudioOfTheProgram)
{
    const EngineModule module(QStringList{QStringLiteral(UNARIO_ENGINES_MODULE)});
    ASSERT_NE(module.engines(), nullptr) << module.failure().toStdString();
    EXPECT_TRUE(module.failure().isEmpty());
    EXPECT_NE(module.engines()->createAudioBackend(), nullptr);
}

TEST(EngineModule, TakesTheFirstCandidateThatLoads)
{
    QTemporaryDir dir;
    const QString missing = dir.filePath(QStringLiteral("none.so"));
    const EngineModule module(QStringList{missing, QStringLiteral(UNARIO_ENGINES_MODULE)});
    EXPECT_NE(module.engines(), nullptr);
}

// An installation without its module plays nothing and says why; it does not end.
TEST(EngineModule, WithoutAModuleTheAudioFailsAndTheReasonNamesEachCandidate)
{
    QTemporaryDir dir;
    const QString missing = dir.filePath(QStringLiteral("none.so"));
    const QString text = dir.filePath(QStringLiteral("text.so"));
    // This candidate exists but cannot be loaded, so it fails in another way than the missing one
    // and must be named too.
    writeWholeFile(text, "not a library");
    const EngineModule module(QStringList{missing, text});
    EXPECT_EQ(module.engines(), nullptr);
    EXPECT_TRUE(module.failure().startsWith(u"cannot load the sound and voice module"));
    EXPECT_TRUE(module.failure().contains(missing + u": no such file"));
    EXPECT_TRUE(module.failure().contains(text));

    // The explicit return type makes the lambda hand out the module itself; without it a lambda
    // returns by value.
    DeferredAudioBackend audio([&module]() -> const EngineModule & { return module; });
    EXPECT_FALSE(audio.open(QStringLiteral("S1"), QStringLiteral("/none.wav")));
    EXPECT_FALSE(audio.play(QStringLiteral("S1")));
    EXPECT_FALSE(audio.isOpen(QStringLiteral("S1")));
}

// The libraries of sound and voice would cost the start-up about as much as Qt itself.
TEST(EngineModule, TheProgramLinksNoAudioOrVoiceLibrary)
{
    QProcess readelf;
    // The dynamic section lists the libraries the program names directly, not those that they need
    // in turn.
    readelf.start(QStringLiteral("readelf"), {QStringLiteral("-d"), QStringLiteral(UNARIO_PATH)});
    ASSERT_TRUE(readelf.waitForFinished(30000));
    const QString dynamic = QString::fromUtf8(readelf.readAllStandardOutput());
    // An empty or failed listing would pass the checks below, so this first proves that libraries
    // were listed.
    ASSERT_TRUE(dynamic.contains(u"libQt6Core")) << dynamic.toStdString();
    for (const char16_t *library : {u"libSDL2", u"libfluidsynth", u"libsndfile", u"libespeak-ng", u"libmecab"})
        EXPECT_FALSE(dynamic.contains(QStringView(library))) << QStringView(library).toString().toStdString();
}

} // namespace
