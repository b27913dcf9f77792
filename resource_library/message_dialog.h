#pragma once

#include <QString>
#include <QtGlobal>

class QWidget;

// The library's message dialog (showMessage), behind a seam so tests can answer it.
class MessageDialog
{
public:
    virtual ~MessageDialog() = default;

    // Shows text modally over owner until the user closes it. Callers pass 1 for mode and
    // do not use the result.
    virtual qint32 showMessage(QWidget *owner, qint16 mode, const QString &text) = 0;

protected:
    MessageDialog() = default;
    MessageDialog(const MessageDialog &) = default;
    MessageDialog &operator=(const MessageDialog &) = default;
};
