#pragma once

#include <QGroupBox>

#include <array>

class QPushButton;

// The announcements' group "grpM_Tape": "戻し", "送り", "■" and "調整", and in its title
// whether there is speech and a sound device.
class AnnouncementGroup : public QGroupBox
{
    Q_OBJECT

public:
    explicit AnnouncementGroup(QWidget *parent = nullptr);

    void showSpeechAvailable(bool available);
    void showNoSoundDevice();
    // A route's announcements are loaded: its four buttons can be used.
    void enableButtons();

    QPushButton *nextButton() const { return m_buttons[NextButton]; }

Q_SIGNALS:
    void previousClicked();
    void nextClicked();
    void stopClicked();
    void settingsClicked();

private:
    void showTitle();

    enum Button : size_t { PreviousButton, NextButton, StopButton, SettingsButton };
    std::array<QPushButton *, 4> m_buttons{};
    bool m_speechAvailable = false;
    bool m_noSoundDevice = false;
};
