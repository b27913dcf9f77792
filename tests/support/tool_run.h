#pragma once

#include <QByteArray>
#include <QProcess>
#include <QStringList>

#include <gtest/gtest.h>

// One run of the built unario-tool, whose path the test target passes as UNARIO_TOOL_PATH.
struct ToolRun
{
    int exitCode = -1;
    QByteArray standardOutput;
    QByteArray standardError;
};

inline ToolRun runUnarioTool(const QStringList &arguments)
{
    QProcess process;
    process.start(QStringLiteral(UNARIO_TOOL_PATH), arguments);
    EXPECT_TRUE(process.waitForFinished(30000));
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}
