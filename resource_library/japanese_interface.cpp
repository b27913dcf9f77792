#include "resource_library/japanese_interface.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>

JapaneseInterface::JapaneseInterface()
{
    const QLocale japanese(QLocale::Japanese, QLocale::Japan);
    // Every widget made from now on takes it: the date picker's month and day names.
    QLocale::setDefault(japanese);
    if (m_qtTexts.load(japanese, QStringLiteral("qtbase"), QStringLiteral("_"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&m_qtTexts);
}
