#pragma once

#include <QDialog>

// The window of the library's message dialog: the text as lines, and an OK button.
class MessageWindow : public QDialog
{
    Q_OBJECT

public:
    MessageWindow(QWidget *owner, const QString &text);
};
