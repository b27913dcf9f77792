/*
 * Reads and writes the ride's two speech options as text in one ini file; load and save share the
 * key constants, and a default stands wherever the text says nothing usable.
 */
#include "session/ride_settings.h"

#include "platform/ini_file_writer.h"
#include "platform/ini_values.h"

#include <QStandardPaths>

namespace {

const QString EnglishKey = QStringLiteral("english");
const QString LongVowelsKey = QStringLiteral("longVowels");

} // namespace

QString RideSettings::filePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + u"/unario/ride.ini";
}

RideSettings RideSettings::load(const QString &path)
{
    RideSettings settings;
    const IniValues file = IniValues::read(path);
    const QString english = file.value(EnglishKey);
    // Only these two spellings turn English off; a missing key or other text, such as "no", keeps
    // the default true.
    if (english == u"false" || english == u"0")
        settings.english = false;
    settings.macrons = file.value(LongVowelsKey) == u"macrons";
    return settings;
}

QString RideSettings::save(const QString &path) const
{
    IniFileWriter file;
    file.beginGroup(u"General");
    file.add(EnglishKey, english ? u"true" : u"false");
    file.add(LongVowelsKey, macrons ? u"macrons" : u"plain");
    return file.save(path);
}
