#pragma once

#include <QTranslator>

// The interface is Japanese whatever the system's locale: while this lives, Qt's own texts
// (buttons and labels of its dialogs) come from its Japanese translation and its dates, day
// names and sizes are written as in Japan. Made once, after the application object.
class JapaneseInterface
{
public:
    JapaneseInterface();
    JapaneseInterface(const JapaneseInterface &) = delete;
    JapaneseInterface &operator=(const JapaneseInterface &) = delete;

private:
    QTranslator m_qtTexts;
};
