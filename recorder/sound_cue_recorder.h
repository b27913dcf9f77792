#pragma once

#include "recorder/sound_mix.h"
#include "sound/command_interface.h"

#include <QHash>
#include <QString>

#include <functional>
#include <vector>

// The multimedia device of a recording: each sound the program plays is decoded and placed in the
// mix at the moment it is played, and cut where its channel is stopped or reused, as a channel of
// the real device cuts it.
class SoundCueRecorder : public CommandInterface {
public:
    // now: the recording's time, in microseconds.
    SoundCueRecorder(SoundMix &mix, std::function<qint64()> now);

    int open(const QString &path, DeviceType type, const QString &alias) override;
    int play(const QString &alias, Wait wait) override;
    int stop(const QString &alias) override;
    int close(const QString &alias) override;

    // How long the last sound played lasts, in microseconds.
    qint64 lastLength() const { return m_lastLength; }

private:
    struct Decoded {
        std::vector<qint16> frames;
        int rate = 0;
        int channels = 0;
    };

    const Decoded &decoded(const QString &path);

    SoundMix &m_mix;
    std::function<qint64()> m_now;
    QHash<QString, QString> m_openPaths; // by alias
    QHash<QString, int> m_playing; // the mix's sound, by alias
    QHash<QString, Decoded> m_decoded; // by path
    qint64 m_lastLength = 0;
};
