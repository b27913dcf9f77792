/*
 * Lists a stop name's distinct forms and picks one by turn.
 */
#include "lcd_display/lcd_stop_name.h"

QStringList LcdStopName::forms() const
{
    QStringList shown{written};
    for (const QString &form : {kana, english}) {
        if (!form.isEmpty() && !shown.contains(form))
            shown << form;
    }
    return shown;
}

QString LcdStopName::formAt(int turn) const
{
    const QStringList shown = forms();
    // The second remainder brings negative turns into range: with three forms, -1 gives 2.
    return shown.at((turn % shown.size() + shown.size()) % shown.size());
}
