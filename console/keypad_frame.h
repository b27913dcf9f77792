#pragma once

#include "console/entry_frame.h"

#include <array>

class QLabel;
class QPushButton;

// The keypad's entry frame "Frame1(1)": the displays of route and section, the twelve keys
// and "リセット". It shows what the keypad's entry holds; the keys only tell they were clicked.
class KeypadFrame : public EntryFrame
{
    Q_OBJECT

public:
    explicit KeypadFrame(QWidget *parent = nullptr);

    // Route and section as the displays show them.
    QString routeText() const;
    QString sectionText() const;
    void showEntry(const QString &route, const QString &section);

    // Key 0..9, KeypadEntry::RouteKey or SectionKey.
    QPushButton *key(int k) const { return m_keys.at(static_cast<size_t>(k)); }
    const std::array<QPushButton *, 12> &keys() const { return m_keys; }
    QPushButton *resetButton() const { return m_resetButton; }

Q_SIGNALS:
    void keyClicked(int k);
    void resetClicked();

private:
    std::array<QLabel *, 3> m_displays{};
    std::array<QPushButton *, 12> m_keys{};
    QPushButton *m_resetButton = nullptr;
};
