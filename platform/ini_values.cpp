/*
 * Turns an INI file into a flat table of texts. read() fetches the bytes within the size bound and
 * parse() walks them line by line, carrying the current section along to prefix each key.
 */
#include "platform/ini_values.h"

#include "platform/input_file.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <cstdio>

IniValues IniValues::read(const QString &path)
{
    if (!QFileInfo::exists(path))
        return {};
    QString error;
    const std::optional<QByteArray> bytes = readInputFile(path, MaxFileBytes, QStringLiteral("64 KiB"), &error);
    if (!bytes) {
        const QString line = QCoreApplication::applicationName() + u": "
            + QCoreApplication::translate("IniValues", "%1; the defaults are used").arg(error) + u'\n';
        std::fputs(line.toUtf8().constData(), stderr);
        return {};
    }
    return parse(*bytes);
}

IniValues IniValues::parse(QByteArrayView bytes)
{
    IniValues values;
    QString section;
    for (const QString &raw : QString::fromUtf8(bytes).split(u'\n')) {
        const QString line = raw.trimmed();
        if (line.isEmpty() || line.startsWith(u';') || line.startsWith(u'#'))
            continue;
        if (line.startsWith(u'[') && line.endsWith(u']')) {
            section = line.sliced(1, line.size() - 2).trimmed();
            if (section == u"General")
                section.clear();
            continue;
        }
        // Skips a line with no equals sign (-1) or with nothing before it (0). Only the first sign
        // divides, so a=b=c gives a the value b=c.
        const qsizetype equals = line.indexOf(u'=');
        if (equals <= 0)
            continue;
        QString value = line.sliced(equals + 1).trimmed();
        // QSettings quotes a text with blanks at its ends.
        if (value.size() >= 2 && value.startsWith(u'"') && value.endsWith(u'"'))
            value = value.sliced(1, value.size() - 2);
        const QString key = line.first(equals).trimmed();
        // Under [Window], the line "pos = 5" is stored as Window/pos with the value 5. A key given
        // twice keeps its last value.
        values.m_values.insert(section.isEmpty() ? key : section + u'/' + key, value);
    }
    return values;
}

QString IniValues::value(const QString &key) const
{
    return m_values.value(key);
}
