#pragma once

#include <QString>
#include <QStringView>

#include <variant>

// One field of a stored record: its name in the file's vocabulary and where it lives. The order
// of a record's fields is their order on disk.
template <typename Record>
struct RecordField
{
    QStringView name;
    std::variant<qint16 Record::*, qint32 Record::*, QString Record::*> member;
};
