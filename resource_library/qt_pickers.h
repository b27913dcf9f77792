#pragma once

#include "resource_library/pickers.h"

// The pickers on Qt's own dialogs, the same on every desktop. A path the settings file could
// not keep is refused with a message, and the picker then gives an empty result.
class QtPickers final : public Pickers
{
public:
    QString pickFolder(QWidget *owner, const QString &title) override;
    QString pickFile(QWidget *owner, int flags, const QString &filter,
                       const QString &initialName, const QString &title) override;
    QString pickNewFile(QWidget *owner, const QString &filter, const QString &initialName,
                        const QString &title) override;
    qint32 pickColor(QWidget *owner, quint32 &colour, CustomColors &block) override;
    qint32 pickDate(QWidget *owner, SystemTime &date) override;
};
