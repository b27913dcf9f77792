#pragma once

#include <QObject>

#include <csignal>

class QSocketNotifier;

// Turns SIGTERM and SIGINT (a logout, `kill`, Ctrl+C) into a signal on the window thread, so the
// program can end as its own quit does. Signals that come before the window thread takes them
// make one request; one that comes after it ends the program at once, as an unhandled one would.
// One instance at a time; the handlers it replaced come back when it goes. Install it before the
// audio library starts, which takes these signals for itself only while nobody else has.
class TerminationSignals : public QObject
{
    Q_OBJECT

public:
    explicit TerminationSignals(QObject *parent = nullptr);
    ~TerminationSignals() override;

    TerminationSignals(const TerminationSignals &) = delete;
    TerminationSignals &operator=(const TerminationSignals &) = delete;

Q_SIGNALS:
    void requested();

private:
    void readRequest();

    int m_fds[2] = {-1, -1};
    struct sigaction m_previousTerm = {};
    struct sigaction m_previousInt = {};
    QSocketNotifier *m_notifier = nullptr;
};
