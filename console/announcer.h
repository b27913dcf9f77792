#pragma once

#include "announce/announcement_list.h"
#include "announce/speech_engine.h"
#include "ride/ride_event.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>

class ProgramOptions;
class QWidget;
class SoundPlayer;

// The route's announcements, without a window: the list and where "送り" and "戻し" stand in it,
// the sound before an announcement and the speech that reads it.
class Announcer
{
public:
    // Everything given must outlive the announcer.
    Announcer(ProgramOptions &options, SoundPlayer &sound);

    // The speech engine, when the system offers one.
    void startSpeech(const std::function<std::unique_ptr<SpeechEngine>()> &createEngine);
    void releaseSpeech();
    bool speechAvailable() const { return m_speech != nullptr; }

    // The route's announcement file from the folder; false when there is none to use.
    bool load(const QString &folder, const QString &routeFileName);
    const AnnouncementList &announcements() const { return m_announcements; }

    // "送り" and "戻し": the cursor moves, the sound before it plays and the text is spoken;
    // nothing at the ends.
    void announceNext();
    void announcePrevious();
    // Whether the announcement the cursor stands on moves the stop with it.
    bool cursorAdvancesStop() const;
    // A ride's event: the sound before the announcement file's first entry it says, then its
    // Japanese texts and english after them, when not empty.
    void announceRide(const RideEvent &event, const QString &english);
    void stopSpeech();
    void showSpeechSettings(QWidget *owner);

private:
    void playBeforeAnnouncement(std::optional<int> slot, const QString &alias);
    void speak(int number);

    ProgramOptions &m_options;
    SoundPlayer &m_sound;
    AnnouncementList m_announcements;
    std::unique_ptr<SpeechEngine> m_speech;
};
