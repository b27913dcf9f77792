#pragma once

#include <QString>

// A compiled dictionary of the morphological analyser: its folder and where in a word's
// comma-separated features the pronunciation stands. The speech uses one named dictionary,
// never the system's default, so a configuration file or MECABRC cannot change a reading.
class MecabDictionary
{
public:
    // package is the Debian package that installs the folder.
    MecabDictionary(QString folder, qsizetype pronunciationField, QString package);

    // The one the speech depends on: ipadic in UTF-8 (mecab-ipadic-utf8).
    static MecabDictionary installed();

    const QString &folder() const { return m_folder; }
    qsizetype pronunciationField() const { return m_pronunciationField; }
    bool exists() const;
    // Said when the dictionary is not there.
    QString missingMessage() const;

private:
    QString m_folder;
    qsizetype m_pronunciationField;
    QString m_package;
};
