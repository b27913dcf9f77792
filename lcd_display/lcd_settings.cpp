/*
 * Turns the INI file's text into checked settings and back. Loading begins with the struct's
 * defaults and checks each value by itself, so one bad entry does not spoil the rest. Saving uses
 * the same key constants as loading, so a key changed there changes for both.
 */
#include "lcd_display/lcd_settings.h"

#include "platform/ini_file_writer.h"
#include "platform/ini_values.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

const QString StyleKey = QStringLiteral("style");
const QString ChildFaresKey = QStringLiteral("childFares");
const QString PageSecondsKey = QStringLiteral("pageSeconds");
const QString ScreensKey = QStringLiteral("screens");
const QString GeometryKey = QStringLiteral("geometry");

// "@Rect(X Y WIDTH HEIGHT)", as QSettings writes a rectangle; an empty one for anything else.
QRect rectangleOf(const QString &value)
{
    if (!value.startsWith(u"@Rect(") || !value.endsWith(u')'))
        return {};
    // Drops the six characters of the opening and the closing bracket: "@Rect(10 20 800 450)" has
    // 20 characters, and the 13 from index 6 are "10 20 800 450".
    const QStringList numbers = value.sliced(6, value.size() - 7).split(u' ', Qt::SkipEmptyParts);
    if (numbers.size() != 4)
        return {};
    int parts[4];
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        parts[i] = numbers.at(i).toInt(&ok);
        if (!ok)
            return {};
    }
    return QRect(parts[0], parts[1], parts[2], parts[3]);
}

} // namespace

QString LcdSettings::filePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + u"/unario/lcd_display.ini";
}

LcdSettings LcdSettings::load(const QString &path)
{
    LcdSettings settings;
    const IniValues file = IniValues::read(path);
    const QString style = file.value(StyleKey);
    if (style == u"black")
        settings.style = Style::Black;
    const QString child = file.value(ChildFaresKey);
    settings.childFares = child == u"true" || child == u"1";
    bool ok = false;
    const int seconds = file.value(PageSecondsKey).toInt(&ok);
    // A number out of range is dropped, not clamped: 31 gives the default 5, not 30.
    if (ok && seconds >= MinPageSeconds && seconds <= MaxPageSeconds)
        settings.pageSeconds = seconds;
    // Two screens unless the value parses as 1; a missing entry, or 0 or 3, also gives two.
    settings.twoScreens = file.value(ScreensKey).toInt(&ok) != 1 || !ok;
    const QRect geometry = rectangleOf(file.value(GeometryKey));
    if (geometry.isValid())
        settings.geometry = geometry;
    return settings;
}

QString LcdSettings::save(const QString &path) const
{
    IniFileWriter file;
    file.beginGroup(u"General");
    file.add(ChildFaresKey, childFares ? u"true" : u"false");
    // A window not yet placed has an invalid rectangle, so no geometry entry is written for it.
    if (geometry.isValid())
        file.add(GeometryKey, geometry);
    file.add(PageSecondsKey, pageSeconds);
    file.add(ScreensKey, twoScreens ? 2 : 1);
    file.add(StyleKey, style == Style::Black ? u"black" : u"white");
    return file.save(path);
}
