#pragma once

#include "settings_file/settings_records.h"

#include <QByteArray>
#include <QString>

// The settings file's records as one JSON object: the items by name in file order, records 1
// to 8 as objects of their fields, CustomColors as 136 lowercase hexadecimal digits, the cells
// as an array of 60 objects.
namespace SettingsJson {

QByteArray toJson(const SettingsRecords &records);

struct Parsed
{
    SettingsRecords records;
    QString error;  // empty when every key was there and every value fits its field
};

Parsed fromJson(const QByteArray &json);

} // namespace SettingsJson
