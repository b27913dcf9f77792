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
    // The same, then english in an English voice, as one utterance that speak and stop cut off
    // as a whole. An engine without an English voice speaks text alone.
    virtual void speakWithEnglish(const QString &text, const QString &english)
    {
        Q_UNUSED(english);
        speak(text);
    }
    // Silences at once.
    virtual void stop() = 0;
    // True only when the last utterance could not start, so that stopping then resets the
    // engine and never cuts off speech being heard.
    virtual bool status() const = 0;
    virtual void showSettings(QWidget *owner, const QString &caption) = 0;
};
