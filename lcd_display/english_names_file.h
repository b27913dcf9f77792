#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>
#include <vector>

// The English names of stops, beside the readings in the announcements' folder: UTF-8 lines
// "表記,English name" as CSV (a field with a comma or a double quote is quoted), one file for
// every route of the folder. An import puts in its own names and keeps every other line as it
// stands, byte for byte.
namespace EnglishNamesFile {

constexpr QStringView FileName = u"english_names.csv";
constexpr qint64 MaxFileBytes = 4 * 1024 * 1024;

struct Names
{
    QHash<QString, QString> byWriting;
    QStringList problems; // lines that are not a pair, each named; the other lines still count
};

Names parse(QByteArrayView utf8);
// An absent file has no names; an unreadable one, or one over MaxFileBytes, none with a problem.
Names load(const QString &path);

// existing followed by a line per name, without the lines that name one of the writings.
// Nothing, and in *error why, when existing holds a line that is not UTF-8 or the result would
// be larger than MaxFileBytes.
std::optional<QByteArray> merged(QByteArrayView existing,
                                 const std::vector<std::pair<QString, QString>> &names, QString *error);

} // namespace EnglishNamesFile
