#pragma once

#include "announce/voice_settings.h"

#include <QDialog>

class QFormLayout;
class QSlider;

// Rate, pitch and volume of the voice, each a slider with its value, and a button that speaks
// a sample sentence with the values as they stand.
class VoiceSettingsDialog : public QDialog
{
    Q_OBJECT

public:
    explicit VoiceSettingsDialog(const VoiceSettings &voice, QWidget *parent = nullptr);

    VoiceSettings voice() const;
    static QString sampleSentence();

Q_SIGNALS:
    void testRequested(const VoiceSettings &voice);

private:
    QSlider *addSlider(const QString &objectName, const QString &caption, int minimum, int maximum,
                       int value);

    QFormLayout *m_form = nullptr;
    QSlider *m_rate = nullptr;
    QSlider *m_pitch = nullptr;
    QSlider *m_volume = nullptr;
};
