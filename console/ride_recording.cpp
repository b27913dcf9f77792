/*
 * Finds the recorder helper, turns a request into its command line and runs it as a child process
 * without waiting for it. start() remembers the output path, and end() later reads the exit state
 * and the error stream to word the closing message. The same finished signal reports a missing
 * helper, a failed launch, a failed recording and a success, so receivers can tell these apart
 * only by the text.
 */
#include "console/ride_recording.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace {

constexpr auto RecorderName = u"unario-tool-recorder";

} // namespace

RideRecording::RideRecording(QObject *parent)
    : QObject(parent)
{
    connect(&m_process, &QProcess::finished, this, &RideRecording::end);
    // A process that fails to start never emits QProcess::finished, so end() would not run and the
    // failure is told here. A crash does emit it and is left to end(), or it would be told twice.
    connect(&m_process, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            Q_EMIT finished(u"録画できません: 録画の補助プログラムを起動できません ("_s + m_process.errorString() + u')');
    });
}

QString RideRecording::installedRecorder()
{
    const QString folder = QCoreApplication::applicationDirPath();
    const QString name = QString::fromUtf16(RecorderName);
    // Installed, the helpers' folder; in the build tree, where the tool's helpers are built.
    for (const QString &candidate : QStringList{folder + u'/' + QStringLiteral(UNARIO_HELPERS_FROM_EXECUTABLE) + u'/' + name,
                                                folder + u'/' + name, folder + u"/../tools/" + name}) {
        // The first executable candidate wins, so the helpers' folder goes before the program's
        // own.
        if (QFileInfo(candidate).isExecutable())
            return QDir::cleanPath(candidate);
    }
    return {};
}

QStringList RideRecording::arguments(const Request &request)
{
    QStringList arguments{u"record"_s, u"--fare-folder"_s, request.fareFolder, u"--route"_s, request.route,
                          u"--section"_s, request.section};
    // An empty trip leaves the option out altogether instead of passing an empty value; the two
    // settings files are treated alike.
    if (!request.trip.isEmpty())
        arguments << u"--trip"_s << request.trip;
    arguments << u"--from"_s << QString::number(request.from) << u"--speed"_s << QString::number(request.speed);
    if (!request.settingsFile.isEmpty())
        arguments << u"--settings"_s << request.settingsFile;
    if (!request.lcdSettingsFile.isEmpty())
        arguments << u"--lcd-settings"_s << request.lcdSettingsFile;
    arguments << u"--layout"_s << u"both"_s << u"-o"_s << request.output;
    return arguments;
}

QString RideRecording::offeredPath(const QString &folder, const QString &route, const QDateTime &now)
{
    return QDir(folder).filePath(u"ride-" + route + u'-' + now.toString(u"yyyyMMdd-HHmmss"_s) + u".mp4");
}

void RideRecording::start(const QString &recorder, const Request &request)
{
    // Call only while running() is false, since end() names this path. With no recorder, finished
    // is emitted before start() returns, so connect to it first.
    m_output = request.output;
    if (recorder.isEmpty()) {
        Q_EMIT finished(u"録画できません: 録画の補助プログラム "_s + RecorderName + u" が見つかりません"_s);
        return;
    }
    m_process.setProcessChannelMode(QProcess::SeparateChannels);
    // Standard output is discarded; the error stream stays in the process's buffer for end() to
    // read.
    m_process.setStandardOutputFile(QProcess::nullDevice());
    m_process.start(recorder, arguments(request));
}

void RideRecording::end()
{
    // The exit code means something only after a normal exit, so both are checked.
    if (m_process.exitStatus() == QProcess::NormalExit && m_process.exitCode() == 0) {
        Q_EMIT finished(u"録画しました: "_s + QDir::toNativeSeparators(m_output));
        return;
    }
    // The progress line ends in a carriage return; the error is the last line said.
    const QStringList lines = QString::fromLocal8Bit(m_process.readAllStandardError())
                                  .split(QRegularExpression(u"[\r\n]"_s), Qt::SkipEmptyParts);
    QString error;
    // Walks back from the end to the first line that is not blank: "10%\r20%\rdisk full\n" gives
    // "disk full".
    for (auto line = lines.crbegin(); line != lines.crend() && error.isEmpty(); ++line)
        error = line->trimmed();
    if (error.isEmpty())
        error = m_process.exitStatus() == QProcess::CrashExit ? u"the recorder stopped"_s
                                                               : u"the recorder failed"_s;
    Q_EMIT finished(u"録画できませんでした: "_s + error);
}
