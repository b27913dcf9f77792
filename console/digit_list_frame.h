#pragma once

#include "console/entry_frame.h"

#include <array>

class DigitListBox;
class QPushButton;

// The digit lists' entry frame "Frame1(0)": five lists for the route's digits, three for the
// section's, and "リセット".
class DigitListFrame : public EntryFrame
{
    Q_OBJECT

public:
    explicit DigitListFrame(QWidget *parent = nullptr);

    // The chosen digits as text, as the keypad would have typed them.
    QString routeText() const;
    QString sectionText() const;
    // Chooses the route's digits, right-aligned, the lists before them at 0.
    void showRoute(const QString &route);

    QPushButton *resetButton() const { return m_resetButton; }

Q_SIGNALS:
    void routeDigitChosen();
    void sectionDigitChosen();
    void resetClicked();

private:
    std::array<DigitListBox *, 5> m_routeLists{};
    std::array<DigitListBox *, 3> m_sectionLists{};
    QPushButton *m_resetButton = nullptr;
};
