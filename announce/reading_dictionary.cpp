/*
 * Turns lines of a writing and its reading into entries that can be looked up at a place in a
 * text. load checks the file and hands its bytes to parse, which decodes them, tests each line and
 * sorts what is left by length. longestMatch depends on that order, since it takes the first entry
 * that fits. Faults in the input are gathered as problems and do not stop the caller.
 */
#include "announce/reading_dictionary.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <algorithm>

namespace {

// The range ends just before ・ (U+30FB), which counts as punctuation; the marks named singly stand
// after it.
bool isKatakana(QChar c)
{
    return (c >= u'\u30A1' && c <= u'\u30FA') || c == u'ー' || c == u'ヽ' || c == u'ヾ';
}

// What joins or parts the words of a name in its kana: ・ (or ･), spaces, ＝ and ゠.
bool isKanaPunctuation(QChar c)
{
    return c == u'・' || c == u'･' || c == u' ' || c == u'\u3000' || c == u'＝' || c == u'゠';
}

// The first test turns away an empty reading or one of marks alone, such as ・, which the second
// would let through.
bool isKatakanaReading(QStringView reading)
{
    return std::any_of(reading.begin(), reading.end(), isKatakana)
        && std::all_of(reading.begin(), reading.end(),
                       [](QChar c) { return isKatakana(c) || isKanaPunctuation(c); });
}

} // namespace

QString ReadingDictionary::toKatakana(QStringView text)
{
    QString katakana = text.toString();
    for (QChar &c : katakana) {
        // Hiragana stand 0x60 below their katakana: あ U+3042 becomes ア U+30A2.
        if ((c >= u'\u3041' && c <= u'\u3096') || c == u'ゝ' || c == u'ゞ')
            c = QChar(c.unicode() + 0x60);
    }
    return katakana;
}

ReadingDictionary ReadingDictionary::parse(QByteArrayView utf8)
{
    ReadingDictionary dictionary;
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder(utf8);
    if (decoder.hasError()) {
        dictionary.m_problems.append(QStringLiteral("the file is not UTF-8 text"));
        return dictionary;
    }
    // A byte order mark left in place would become part of the first writing, which would then
    // match nothing.
    if (text.startsWith(u'\uFEFF'))
        text.remove(0, 1);
    const QStringList lines = text.split(u'\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // Trimming also takes off the carriage return of a CRLF line.
        const QString line = lines.at(i).trimmed();
        if (line.isEmpty())
            continue;
        const QStringList fields = line.split(u',');
        const QString where = u"line " + QString::number(i + 1) + u": ";
        if (fields.size() != 2) {
            dictionary.m_problems.append(where + u"not a pair \"表記,よみ\"");
            continue;
        }
        const QString writing = fields.at(0).trimmed();
        const QString reading = toKatakana(fields.at(1).trimmed());
        if (writing.isEmpty()) {
            dictionary.m_problems.append(where + u"the writing is empty");
            continue;
        }
        if (!isKatakanaReading(reading)) {
            dictionary.m_problems.append(where + u"the reading \"" + fields.at(1).trimmed()
                                         + u"\" is not in hiragana or katakana");
            continue;
        }
        dictionary.m_entries.push_back({writing, reading});
    }
    // The sort is stable, so of two lines with the same writing the earlier one wins.
    std::stable_sort(dictionary.m_entries.begin(), dictionary.m_entries.end(),
                     [](const Entry &a, const Entry &b) { return a.writing.size() > b.writing.size(); });
    return dictionary;
}

ReadingDictionary ReadingDictionary::load(const QString &path)
{
    QFile file(path);
    if (path.isEmpty() || !file.exists())
        return {};
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly) || file.size() > MaxFileBytes) {
        ReadingDictionary dictionary;
        dictionary.m_problems.append(u"cannot read " + path);
        return dictionary;
    }
    return parse(file.read(MaxFileBytes));
}

const ReadingDictionary::Entry *ReadingDictionary::longestMatch(QStringView text, qsizetype position) const
{
    const QStringView rest = text.mid(position);
    // An empty writing would match everywhere; parse keeps such lines out. The pointer returned
    // holds only as long as the dictionary's entries do.
    const auto found = std::find_if(m_entries.begin(), m_entries.end(),
                                    [&](const Entry &entry) { return rest.startsWith(entry.writing); });
    return found == m_entries.end() ? nullptr : &*found;
}
