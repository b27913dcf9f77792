#include "resource_library/system_faces.h"
#include "tools/render_scale.h"
#include "tools/tool_dispatch.h"

#include <QFile>
#include <QApplication>
#include <QTemporaryDir>

#include <csignal>
#include <cstdio>

namespace {

// Standard error carries our own lines only; Qt's notes about the offscreen platform (no
// window masks, no raise) are not for the tool's users.
void dropQtNotes(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fputs(qPrintable(message + u'\n'), stderr);
}

} // namespace

int main(int argc, char *argv[])
{
    // A file grown past the user's size limit is then a failed write, reported and cleaned
    // up, and not the end of the process.
    std::signal(SIGXFSZ, SIG_IGN);
    // The drawing subcommands need fonts but never a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Without a runtime folder Qt warns on standard error, which must hold only our lines.
    const QTemporaryDir runtimeDir;
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtimeDir.path()));
    qInstallMessageHandler(dropQtNotes);
    applyRenderScale(argc, argv);
    const QApplication app(argc, argv);
    installSystemFaceSubstitutions();
    const ToolResult result = runTool(QCoreApplication::arguments().mid(1));

    QFile standardOutput;
    QFile standardError;
    if (!standardOutput.open(stdout, QIODevice::WriteOnly)
        || !standardError.open(stderr, QIODevice::WriteOnly))
        return 2;
    if (!result.refusal.isEmpty()) {
        QString message = result.refusal;
        message.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        standardError.write(QString(message + u'\n').toUtf8());
        return 1;
    }
    if (!result.ok()) {
        standardError.write(QString(u"error: " + result.error + u'\n').toUtf8());
        return 2;
    }
    for (const QString &warning : result.warnings)
        standardError.write(QString(u"warning: " + warning + u'\n').toUtf8());
    if (standardOutput.write(result.output) != result.output.size() || !standardOutput.flush()) {
        standardError.write(QString(u"error: cannot write the standard output: "
                                    + standardOutput.errorString() + u'\n')
                                .toUtf8());
        return 2;
    }
    return 0;
}
