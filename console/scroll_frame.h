#pragma once

#include <QGroupBox>

#include <array>

class QCheckBox;
class QLabel;
class QScrollBar;

// The frame "Frame6": the strip's scroll speed and its wait before a scroll, each a bar with
// its value beside it, and the late-night fares "深夜料金".
class ScrollFrame : public QGroupBox
{
    Q_OBJECT

public:
    explicit ScrollFrame(QWidget *parent = nullptr);

    // Moves the bars, speed first; each bar that moves tells it.
    void showScroll(int speed, int wait);
    void showLateNight(bool on);

Q_SIGNALS:
    // A bar moved: both bars' values now.
    void scrollChanged(int speed, int wait);
    void lateNightToggled(bool on);

private:
    void onBarChanged(size_t index);

    std::array<QScrollBar *, 2> m_bars{};
    std::array<QLabel *, 2> m_valueLabels{};
    QCheckBox *m_lateNightCheck = nullptr;
};
