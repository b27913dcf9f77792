#pragma once

#include <QGroupBox>

#include <array>

class QPushButton;

// The backlight's frame "Frame2": OFF, ON1 and ON2, one chosen at a time, OFF at the start.
class BacklightFrame : public QGroupBox
{
    Q_OBJECT

public:
    explicit BacklightFrame(QWidget *parent = nullptr);

    // The chosen state 0..2, -1 when none is.
    int state() const;
    QPushButton *button(int state) const { return m_buttons.at(static_cast<size_t>(state)); }

Q_SIGNALS:
    void stateChosen(int state);

private:
    std::array<QPushButton *, 3> m_buttons{};
};
