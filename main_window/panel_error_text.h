#pragma once

#include <QString>

// The panel module's error box text: code, description and where it happened.
QString panelModuleErrorText(int code, const QString &description, const QString &module);
