#pragma once

#include "announce/speech_engine.h"
#include "console/clipboard.h"
#include "console/message_box.h"
#include "resource_library/message_dialog.h"
#include "support/command_text.h"

#include <QImage>
#include <QList>
#include <QStringList>

#include <functional>

// Writes every sound command into a log the test may share with other fakes.
class RecordingCommands final : public CommandText
{
public:
    explicit RecordingCommands(QStringList &log) : m_log(log) {}

    // Runs as the command is carried out, as a sound played to its end runs.
    std::function<void(const QString &command)> whileSent;

protected:
    int send(const QString &command) override
    {
        m_log << command;
        if (whileSent)
            whileSent(command);
        return 0;
    }

private:
    QStringList &m_log;
};

class FakeMessageBox final : public MessageBox
{
public:
    struct Call
    {
        QWidget *owner;
        QString prompt;
        QMessageBox::StandardButtons buttons;
        QMessageBox::Icon icon;
        QString title;
    };

    QMessageBox::StandardButton ask(QWidget *owner, const QString &prompt,
                                       QMessageBox::StandardButtons buttons,
                                       QMessageBox::Icon icon, const QString &title) override
    {
        calls << Call{owner, prompt, buttons, icon, title};
        if (whileAsked)
            whileAsked();
        if (shownBy)
            return shownBy->ask(owner, prompt, buttons, icon, title);
        return answer;
    }

    QStringList prompts() const
    {
        QStringList texts;
        for (const Call &call : calls)
            texts << call.prompt;
        return texts;
    }

    QMessageBox::StandardButton answer = QMessageBox::Ok;
    // A real box to show the question on, which the test answers; the answer given there counts.
    MessageBox *shownBy = nullptr;
    QList<Call> calls;
    std::function<void()> whileAsked;
};

class FakeClipboard final : public Clipboard
{
public:
    void clear() override
    {
        steps << QStringLiteral("clear");
        picture = QImage();
    }

    void setImage(const QImage &data) override
    {
        steps << QStringLiteral("set");
        picture = data;
    }

    QStringList steps;
    QImage picture;
};

class FakeMessageDialog final : public MessageDialog
{
public:
    qint32 showMessage(QWidget *owner, qint16 mode, const QString &text) override
    {
        owners << owner;
        modes << mode;
        texts << text;
        if (whileShown)
            whileShown();
        if (shownBy)
            return shownBy->showMessage(owner, mode, text);
        return 1;
    }

    // A real dialog to show the message in, which the test closes.
    MessageDialog *shownBy = nullptr;
    QList<QWidget *> owners;
    QList<qint16> modes;
    QStringList texts;
    std::function<void()> whileShown;
};

// Speaks into the shared log; its end is the speech's release.
class FakeSpeechEngine final : public SpeechEngine
{
public:
    explicit FakeSpeechEngine(QStringList &log) : m_log(log) {}
    ~FakeSpeechEngine() override { m_log << QStringLiteral("ReleaseSpeech"); }

    void speak(const QString &text) override { m_log << u"speak " + text; }
    void stop() override { m_log << QStringLiteral("stop speech"); }
    bool status() const override { return couldNotStart; }
    void showSettings(QWidget *owner, const QString &caption) override
    {
        m_log << u"settings " + caption;
        settingsOwner = owner;
    }

    bool couldNotStart = false;
    QWidget *settingsOwner = nullptr;

private:
    QStringList &m_log;
};
