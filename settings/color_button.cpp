/*
 * Draws a push button with a colour swatch on it and signals when setBackColor changes that
 * colour.
 */
#include "settings/color_button.h"

#include "platform/windows_color.h"

#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>

ColorButton::ColorButton(QWidget *parent)
    : QPushButton(parent)
{
    // Keeps Enter in a dialog from pressing this button just because it has the focus.
    setAutoDefault(false);
}

void ColorButton::setBackColor(quint32 value)
{
    if (value == m_backColor)
        return;
    m_backColor = value;
    update();
    Q_EMIT backColorChanged(m_backColor);
}

QSize ColorButton::sizeHint() const
{
    return QSize(48, 22);
}

void ColorButton::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    painter.drawControl(QStyle::CE_PushButtonBevel, option);
    const QRect swatch = rect().adjusted(4, 4, -4, -4);
    painter.fillRect(swatch, fromWindowsColor(m_backColor));
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled,
                                   QPalette::ButtonText));
    // A one-pixel outline reaches one pixel beyond the rectangle's width and height, so both
    // shrink by one.
    painter.drawRect(swatch.adjusted(0, 0, -1, -1));
}
