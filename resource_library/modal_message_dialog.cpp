#include "resource_library/modal_message_dialog.h"

#include "resource_library/message_window.h"

qint32 ModalMessageDialog::showMessage(QWidget *owner, qint16, const QString &strText)
{
    MessageWindow window(owner, strText);
    window.exec();
    return 1;
}
