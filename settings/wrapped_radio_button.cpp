/*
 * Draws and measures a radio button whose caption wraps. Both the painting and the size hints rest
 * on indicatorRect and textRect, so the height reported to the layout matches what paintEvent
 * draws at the same width. A change to either rectangle therefore affects layout and painting
 * together.
 */
#include "settings/wrapped_radio_button.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace {

constexpr int TextFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;

} // namespace

WrappedRadioButton::WrappedRadioButton(const QString &text, QWidget *parent)
    : QRadioButton(text, parent)
{
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // Layouts ask for heightForWidth only when the size policy says so; without this the wrapped
    // lines would get no extra height.
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

QRect WrappedRadioButton::indicatorRect() const
{
    QStyleOptionButton option;
    initStyleOption(&option);
    // With a font height of 20 and an indicator of 13 the top is (20 - 13) / 2 + 1 = 4. An
    // indicator much taller than the font is held at 0.
    const int size = style()->pixelMetric(QStyle::PM_ExclusiveIndicatorHeight, &option, this);
    // Level with the middle of the first line.
    const int top = qMax(0, (fontMetrics().height() - size) / 2 + 1);
    return QRect(0, top, size, size);
}

QRect WrappedRadioButton::textRect(int width) const
{
    QStyleOptionButton option;
    initStyleOption(&option);
    const int left = indicatorRect().width()
        + style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, &option, this);
    // The height of 10000 is only room to wrap in; the measured height replaces it below. The
    // width is held to at least 1, even when the button is narrower than its indicator.
    const QRect bounds = fontMetrics().boundingRect(QRect(left, 1, qMax(1, width - left), 10000),
                                                    TextFlags, text());
    return QRect(left, 1, qMax(1, width - left), bounds.height());
}

int WrappedRadioButton::heightForWidth(int width) const
{
    // QRect::bottom() is top + height - 1, so adding 2 leaves one spare pixel row: text 40 high
    // from row 1 ends at row 40 and asks for 42. The taller of indicator and text decides.
    return qMax(indicatorRect().bottom() + 2, textRect(width).bottom() + 2);
}

QSize WrappedRadioButton::sizeHint() const
{
    // Captions wider than 400 pixels wrap in the preferred size, while shorter ones keep their
    // one-line width.
    const int width = qMin(QRadioButton::sizeHint().width(), 400);
    return QSize(width, heightForWidth(width));
}

QSize WrappedRadioButton::minimumSizeHint() const
{
    return QSize(120, heightForWidth(120));
}

void WrappedRadioButton::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.rect = indicatorRect();
    painter.drawPrimitive(QStyle::PE_IndicatorRadioButton, option);
    option.rect = textRect(width());
    painter.drawItemText(option.rect, TextFlags, palette(), isEnabled(), text(),
                         QPalette::WindowText);
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = option.rect.adjusted(-1, 0, 1, 0);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

bool WrappedRadioButton::hitButton(const QPoint &pos) const
{
    // The whole widget takes clicks, including the wrapped lines and the space beside them.
    return rect().contains(pos);
}
