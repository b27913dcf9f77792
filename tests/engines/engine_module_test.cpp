/*
 * Covers how EngineModule chooses and vets the shared library behind the audio backend. A test
 * hands it candidate paths, then reads engines() for the outcome and failure() for the reason.
 * Damaged modules are edited copies of the built module's bytes, written to a temporary directory,
 * so the built file stays as it is. The last test reads the program's own dynamic section instead.
 */
#include "engines/deferred_audio_backend.h"
#include "engines/engine_module.h"

#include "support/another_build_module.h"
#include "support/file_contents.h"

#include <QCoreApplication>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <cstring>
#include <functional>

#include <gtest/gtest.h>

#include <elf.h>
#include <link.h>
#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace {

// Copies the header out, since an offset in a byte array need not suit the alignment of Header.
// Nothing checks the range: offset plus the size of Header must lie within bytes.
template <typename Header>
Header headerAt(const QByteArray &bytes, quint64 offset)
{
    Header header;
    std::memcpy(&header, bytes.constData() + offset, sizeof header);
    return header;
}

template <typename Header>
void putHeaderAt(QByteArray &bytes, quint64 offset, const Header &header)
{
    // data() detaches the array first, so another QByteArray sharing the bytes keeps them
    // unchanged.
    std::memcpy(bytes.data() + offset, &header, sizeof header);
}

// The module with the file size of its last loaded segment one byte past the file's end.
QByteArray lastSegmentPastTheEnd(QByteArray module)
{
    const auto file = headerAt<ElfW(Ehdr)>(module, 0);
    // Ends as the offset of the last PT_LOAD entry in table order. The module must have one,
    // because 0 would point at the ELF header.
    quint64 last = 0;
    for (int index = 0; index < file.e_phnum; ++index) {
        const quint64 at = file.e_phoff + quint64(index) * sizeof(ElfW(Phdr));
        if (headerAt<ElfW(Phdr)>(module, at).p_type == PT_LOAD)
            last = at;
    }
    auto segment = headerAt<ElfW(Phdr)>(module, last);
    // Offset plus file size becomes the module's size plus one: with 1000 bytes and an offset of
    // 900, the file size is 101 and the segment reaches byte 1001.
    segment.p_filesz = static_cast<quint64>(module.size()) - segment.p_offset + 1;
    putHeaderAt(module, last, segment);
    return module;
}

// Leaves room for just one section header before the end of the file, so a table of two or more
// runs past it while the file keeps its full length.
QByteArray sectionHeadersAtTheEnd(QByteArray module)
{
    auto file = headerAt<ElfW(Ehdr)>(module, 0);
    file.e_shoff = static_cast<quint64>(module.size()) - sizeof(ElfW(Shdr));
    putHeaderAt(module, 0, file);
    return module;
}

TEST(EngineModule, TheBuiltModuleGivesTheAudioOfTheProgram)
{
    const EngineModule module(QStringList{QStringLiteral(UNARIO_ENGINES_MODULE)});
    // engines() is asked straight after construction, with no event loop run, so it has to give
    // the final outcome itself.
    ASSERT_NE(module.engines(), nullptr) << module.failure().toStdString();
    EXPECT_TRUE(module.failure().isEmpty());
    EXPECT_NE(module.engines()->createAudioBackend(), nullptr);
}

// The window thread is told, once, when the loading ends, whether a module loaded or none did;
// it never looks whether it has.
TEST(EngineModule, TellsWhenTheLoadingHasEnded)
{
    QTemporaryDir dir;
    for (const QString &candidate : {QStringLiteral(UNARIO_ENGINES_MODULE), dir.filePath(QStringLiteral("none.so"))}) {
        const EngineModule module(QStringList{candidate});
        // The spy connects after the constructor has run, so the test relies on the signal being
        // delivered by the event loop inside wait().
        QSignalSpy loaded(&module, &EngineModule::loaded);
        ASSERT_TRUE(loaded.wait(20000)) << candidate.toStdString();
        // True for the missing file as well: it tells that the loading is over, and engines()
        // tells whether it succeeded.
        EXPECT_TRUE(module.isLoaded());
        EXPECT_EQ(module.engines() != nullptr, candidate == QStringLiteral(UNARIO_ENGINES_MODULE));
        // Gives a second emission that is still queued the chance to arrive before the count is
        // checked.
        QCoreApplication::processEvents();
        EXPECT_EQ(loaded.size(), 1);
    }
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
    writeWholeFile(text, "not a library");
    const EngineModule module(QStringList{missing, text});
    EXPECT_EQ(module.engines(), nullptr);
    EXPECT_TRUE(module.failure().startsWith(u"cannot load the sound and voice module"));
    EXPECT_TRUE(module.failure().contains(missing + u": no such file"));
    EXPECT_TRUE(module.failure().contains(text));

    DeferredAudioBackend audio([&module]() -> const EngineModule & { return module; });
    EXPECT_FALSE(audio.open(QStringLiteral("S1"), QStringLiteral("/none.wav")));
    EXPECT_FALSE(audio.play(QStringLiteral("S1")));
    EXPECT_FALSE(audio.isOpen(QStringLiteral("S1")));
}

// Mapped, a module cut short ends the process with SIGBUS at its first touch past the end; one
// of another build may not fit the program. Neither is loaded, and the reason names the file.
TEST(EngineModule, RefusesAModuleThatDoesNotLieWholeInItsFileOrIsOfAnotherBuild)
{
    const QByteArray module = fileContents(QStringLiteral(UNARIO_ENGINES_MODULE));
    // The longest fixed cut is 1000000 bytes, and first() may not be asked for more than the array
    // holds.
    ASSERT_GT(module.size(), 1000000);
    const auto cutAt = [](qsizetype size) { return [size](const QByteArray &bytes) { return bytes.first(size); }; };
    struct Case
    {
        const char *name;
        std::function<QByteArray(const QByteArray &)> damage;
        QString reason;
    };
    const QString size = QString::number(module.size());
    // Growing cuts lose different parts first: 64 bytes keep the ELF header without the program
    // headers, 4096 keep those without all the segments. The 1 MB row leaves open which part is
    // named. Renaming the version section changes one letter's case and no length, so the offsets
    // still hold and the missing name is the reason for the refusal.
    const Case cases[] = {
        {"its ELF header alone", cutAt(sizeof(ElfW(Ehdr))), u"cut short: 64 bytes, and its program headers"_s},
        {"first 4 KiB", cutAt(4096), u"cut short: 4096 bytes, and its segments"_s},
        {"first 64 KiB", cutAt(65536), u"cut short: 65536 bytes, and its segments"_s},
        {"first 100 KB", cutAt(100000), u"cut short: 100000 bytes, and its segments"_s},
        {"first 1 MB", cutAt(1000000), u"cut short: 1000000 bytes, and its"_s},
        {"all but its last byte", cutAt(module.size() - 1), u"cut short: "_s + QString::number(module.size() - 1)},
        {"last segment a byte past the end", lastSegmentPastTheEnd,
         u"cut short: "_s + size + u" bytes, and its segments reach byte "_s + QString::number(module.size() + 1)},
        {"section headers past the end", sectionHeadersAtTheEnd,
         u"cut short: "_s + size + u" bytes, and its section headers"_s},
        {"no version", [](QByteArray bytes) { return bytes.replace(".unario.version", ".unario.versioN"); },
         u"a module without a version, not this program's "_s + QStringLiteral(UNARIO_BUILD_VERSION)},
        {"another build", asAnotherBuildsModule,
         u"the module of version "_s + QString::fromUtf8(anotherBuildVersion()) + u", not this program's "_s
             + QStringLiteral(UNARIO_BUILD_VERSION)},
    };
    for (const Case &c : cases) {
        QTemporaryDir dir;
        const QString path = dir.filePath(u"unario-engines.so"_s);
        writeWholeFile(path, c.damage(module));
        const EngineModule damaged(QStringList{path});
        EXPECT_EQ(damaged.engines(), nullptr) << c.name;
        EXPECT_TRUE(damaged.failure().contains(path + u": " + c.reason))
            << c.name << ": " << damaged.failure().toStdString();
    }
}

// Opened as a library, a FIFO in the module's place would wait for a writer for ever.
TEST(EngineModule, RefusesWhatIsNoFileWithoutWaitingOnIt)
{
    QTemporaryDir dir;
    const QString fifo = dir.filePath(u"unario-engines.so"_s);
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    // The built module follows the FIFO: a refused candidate must neither stop the search nor
    // leave a reason once a later one loads.
    const EngineModule module(QStringList{fifo, QStringLiteral(UNARIO_ENGINES_MODULE)});
    EXPECT_NE(module.engines(), nullptr);
    EXPECT_TRUE(module.failure().isEmpty());
    const EngineModule alone(QStringList{fifo});
    EXPECT_TRUE(alone.failure().contains(fifo + u": not a file")) << alone.failure().toStdString();
}

// The libraries of sound and voice would cost the start-up about as much as Qt itself.
TEST(EngineModule, TheProgramLinksNoAudioOrVoiceLibrary)
{
    QProcess readelf;
    readelf.start(QStringLiteral("readelf"), {QStringLiteral("-d"), QStringLiteral(UNARIO_PATH)});
    ASSERT_TRUE(readelf.waitForFinished(30000));
    const QString dynamic = QString::fromUtf8(readelf.readAllStandardOutput());
    // Proves that readelf listed the dependencies; with empty output the checks below would pass
    // without showing anything.
    ASSERT_TRUE(dynamic.contains(u"libQt6Core")) << dynamic.toStdString();
    for (const char16_t *library : {u"libSDL2", u"libfluidsynth", u"libsndfile", u"libespeak-ng", u"libmecab"})
        EXPECT_FALSE(dynamic.contains(QStringView(library))) << QStringView(library).toString().toStdString();
}

} // namespace
