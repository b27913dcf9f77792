/*
 * Loads and saves the voice's rate, pitch and volume as whole numbers in the Voice group of an ini
 * file, and picks where that file lies. Limits are applied on loading only; save() writes the
 * fields as they stand.
 */
#include "announce/voice_settings.h"

#include "platform/ini_file_writer.h"
#include "platform/ini_values.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <algorithm>

namespace {

// A number out of range is clamped (a rate of 500 becomes 450), while text that is no whole number
// gives the fallback, 175 for the rate.
int readValue(const IniValues &file, const QString &key, int fallback, int minimum, int maximum)
{
    bool ok = false;
    const int value = file.value(key).toInt(&ok);
    return ok ? std::clamp(value, minimum, maximum) : fallback;
}

} // namespace

VoiceSettings VoiceSettings::load(const QString &path)
{
    VoiceSettings voice;
    const IniValues file = IniValues::read(path);
    voice.rate = readValue(file, QStringLiteral("Voice/Rate"), voice.rate, MinimumRate, MaximumRate);
    voice.pitch = readValue(file, QStringLiteral("Voice/Pitch"), voice.pitch, MinimumPitch, MaximumPitch);
    voice.volume = readValue(file, QStringLiteral("Voice/Volume"), voice.volume, MinimumVolume, MaximumVolume);
    return voice;
}

QString VoiceSettings::save(const QString &path) const
{
    IniFileWriter file;
    file.beginGroup(u"Voice");
    file.add(u"Pitch", pitch);
    file.add(u"Rate", rate);
    file.add(u"Volume", volume);
    return file.save(path);
}

// Only works out the path, testing the folder and not the file; nothing is created here.
QString VoiceSettings::defaultPath()
{
    const QString name = QStringLiteral("unario-voice.ini");
    const QString beside = QCoreApplication::applicationDirPath();
    if (QFileInfo(beside).isWritable())
        return QDir(beside).filePath(name);
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
        .filePath(u"unario/" + name);
}
