#pragma once

#include <QDateTime>
#include <QObject>
#include <QProcess>
#include <QString>
#include <QStringList>

// One recording of a ride to a video by the recorder helper, as "unario-tool record" runs it,
// beside the window: the process runs on its own and its end is told once.
class RideRecording : public QObject
{
    Q_OBJECT

public:
    struct Request
    {
        QString fareFolder;
        QString route;
        QString section = QStringLiteral("1");
        QString trip; // empty for the fixed times
        int from = 1;
        int speed = 1;
        QString settingsFile; // empty for the recorder's defaults
        QString lcdSettingsFile;
        QString output;
    };

    explicit RideRecording(QObject *parent = nullptr);

    // The recorder helper beside the program or in the installed helpers' folder; empty when
    // neither holds it.
    static QString installedRecorder();
    // The helper's arguments for the request, its subcommand first.
    static QStringList arguments(const Request &request);
    // The file name offered: ride-ROUTE-TIME.mp4 in the folder, the time as yyyyMMdd-HHmmss.
    static QString offeredPath(const QString &folder, const QString &route, const QDateTime &now);

    bool running() const { return m_process.state() != QProcess::NotRunning; }
    // Starts the recorder; finished follows, also when it cannot start.
    void start(const QString &recorder, const Request &request);

Q_SIGNALS:
    // Where the file went, or the recorder's error in one line.
    void finished(const QString &message);

private:
    void end();

    QProcess m_process;
    QString m_output;
};
