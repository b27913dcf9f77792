#pragma once

#include <QByteArray>
#include <QString>

// Runs a helper program of the tool in place of this process, with the same arguments (the
// first one being its path), standard streams and environment, so its output and exit code
// are the tool's. The helper is looked for in the installation's folder of helper programs
// seen from this executable, then beside this executable, as in a build tree; never on the
// PATH. Returns only when the helper cannot be run, with the reason.
QString runHelperProgram(const QByteArray &fileName, char *argv[]);
