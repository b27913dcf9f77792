/*
 * Builds the INI text in memory, one line per add(), and passes it whole to replaceFile() as UTF-8
 * in save(). A key belongs to the group begun last.
 */
#include "platform/ini_file_writer.h"

#include "platform/file_replacement.h"

#include <QDir>
#include <QFileInfo>

void IniFileWriter::beginGroup(QStringView name)
{
    if (!m_text.isEmpty())
        m_text += u'\n';
    m_text += u'[' + name + u"]\n";
}

void IniFileWriter::add(QStringView key, QStringView value)
{
    m_text += key + u'=' + value + u'\n';
}

void IniFileWriter::add(QStringView key, int value)
{
    add(key, QString::number(value));
}

// A rectangle at 10, 20 of size 300 by 40 becomes @Rect(10 20 300 40).
void IniFileWriter::add(QStringView key, const QRect &value)
{
    const QString text = u"@Rect(" + QString::number(value.x()) + u' ' + QString::number(value.y()) + u' '
        + QString::number(value.width()) + u' ' + QString::number(value.height()) + u')';
    add(key, text);
}

QString IniFileWriter::save(const QString &path) const
{
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return u"cannot make the folder of " + path;
    return replaceFile(path, m_text.toUtf8());
}
