#pragma once

#include <QString>

// How the voice speaks, in the synthesizer's own units. Kept in a small file of its own
// ("unario-voice.ini"), never in the simulator's settings file, whose layout is fixed.
struct VoiceSettings
{
    static constexpr int MinimumRate = 80; // words per minute
    static constexpr int MaximumRate = 450;
    static constexpr int MinimumPitch = 0;
    static constexpr int MaximumPitch = 100;
    static constexpr int MinimumVolume = 0; // per cent
    static constexpr int MaximumVolume = 200;

    int rate = 175;
    int pitch = 50;
    int volume = 100;

    // Missing or unreadable values take their defaults, values out of range the nearest limit.
    static VoiceSettings load(const QString &path);
    // Empty when written, else why not.
    QString save(const QString &path) const;
    // Beside the executable, or in the user's configuration folder when that cannot be written.
    static QString defaultPath();

    bool operator==(const VoiceSettings &) const = default;
};
