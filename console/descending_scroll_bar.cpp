#include "console/descending_scroll_bar.h"

#include <algorithm>

DescendingScrollBar::DescendingScrollBar(QWidget *parent)
    : QScrollBar(Qt::Horizontal, parent)
{
    setInvertedAppearance(true);
    connect(this, &QAbstractSlider::actionTriggered, this,
            &DescendingScrollBar::moveTowardsThePointedEnd);
}

// The drawing is mirrored, the steps are not: a step "down" points left, where the values are
// larger. The value is still the one before the action here.
void DescendingScrollBar::moveTowardsThePointedEnd(int action)
{
    int step = 0;
    switch (action) {
    case SliderSingleStepSub:
        step = singleStep();
        break;
    case SliderSingleStepAdd:
        step = -singleStep();
        break;
    case SliderPageStepSub:
        step = pageStep();
        break;
    case SliderPageStepAdd:
        step = -pageStep();
        break;
    default:
        return;
    }
    setSliderPosition(std::clamp(value() + step, minimum(), maximum()));
}
