/*
 * Moves through a route's announcement list, plays the sound that goes before an announcement and
 * has the speech engine read the text. The "next" and "previous" calls move the list's cursor
 * first and then use the entry it reaches for both sound and text. A ride brings its own texts and
 * leaves the cursor alone. The engine is optional: without one the sounds still play and the
 * speech is left out.
 */
#include "console/announcer.h"

#include "announce/announcement_file.h"
#include "settings/program_options.h"
#include "sound/sound_player.h"

Announcer::Announcer(ProgramOptions &options, SoundPlayer &sound)
    : m_options(options)
    , m_sound(sound)
{
}

void Announcer::startSpeech(const std::function<std::unique_ptr<SpeechEngine>()> &createEngine)
{
    // With no factory given, m_speech stays empty; the factory may also return null, and
    // speechAvailable then answers false.
    if (createEngine)
        m_speech = createEngine();
}

void Announcer::releaseSpeech()
{
    m_speech.reset();
}

bool Announcer::load(const QString &folder, const QString &routeFileName)
{
    return m_announcements.load(announcementFilePath(folder, routeFileName));
}

void Announcer::announceNext()
{
    if (!m_announcements.moveNext())
        return;
    const int number = m_announcements.cursor();
    playBeforeAnnouncement(soundSlotForNext(!m_options.announcementSoundRule().bySoundFlag,
                                            m_announcements.soundFlag(number)),
                           QStringLiteral("S3"));
    speak(number);
}

void Announcer::announcePrevious()
{
    if (!m_announcements.movePrevious())
        return;
    const int number = m_announcements.cursor();
    playBeforeAnnouncement(soundSlotForPrevious(m_announcements.soundFlag(number)), QStringLiteral("S2"));
    speak(number);
}

bool Announcer::cursorAdvancesStop() const
{
    return m_announcements.advanceFlag(m_announcements.cursor()) == 1;
}

// The slot is the number of the options' sound box, as the announcement rules count them.
void Announcer::playBeforeAnnouncement(std::optional<int> slot, const QString &alias)
{
    // No slot means no sound, but the caller goes on to the speech all the same.
    if (!slot)
        return;
    const qint16 sync = m_options.announcementSoundRule().waitForEnd ? -1 : 0;
    m_sound.playSoundFile(m_options.soundPath(static_cast<SoundSlot>(*slot)), alias, sync, 0);
}

void Announcer::speak(int number)
{
    const AnnouncementEntry *entry = m_announcements.entry(number);
    if (!m_speech || !entry)
        return;
    // Whatever is still being spoken is cut off first, so that two announcements do not run into
    // each other.
    m_speech->stop();
    m_speech->speak(entry->Text);
    if (m_speech->status())
        m_speech->stop();
}

void Announcer::announceRide(const RideEvent &event, const QString &english)
{
    // The first entry alone decides the sound, even when the event holds several; an event without
    // entries gets none.
    if (!event.announcementEntries.empty())
        playBeforeAnnouncement(soundSlotForNext(!m_options.announcementSoundRule().bySoundFlag,
                                                m_announcements.soundFlag(event.announcementEntries.front())),
                               QStringLiteral("S3"));
    if (!m_speech || event.japanese.isEmpty())
        return;
    m_speech->stop();
    // The Japanese texts are joined without a separator and spoken as one.
    const QString japanese = event.japanese.join(QString());
    if (english.isEmpty())
        m_speech->speak(japanese);
    else
        m_speech->speakWithEnglish(japanese, english);
    if (m_speech->status())
        m_speech->stop();
}

void Announcer::stopSpeech()
{
    if (m_speech)
        m_speech->stop();
}

void Announcer::showSpeechSettings(QWidget *owner)
{
    if (m_speech)
        m_speech->showSettings(owner, QStringLiteral("音声の調節"));
}
