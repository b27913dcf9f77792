#pragma once

#include <QString>
#include <QStringList>

// The simulator's command line, read before the application exists, so that --help and
// --version answer and a misuse is told without a display. Qt's own options (-platform NAME,
// -style NAME, ...) are let through for the application to take.
class SimulatorCommandLine
{
public:
    enum class Action { Run, Print, Misuse };

    // arguments: as the program got them, its own name first.
    explicit SimulatorCommandLine(const QStringList &arguments);

    Action action() const { return m_action; }
    // The help or the version for Print, the one line "error: ..." for Misuse.
    const QString &text() const { return m_text; }
    // The feed to import at the start, as given; empty for none.
    const QString &feed() const { return m_feed; }

    static QString help();

private:
    void misuse(const QString &problem);

    Action m_action = Action::Run;
    QString m_text;
    QString m_feed;
};
