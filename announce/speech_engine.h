#pragma once

#include <QString>

class QWidget;

// What the console asks of a speech engine.
class SpeechEngine
{
public:
    virtual ~SpeechEngine() = default;
    // Starts speaking text, cutting off what was being spoken; returns without waiting for it.
    virtual void speak(const QString &text) = 0;
    // Silences at once.
    virtual void stop() = 0;
    // True only when the last utterance could not start, so that stopping then resets the
    // engine and never cuts off speech being heard.
    virtual bool status() const = 0;
    virtual void showSettings(QWidget *owner, const QString &caption) = 0;
};
