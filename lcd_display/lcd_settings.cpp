#include "lcd_display/lcd_settings.h"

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
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return u"cannot make the folder of " + path;
    QSettings file(path, QSettings::IniFormat);
    file.setValue(StyleKey, style == Style::Black ? QStringLiteral("black") : QStringLiteral("white"));
    file.setValue(ChildFaresKey, childFares);
    file.setValue(PageSecondsKey, pageSeconds);
    file.setValue(ScreensKey, twoScreens ? 2 : 1);
    if (geometry.isValid())
        file.setValue(GeometryKey, geometry);
    file.sync();
    if (file.status() != QSettings::NoError)
        return u"cannot write " + path;
    return {};
}
