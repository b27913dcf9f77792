#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <vector>

// The user's readings of words the morphological analyser gets wrong: UTF-8 lines
// "表記,よみ", the reading in hiragana or katakana and the marks between its words (・, spaces,
// ＝, ゠). A line that is not such a pair is skipped and said in problems(); the other lines
// still count.
class ReadingDictionary
{
public:
    struct Entry
    {
        QString writing;
        QString reading; // katakana
    };

    // A reading list is a few hundred lines; anything far larger is not one.
    static constexpr qint64 MaxFileBytes = 4 * 1024 * 1024;

    ReadingDictionary() = default;
    static ReadingDictionary parse(QByteArrayView utf8);
    // An absent file is an empty dictionary; an unreadable one, or one over MaxFileBytes, is an
    // empty one with a problem.
    static ReadingDictionary load(const QString &path);

    // The entry whose writing is the longest one starting at position of text, or null.
    const Entry *longestMatch(QStringView text, qsizetype position) const;
    bool isEmpty() const { return m_entries.empty(); }
    const QStringList &problems() const { return m_problems; }

    // Hiragana become katakana; everything else stays as it is.
    static QString toKatakana(QStringView text);

private:
    std::vector<Entry> m_entries; // longest writing first
    QStringList m_problems;
};
