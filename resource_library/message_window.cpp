/*
 * Builds a dialog around one text: a selectable label above a right-aligned OK button that closes
 * the dialog as accepted.
 */
#include "resource_library/message_window.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

MessageWindow::MessageWindow(QWidget *owner, const QString &text)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                         | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("dlg110"));
    setWindowTitle(QStringLiteral("ユナリオ"));
    // Callers end their lines the Windows way; a lone CR would show as a box.
    QString lines = text;
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // Trailing breaks would only add empty height: "a\r\n\r\n" has become "a\n\n" by now and ends
    // as "a".
    while (lines.endsWith(u'\n'))
        lines.chop(1);
    auto *message = new QLabel(this);
    message->setObjectName(QStringLiteral("lblMessage"));
    // Without this the label would guess the format, and a text holding markup characters could be
    // shown as rich text.
    message->setTextFormat(Qt::PlainText);
    message->setText(lines);
    message->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto *ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("cmdOK"));
    ok->setDefault(true);
    ok->setMinimumWidth(80);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 14, 12, 10);
    layout->setSpacing(14);
    layout->addWidget(message);
    layout->addLayout(buttons);
    // The window takes its layout's size hint and cannot be resized by hand.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}
