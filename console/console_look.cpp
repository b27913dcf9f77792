/*
 * Makes and colours the small widgets that the console's frames are put together from. The helpers
 * work on a widget's own palette and hand back what they made or changed, so calls can be nested.
 */
#include "console/console_look.h"

#include "platform/windows_color.h"
#include "resource_library/system_faces.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace ConsoleLook {

namespace {

const QColor DisabledText{0x80, 0x80, 0x80};
// Frames stay black; this only gives their outline a colour to be drawn in.
const QColor FrameOutline{0xC0, 0xC0, 0xC0};

} // namespace

QFont face(QStringView windowsFace, qreal pointSize, bool bold)
{
    QFont font(systemFace(windowsFace.toString()));
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    return font;
}

void colourButton(QPushButton *button, quint32 backColour, quint32 textColour)
{
    QPalette colours = button->palette();
    colours.setColor(QPalette::Button, fromWindowsColor(backColour));
    colours.setColor(QPalette::ButtonText, fromWindowsColor(textColour));
    // Must follow the ButtonText line above, which sets the colour for the disabled state too and
    // would overwrite this grey.
    colours.setColor(QPalette::Disabled, QPalette::ButtonText, DisabledText);
    button->setPalette(colours);
}

QPushButton *button(const QString &caption, QWidget *parent)
{
    auto *made = new QPushButton(caption, parent);
    made->setAutoDefault(false);
    return made;
}

QGroupBox *blackFrame(QGroupBox *frame)
{
    QPalette colours = frame->palette();
    colours.setColor(QPalette::Window, FrameOutline);
    frame->setPalette(colours);
    return frame;
}

QLabel *whiteLabel(const QString &text, QWidget *parent, const QRect &geometry)
{
    // The label gets no colour here; its text is drawn in the WindowText colour inherited from its
    // parent.
    auto *made = new QLabel(text, parent);
    made->setGeometry(geometry);
    return made;
}

} // namespace ConsoleLook
