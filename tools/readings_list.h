#pragma once

#include "announce/reading_dictionary.h"

#include <QString>
#include <QStringList>

#include <optional>

// A readings.csv named on a command line, as the voice's commands take it: a file that cannot
// be read stops the command; a line that is no pair is skipped with a warning.
namespace ReadingsList {

std::optional<ReadingDictionary> load(const QString &path, QStringList *warnings, QString *error);

} // namespace ReadingsList
