#pragma once

#include <QPushButton>

// A toggle-style button whose caption wraps onto a second line, as the page buttons down the
// options dialog's left edge need.
class PageButton : public QPushButton
{
    Q_OBJECT

public:
    explicit PageButton(const QString &text, QWidget *parent = nullptr);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
};
