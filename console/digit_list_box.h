#pragma once

#include <QListWidget>

// A digit list of the digit-list frame: the items "0" to "9", one item high, with a narrow
// scroll control of its own, nothing selected until the user picks a digit.
class DigitListBox : public QListWidget
{
    Q_OBJECT

public:
    static constexpr int ListWidth = 23;

    explicit DigitListBox(QWidget *parent = nullptr);

    // The chosen digit 0..9, -1 when nothing is selected.
    int chosenDigit() const;

Q_SIGNALS:
    // The user chose a digit, by a click or by a key that moved the choice.
    void chosen();

protected:
    void keyPressEvent(QKeyEvent *event) override;
};
