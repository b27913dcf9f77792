#pragma once

#include <QStringList>
#include <QStringView>

// The file picker's filter, description and pattern texts each ended by a NUL and the list by
// one more, as Qt name filters. Each reads "description (patterns)": the picker shows only the
// description, and the patterns in the parentheses match letters in either case, as the
// pickers of the files' home system do ("*.wav" finds CHIME.WAV). A description without its
// pattern, and anything after the closing NUL, is dropped.
QStringList toQtNameFilters(QStringView filter);
