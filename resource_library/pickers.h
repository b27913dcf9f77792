#pragma once

#include "resource_library/custom_colors.h"
#include "resource_library/system_time.h"

#include <QString>
#include <QtGlobal>

class QWidget;

// The library's pickers. Every dialog of the panel asks through this, so tests can answer.
class Pickers
{
public:
    virtual ~Pickers() = default;

    // The chosen folder; empty on cancel.
    virtual QString pickFolder(QWidget *owner, const QString &title) = 0;
    // The chosen file; empty on cancel. The filter holds description and pattern texts, each
    // ended by a NUL, and one more NUL at the end. Callers pass 0 for flags.
    virtual QString pickFile(QWidget *owner, int flags, const QString &filter,
                               const QString &initialName, const QString &title) = 0;
    // The file to write, a new one or one to replace; empty on cancel. The filter as above;
    // initialName is the path offered.
    virtual QString pickNewFile(QWidget *owner, const QString &filter, const QString &initialName,
                                const QString &title) = 0;
    // Non-zero when a colour was chosen; the colour is 0x00BBGGRR. The custom colours may
    // change whatever the result.
    virtual qint32 pickColor(QWidget *owner, quint32 &colour, CustomColors &block) = 0;
    // Non-zero when a date was confirmed; year, month and day of the record are then filled.
    virtual qint32 pickDate(QWidget *owner, SystemTime &date) = 0;

protected:
    Pickers() = default;
    Pickers(const Pickers &) = default;
    Pickers &operator=(const Pickers &) = default;
};
