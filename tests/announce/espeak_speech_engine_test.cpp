#include "announce/espeak_speech_engine.h"
#include "announce/espeak_synthesizer.h"
#include "sound/sdl_mixer_backend.h"
#include "tests/sound/sound_fixtures.h"
#include "tests/support/file_fixture.h"

#include <QApplication>
#include <QDateTime>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QSlider>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QtEndian>

#include <gtest/gtest.h>

namespace {

// Polls every 5 ms and gives up after 1000 rounds, about five seconds. It does not report a
// timeout, so a caller that cares must test the condition again afterwards.
void waitWhile(const std::function<bool()> &condition)
{
    for (int i = 0; i < 1000 && condition(); ++i)
        QThread::msleep(5);
}

// Everything the device plays goes into a file through SDL's disk driver, in real time.
class SpeechOnDisk : public ::testing::Test
{
protected:
    SpeechOnDisk()
    {
        // Set in the constructor, before a test body can open the device, as SDL reads the
        // variables when it opens its audio.
        qputenv("SDL_AUDIODRIVER", "disk");
        qputenv("SDL_DISKAUDIOFILE", QFile::encodeName(m_output));
    }

    ~SpeechOnDisk() override
    {
        // The variables belong to the whole process, so left in place they would send the sound of
        // later tests to a file in a deleted folder.
        qunsetenv("SDL_AUDIODRIVER");
        qunsetenv("SDL_DISKAUDIOFILE");
    }

    // Stereo 16-bit frames of the output, in the order they were played: 1 where far from silence.
    std::vector<bool> loudFrames() const
    {
        QFile mixed(m_output);
        EXPECT_TRUE(mixed.open(QIODevice::ReadOnly));
        const QByteArray bytes = mixed.readAll();
        std::vector<bool> loud;
        // Four bytes make a frame and only the first sample, the left channel, is looked at. The
        // bound i + 3 skips a frame cut short at the end. Samples run to 32767, so 1000 is about 3
        // percent of full scale.
        for (qsizetype i = 0; i + 3 < bytes.size(); i += 4)
            loud.push_back(std::abs(qFromLittleEndian<qint16>(bytes.constData() + i)) > 1000);
        return loud;
    }

    QTemporaryDir m_dir;
    // Must stay below m_dir, since members are built in the order they are declared and this one
    // uses the folder.
    const QString m_output = m_dir.filePath(QStringLiteral("mixed.raw"));
};

TEST_F(SpeechOnDisk, SpeaksAfterTheChimeOnTheSoundPlayersDevice)
{
    const QString chime = m_dir.filePath(QStringLiteral("chime.mp3"));
    {
        // The block closes the file, so its bytes are on disk before the backend opens it.
        QFile file(chime);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(toneMp3(1));
    }
    {
        // Backend and engine live in this block so that both are gone before the output file is
        // read.
        SdlMixerBackend backend;
        ASSERT_TRUE(backend.isReady());
        const std::unique_ptr<EspeakSpeechEngine> engine = EspeakSpeechEngine::create(QString());
        ASSERT_NE(engine, nullptr);
        ASSERT_TRUE(backend.open(QStringLiteral("unarioS3"), chime));
        ASSERT_TRUE(backend.play(QStringLiteral("unarioS3")));
        // speak follows only when the chime has stopped playing or the wait has run out, so the
        // two are not started together.
        waitWhile([&] { return backend.isPlaying(QStringLiteral("unarioS3")); });

        engine->speak(QStringLiteral("次は、駅前です。"));
        EXPECT_FALSE(engine->status());
        EXPECT_TRUE(engine->isSpeaking());
        waitWhile([&] { return engine->isSpeaking(); });
        EXPECT_FALSE(engine->isSpeaking());
    }
    const std::vector<bool> loud = loudFrames();
    // The chime is a second of steady tone at 44.1 kHz; the speech follows it with its own
    // pauses and voiced stretches.
    const auto firstLoud = std::find(loud.begin(), loud.end(), true);
    // Without a loud frame there is no place from which to search on.
    ASSERT_NE(firstLoud, loud.end());
    const auto afterChime = std::find(firstLoud, loud.end(), false);
    const auto speech = std::find(afterChime, loud.end(), true);
    ASSERT_NE(speech, loud.end()) << "no speech after the chime";
    EXPECT_GT(std::count(speech, loud.end(), true), 10000);
}

TEST_F(SpeechOnDisk, StopSilencesAtOnceAndASecondStopDoesNoHarm)
{
    const std::unique_ptr<EspeakSpeechEngine> engine = EspeakSpeechEngine::create(QString());
    ASSERT_NE(engine, nullptr);
    // Three sentences, long enough to be still sounding after the 300 ms pause; a short text could
    // end by itself and leave stop with nothing to do.
    engine->speak(QStringLiteral("次は、駅前です。お降りの方はお知らせください。次は、市役所前です。"));
    QThread::msleep(300);
    ASSERT_TRUE(engine->isSpeaking());
    engine->stop();
    EXPECT_FALSE(engine->isSpeaking());
    EXPECT_FALSE(engine->status());
    engine->stop();
    // The next utterance starts afresh.
    engine->speak(QStringLiteral("発車します。"));
    EXPECT_FALSE(engine->status());
    // The test ends while this is being spoken, so the engine is also destroyed in the middle of
    // an utterance.
    EXPECT_TRUE(engine->isSpeaking());
}

TEST(EspeakSpeechEngine, TheSettingsDialogKeepsItsValuesOnlyOnOk)
{
    const std::unique_ptr<EspeakSpeechEngine> engine = EspeakSpeechEngine::create(QString());
    ASSERT_NE(engine, nullptr);
    const VoiceSettings before = engine->voice();
    // Removes what an earlier run may have saved, or the check that cancelling writes no file
    // would fail.
    QFile::remove(engine->voiceSettingsPath());
    const auto answer = [](bool ok, int rate) {
        // showSettings blocks until its dialog closes, so the answer has to be queued beforehand;
        // the timer fires inside the dialog's own event loop, when the dialog is the active modal
        // widget.
        QTimer::singleShot(0, [ok, rate] {
            auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            EXPECT_EQ(dialog->windowTitle(), QStringLiteral("音声の調節"));
            dialog->findChild<QSlider *>(QStringLiteral("rateSlider"))->setValue(rate);
            // Read as a property, so the test need not know which kind of widget shows the number.
            EXPECT_EQ(dialog->findChild<QWidget *>(QStringLiteral("rateSliderValue"))->property("text"),
                      QString::number(rate));
            // Tries the voice with the new rate before the dialog closes, so the checks also show
            // that a trial alone keeps nothing.
            dialog->findChild<QPushButton *>(QStringLiteral("testButton"))->click();
            ok ? dialog->accept() : dialog->reject();
        });
    };
    answer(false, 300);
    engine->showSettings(nullptr, QStringLiteral("音声の調節"));
    EXPECT_EQ(engine->voice(), before);
    EXPECT_FALSE(QFile::exists(engine->voiceSettingsPath()));

    answer(true, 260);
    engine->showSettings(nullptr, QStringLiteral("音声の調節"));
    // Accepting must reach both places: the engine in use and the file a later start would load.
    EXPECT_EQ(engine->voice().rate, 260);
    EXPECT_EQ(VoiceSettings::load(engine->voiceSettingsPath()).rate, 260);
    QFile::remove(engine->voiceSettingsPath());
}

} // namespace

namespace {

// Adds nothing to the fixture; it only gives the readings test a suite name of its own.
class EngineReadings : public FileFixture
{
};

// The console makes its voice at start-up, before the settings name the announcement folder;
// the readings there, and edits to them, still count.
TEST_F(EngineReadings, FollowTheFileTheFolderNamesWhenSpoken)
{
    QDir(m_dir.path()).mkdir(QStringLiteral("first"));
    QDir(m_dir.path()).mkdir(QStringLiteral("second"));
    QString folder = QStringLiteral("first");
    // The engine gets a function and not a path. It captures folder by reference, so the
    // assignment further down changes the file that is named.
    const std::unique_ptr<EspeakSpeechEngine> engine = EspeakSpeechEngine::create(
        [&]() -> QString { return m_dir.filePath(folder + u"/readings.csv"); });
    ASSERT_NE(engine, nullptr);
    // No readings file exists in the first folder, so this is the reading to fall back on.
    const QString byAnalyser = engine->kanaFor(QStringLiteral("本町"));

    writeFile(QStringLiteral("second/readings.csv"), "本町,もとまち\n");
    // The file just written lies in the second folder while the function still names the first, so
    // it must have no effect.
    EXPECT_EQ(engine->kanaFor(QStringLiteral("本町")), byAnalyser);
    folder = QStringLiteral("second");
    // The file gives the reading in hiragana and the engine answers in katakana.
    EXPECT_EQ(engine->kanaFor(QStringLiteral("本町")), QStringLiteral("モトマチ"));

    const QString path = writeFile(QStringLiteral("second/readings.csv"), "本町,ほんちょう\n");
    // An edit within the same tick of the file system's clock still shows as a new time here.
    QFile edited(path);
    ASSERT_TRUE(edited.open(QIODevice::ReadWrite));
    edited.setFileTime(QDateTime::currentDateTime().addSecs(5), QFileDevice::FileModificationTime);
    edited.close();
    // The long vowel comes out as a bar: ちょう in the file becomes チョー.
    EXPECT_EQ(engine->kanaFor(QStringLiteral("本町")), QStringLiteral("ホンチョー"));
}

// 住吉町 is スミヨシチョウ in most of the country but スミヨシマチ in towns of Akita, where the
// route's stops lie; a route set later counts from its next announcement.
TEST(EspeakSpeechEngine, ReadsPlacesAsInThePrefectureOfTheRoutesStops)
{
    QStringList stops;
    // The stops are captured by reference too, and start empty, which gives the common reading
    // first.
    const std::unique_ptr<EspeakSpeechEngine> engine = EspeakSpeechEngine::create(
        [] { return QString(); }, nullptr, MecabDictionary::installed(), [&] { return stops; });
    ASSERT_NE(engine, nullptr);
    EXPECT_EQ(engine->kanaFor(QStringLiteral("住吉町")), QStringLiteral("スミヨシチョー"));
    stops = QStringList{u"茨島"_qs, u"八橋"_qs, u"勝平交番前"_qs, u"将軍野"_qs, u"外旭川"_qs, u"新屋駅入口"_qs};
    EXPECT_EQ(engine->kanaFor(QStringLiteral("住吉町")), QStringLiteral("スミヨシマチ"));
    // A stop's own name gets its local reading inside a sentence as well, and the particle は is
    // written ワ, as it is spoken.
    EXPECT_EQ(engine->kanaFor(QStringLiteral("次は茨島です")), QStringLiteral("ツギワバラジマデス"));
    // With the stops gone the common reading returns, so the prefecture is not remembered from the
    // earlier route.
    stops.clear();
    EXPECT_EQ(engine->kanaFor(QStringLiteral("住吉町")), QStringLiteral("スミヨシチョー"));
}

} // namespace

namespace {

TEST(EspeakSpeechEngine, IsUnavailableWithoutTheAnalysersDictionary)
{
    // The dictionary folder does not exist, and create answers with null instead of an engine that
    // cannot read kanji. Callers must therefore check the result before using it.
    const auto engine = EspeakSpeechEngine::create([] { return QString(); }, nullptr,
                                                   MecabDictionary(QStringLiteral("/nonexistent"), 8,
                                                                   QStringLiteral("mecab-ipadic-utf8")));
    EXPECT_EQ(engine, nullptr);
}

// Latin letters once switched the voice to English for the rest of the sentence, which then took
// twice as long as the same sentence written in kana.
TEST(EspeakSpeechEngine, ASentenceWithLatinLettersTakesAsLongAsItsKana)
{
    const std::unique_ptr<EspeakSpeechEngine> engine = EspeakSpeechEngine::create(QString());
    ASSERT_NE(engine, nullptr);
    EspeakSynthesizer *synthesizer = EspeakSynthesizer::instance();
    ASSERT_NE(synthesizer, nullptr);
    // Stays false through both runs, so neither is cut short and the lengths can be compared.
    const std::atomic_bool never = false;
    const VoiceSettings voice;
    const auto seconds = [&](const QString &kana) {
        // The number of samples divided by the sample rate gives seconds.
        return static_cast<double>(synthesizer->synthesize(kana, voice, never).size()) / EspeakSynthesizer::SampleRate;
    };
    const QString withLetters =
        engine->kanaFor(QStringLiteral("JR駅前へお越しの方は、お忘れ物のないようご注意ください。"));
    const double spoken = seconds(withLetters);
    // Written as it sounds: JR is spelled out as ジェイアール, and the particles へ and は appear as エ and
    // ワ.
    const double inKana = seconds(QStringLiteral("ジェイアールエキマエエオコシノカタワ、オワスレモノノナイヨウゴチュウイクダサイ。"));
    // The ratio may lie between 0.8 and 1.2. That leaves room for small differences in phrasing,
    // while speech of twice the length would give 2.0 and fail.
    EXPECT_NEAR(spoken / inKana, 1.0, 0.2) << withLetters.toStdString() << ": " << spoken << " s against " << inKana << " s";
}

} // namespace

namespace {

// The English voice is switched in for the English only: the Japanese after it is as long as
// before (the English voice spells katakana, which takes five times as long). The voice varies
// its utterances by a few samples, so lengths are compared, not samples.
TEST(EspeakSynthesizer, SpeaksEnglishAfterTheJapaneseAndGoesBackToTheJapaneseVoice)
{
    EspeakSynthesizer *synthesizer = EspeakSynthesizer::instance();
    ASSERT_NE(synthesizer, nullptr);
    const std::atomic_bool never = false;
    const VoiceSettings voice;
    const QString kana = QStringLiteral("ツギワ、シヤクショマエデス。");
    const QString english = QStringLiteral("The next stop is Shiyakusho-mae.");
    const double japanese = double(synthesizer->synthesize(kana, voice, never).size());
    const std::vector<qint16> spoken = synthesizer->synthesizeEnglish(english, voice, never);
    const auto loud = [](auto first, auto last) {
        return std::count_if(first, last, [](qint16 s) { return std::abs(s) > 1000; });
    };
    // About two seconds of speech, a good part of it voiced.
    EXPECT_GT(spoken.size(), size_t(EspeakSynthesizer::SampleRate * 1.5));
    EXPECT_GT(loud(spoken.begin(), spoken.end()), EspeakSynthesizer::SampleRate / 4);
    EXPECT_NEAR(double(synthesizer->synthesize(kana, voice, never).size()) / japanese, 1.0, 0.1);

    const std::vector<qint16> both = synthesizer->synthesizeWithEnglish(kana, english, voice, never);
    const size_t pause = size_t(EspeakSynthesizer::SampleRate * EspeakSynthesizer::PauseBeforeEnglishMs / 1000);
    EXPECT_NEAR(double(both.size()) / (japanese + double(pause + spoken.size())), 1.0, 0.05);
    // The pause is the longest silence, with the Japanese before it and the English after.
    auto silence = both.begin();
    size_t longest = 0;
    for (auto run = both.begin(); run != both.end();) {
        const auto end = std::find_if(run, both.end(), [](qint16 s) { return s != 0; });
        if (size_t(end - run) > longest) {
            longest = size_t(end - run);
            silence = run;
        }
        run = std::find(end, both.end(), qint16(0));
    }
    EXPECT_GE(longest, pause);
    EXPECT_NEAR(double(silence - both.begin()) / japanese, 1.0, 0.1);
    EXPECT_GT(loud(silence + qsizetype(longest), both.end()), EspeakSynthesizer::SampleRate / 4);
    EXPECT_NEAR(double(synthesizer->synthesizeWithEnglish(kana, QStringLiteral("  "), voice, never).size()) / japanese,
                1.0, 0.1);
}

TEST_F(SpeechOnDisk, SpeaksTheEnglishAfterTheJapaneseAndAPause)
{
    {
        const std::unique_ptr<EspeakSpeechEngine> engine = EspeakSpeechEngine::create(QString());
        ASSERT_NE(engine, nullptr);
        engine->speakWithEnglish(QStringLiteral("次は、駅前です。"), QStringLiteral("The next stop is Ekimae."));
        EXPECT_FALSE(engine->status());
        waitWhile([&] { return engine->isSpeaking(); });
        EXPECT_FALSE(engine->isSpeaking());
    }
    const std::vector<bool> loud = loudFrames();
    // The device plays 44.1 kHz frames: the pause is the longest quiet stretch between voiced ones.
    const auto first = std::find(loud.begin(), loud.end(), true);
    const auto last = std::find(loud.rbegin(), loud.rend(), true).base();
    ASSERT_LT(first, last);
    size_t longestQuiet = 0;
    size_t quiet = 0;
    for (auto frame = first; frame != last; ++frame) {
        quiet = *frame ? 0 : quiet + 1;
        longestQuiet = std::max(longestQuiet, quiet);
    }
    EXPECT_GE(longestQuiet, size_t(44100 * EspeakSynthesizer::PauseBeforeEnglishMs / 1000));
    EXPECT_GT(std::count(first, last, true), 44100);
}

} // namespace
