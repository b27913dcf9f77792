/*
 * Names the analyser's dictionary, tells whether its files are in place and words the message for
 * when they are not.
 */
#include "announce/mecab_dictionary.h"

#include <QCoreApplication>
#include <QFileInfo>

MecabDictionary::MecabDictionary(QString folder, qsizetype pronunciationField, QString package)
    : m_folder(std::move(folder))
    , m_pronunciationField(pronunciationField)
    , m_package(std::move(package))
{
}

// The field counts from zero: 4 + 2 + 1 + 1 = 8 features stand before the pronunciation.
MecabDictionary MecabDictionary::installed()
{
    // Features: part of speech (4), conjugation (2), base form, reading, pronunciation.
    return {QStringLiteral("/var/lib/mecab/dic/ipadic-utf8"), 8, QStringLiteral("mecab-ipadic-utf8")};
}

bool MecabDictionary::exists() const
{
    // Both files must be there; their contents are not looked at.
    return QFileInfo(m_folder + u"/sys.dic").isFile() && QFileInfo(m_folder + u"/dicrc").isFile();
}

QString MecabDictionary::missingMessage() const
{
    // One arg() call fills both places, so a %2 within the folder's name is not replaced.
    return QCoreApplication::translate("MecabDictionary", "the MeCab dictionary %1 is missing (install the package %2)")
        .arg(m_folder, m_package);
}
