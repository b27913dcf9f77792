#pragma once

#include "platform/object_names.h"

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>
#include <QStringView>

class QGroupBox;
class QLabel;
class QPushButton;
class QWidget;

// The colours, faces and button styles the console's frames share.
namespace ConsoleLook {

constexpr quint32 Yellow = 0x0000FFFF;
constexpr quint32 ButtonGrey = 0x00C0C0C0;

template <typename Widget>
Widget *placed(Widget *widget, const QString &name, const QRect &geometry)
{
    named(widget, name);
    widget->setGeometry(geometry);
    return widget;
}

QFont face(QStringView windowsFace, qreal pointSize, bool bold = false);
// Windows colours (0x00BBGGRR); disabled captions are grey whatever the caption's colour.
void colourButton(QPushButton *button, quint32 backColour, quint32 textColour = 0);
// A button that a focused Enter never presses.
QPushButton *button(const QString &caption, QWidget *parent);
// A frame on the console's black, its outline drawn light.
QGroupBox *blackFrame(QGroupBox *frame);
QLabel *whiteLabel(const QString &text, QWidget *parent, const QRect &geometry);

} // namespace ConsoleLook
