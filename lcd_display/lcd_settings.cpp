#include "lcd_display/lcd_settings.h"

#include "platform/ini_file_writer.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace {

const QString StyleKey = QStringLiteral("style");
const QString ChildFaresKey = QStringLiteral("childFares");
const QString PageSecondsKey = QStringLiteral("pageSeconds");
const QString ScreensKey = QStringLiteral("screens");
const QString GeometryKey = QStringLiteral("geometry");

} // namespace

QString LcdSettings::filePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + u"/unario/lcd_display.ini";
}

LcdSettings LcdSettings::load(const QString &path)
{
    LcdSettings settings;
    if (!QFileInfo(path).isFile())
        return settings;
    const QSettings file(path, QSettings::IniFormat);
    const QString style = file.value(StyleKey).toString();
    if (style == u"black")
        settings.style = Style::Black;
    const QString child = file.value(ChildFaresKey).toString();
    settings.childFares = child == u"true" || child == u"1";
    bool ok = false;
    const int seconds = file.value(PageSecondsKey).toInt(&ok);
    if (ok && seconds >= MinPageSeconds && seconds <= MaxPageSeconds)
        settings.pageSeconds = seconds;
    settings.twoScreens = file.value(ScreensKey).toInt(&ok) != 1 || !ok;
    const QRect geometry = file.value(GeometryKey).toRect();
    if (geometry.isValid())
        settings.geometry = geometry;
    return settings;
}

QString LcdSettings::save(const QString &path) const
{
    IniFileWriter file;
    file.beginGroup(u"General");
    file.add(ChildFaresKey, childFares ? u"true" : u"false");
    if (geometry.isValid())
        file.add(GeometryKey, geometry);
    file.add(PageSecondsKey, pageSeconds);
    file.add(ScreensKey, twoScreens ? 2 : 1);
    file.add(StyleKey, style == Style::Black ? u"black" : u"white");
    return file.save(path);
}
