#pragma once

#include "tools/tool_result.h"

#include <QByteArrayView>

enum class CsvEncoding { Utf8, Cp932 };

// The inverse of hy3ToCsv: a fare table written as CSV turned into the bytes of a fare file.
// The header may leave out trailing fare columns and a row trailing fields; those count as 0.
// The stop column is only for people reading the file and is ignored.
ToolResult csvToHy3(QByteArrayView csv, CsvEncoding encoding);
