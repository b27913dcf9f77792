/*
 * Puts a ToolResult on the standard streams, turns it into an exit code, and filters Qt's own
 * messages. A refusal is looked at before an error, and warnings and output are written only when
 * there is neither.
 */
#include "tools/tool_output.h"

#include <QCoreApplication>
#include <QFile>

#include <cstdio>

namespace {

void dropQtNotes(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    // An installed handler replaces Qt's own printing, so the messages worth keeping must be
    // written here.
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fputs(qPrintable(message + u'\n'), stderr);
}

} // namespace

void keepQtNotesOffStandardError()
{
    qInstallMessageHandler(dropQtNotes);
}

int writeToolResult(const ToolResult &result)
{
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
    // QFile buffers, so a full disk may show only at the flush; without that check, cut-off output
    // could still exit with 0.
    if (standardOutput.write(result.output) != result.output.size() || !standardOutput.flush()) {
        standardError.write(QString(u"error: "
                                    + QCoreApplication::translate("ToolOutput", "cannot write the standard output: %1")
                                          .arg(standardOutput.errorString())
                                    + u'\n')
                                .toUtf8());
        return 2;
    }
    return 0;
}
