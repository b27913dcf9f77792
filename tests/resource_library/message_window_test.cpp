/*
 * Checks that MessageWindow shows text with Windows line ends as plain lines, and that
 * ModalMessageDialog blocks its caller, modal over the owner, until OK is clicked.
 */
#include "resource_library/message_window.h"
#include "resource_library/modal_message_dialog.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

TEST(MessageWindow, ShowsTheWindowsLinesAsLines)
{
    const MessageWindow window(nullptr, QStringLiteral("型番：unario\r\nバージョン：0.1.0\r\n\r\n制作\r\n"));
    const auto *text = window.findChild<QLabel *>(QStringLiteral("lblMessage"));
    ASSERT_NE(text, nullptr);
    // Each CR LF becomes LF, the blank line inside stays, and the break at the end goes.
    EXPECT_EQ(text->text(), QStringLiteral("型番：unario\nバージョン：0.1.0\n\n制作"));
    EXPECT_EQ(text->textFormat(), Qt::PlainText);
}

TEST(ModalMessageDialog, HoldsTheCallerUntilOkOverItsOwner)
{
    QWidget owner;
    owner.show();
    bool wasModal = false;
    QWidget *parent = nullptr;
    // Queued first, because showMessage does not return until something clicks OK.
    QTimer::singleShot(0, [&] {
        auto *window = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        ASSERT_NE(window, nullptr);
        wasModal = window->isModal();
        parent = window->parentWidget();
        window->findChild<QPushButton *>(QStringLiteral("cmdOK"))->click();
    });
    ModalMessageDialog dialog;
    dialog.showMessage(&owner, 1, QStringLiteral("text"));
    EXPECT_TRUE(wasModal);
    EXPECT_EQ(parent, &owner);
}

} // namespace
