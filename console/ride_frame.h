#pragma once

#include "session/ride_settings.h"

#include <QGroupBox>

#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

// The frame "自動運行" below the console, shown on request: the trip to ride, the ride's
// commands and speeds, the stop request button with its lamp, the simulated time and the next
// event, and how the ride speaks.
class RideFrame : public QGroupBox
{
    Q_OBJECT

public:
    static constexpr int Height = 80;
    static constexpr std::array<int, 6> Speeds{1, 2, 5, 10, 30, 60};

    explicit RideFrame(QWidget *parent = nullptr);

    // One caption per trip, the one at chosen picked.
    void showTrips(const QStringList &captions, int chosen);
    int chosenTrip() const;
    // The next trip of the list, round to the first.
    void chooseNextTrip();
    void showRunning(bool running, bool paused);
    void showSpeed(int speed);
    void showStopRequested(bool lit);
    void showTime(const QString &time, const QString &nextEvent);
    void showSettings(const RideSettings &settings);
    RideSettings settings() const;

    QPushButton *startButton() const { return m_start; }
    QPushButton *pauseButton() const { return m_pause; }
    QPushButton *stopButton() const { return m_stop; }
    QPushButton *skipButton() const { return m_skip; }
    QPushButton *tripButton() const { return m_nextTrip; }
    QPushButton *stopRequestButton() const { return m_stopRequest; }
    QPushButton *speedButton(size_t index) const { return m_speeds.at(index); }
    QLabel *timeLabel() const { return m_time; }
    QLabel *nextEventLabel() const { return m_nextEvent; }
    bool lampLit() const { return m_lampLit; }

Q_SIGNALS:
    void startClicked();
    void pauseClicked();
    void stopClicked();
    void skipClicked();
    void speedChosen(int speed);
    void stopRequestClicked();
    void settingsChanged(const RideSettings &settings);

private:
    QComboBox *m_trips = nullptr;
    QPushButton *m_nextTrip = nullptr;
    QPushButton *m_start = nullptr;
    QPushButton *m_pause = nullptr;
    QPushButton *m_stop = nullptr;
    QPushButton *m_skip = nullptr;
    std::array<QPushButton *, 6> m_speeds{};
    QPushButton *m_stopRequest = nullptr;
    QLabel *m_lamp = nullptr;
    bool m_lampLit = false;
    QCheckBox *m_english = nullptr;
    QCheckBox *m_macrons = nullptr;
    QLabel *m_time = nullptr;
    QLabel *m_nextEvent = nullptr;
};
