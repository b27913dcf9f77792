#pragma once

#include <QString>

// The version box's text: the model name, the version, an empty line and the credits, every
// line ended by CR LF.
QString versionText(const QString &modelName, const QString &version);
