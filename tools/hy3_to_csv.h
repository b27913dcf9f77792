#pragma once

#include "tools/tool_result.h"

#include <QByteArrayView>

// A fare file as CSV in UTF-8: a header, then one row per stop in file order.
ToolResult hy3ToCsv(QByteArrayView fareFile);
