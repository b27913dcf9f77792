#pragma once

#include <QString>
#include <QStringView>

#include <optional>

// The settings file keeps paths in code page 932. For a path it could not keep, the message
// that tells the user why the path is refused; nothing for a path it can keep.
std::optional<QString> unstorablePathMessage(QStringView path);
