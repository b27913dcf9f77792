#include "console/qt_message_box.h"

QMessageBox::StandardButton QtMessageBox::ask(QWidget *owner, const QString &prompt,
                                                 QMessageBox::StandardButtons buttons,
                                                 QMessageBox::Icon icon, const QString &title)
{
    // The prompts end their lines the Windows way; a lone CR would show as a box.
    QString lines = prompt;
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QMessageBox box(icon, title, lines, buttons, owner);
    box.setTextFormat(Qt::PlainText);
    const auto answer = static_cast<QMessageBox::StandardButton>(box.exec());
    // Once the box is gone the window manager may hand the keyboard to another of the
    // program's windows; the owner's keys must work again at once.
    if (owner)
        owner->window()->activateWindow();
    return answer;
}
