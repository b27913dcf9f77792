#pragma once

#include <QScrollBar>

// A horizontal scroll bar whose left end holds its largest value. Its arrows, the trough beside
// the thumb and the arrow keys move towards the end they point at, as the thumb does.
class DescendingScrollBar : public QScrollBar
{
    Q_OBJECT

public:
    explicit DescendingScrollBar(QWidget *parent = nullptr);

private:
    void moveTowardsThePointedEnd(int action);
};
