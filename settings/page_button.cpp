/*
 * Paints a push button in two passes: the style draws the frame with an empty caption, then the
 * caption is drawn over it with word wrap. The size hint leaves room for two lines.
 */
#include "settings/page_button.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace {

constexpr int TextFlags = Qt::AlignCenter | Qt::TextWordWrap;
constexpr int Padding = 5;

} // namespace

PageButton::PageButton(const QString &text, QWidget *parent)
    : QPushButton(text, parent)
{
    setCheckable(true);
    setAutoDefault(false);
}

QSize PageButton::sizeHint() const
{
    // With a line height of 15 this gives 96 by 50.
    return QSize(96, 2 * fontMetrics().height() + 4 * Padding);
}

void PageButton::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, option);
    QRect textRect = rect().adjusted(Padding, Padding, -Padding, -Padding);
    // The caption moves one pixel right and down while the button is pressed or checked.
    if (isChecked() || isDown())
        textRect.translate(1, 1);
    painter.drawItemText(textRect, TextFlags, palette(), isEnabled(), text(), QPalette::ButtonText);
}
