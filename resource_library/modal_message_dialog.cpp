/*
 * Runs the message window and returns 1 however the user closed it.
 */
#include "resource_library/modal_message_dialog.h"

#include "resource_library/message_window.h"

qint32 ModalMessageDialog::showMessage(QWidget *owner, qint16, const QString &text)
{
    MessageWindow window(owner, text);
    window.exec();
    return 1;
}
