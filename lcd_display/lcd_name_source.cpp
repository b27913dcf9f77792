/*
 * Collects for each written stop name its kana and English forms. The kana callback supplies
 * readings for the whole list at once; a reading passes through toHiragana and isReading before it
 * is used, and it also serves as the source of the Latin form where the English names file has
 * none.
 */
#include "lcd_display/lcd_name_source.h"

#include "announce/romanization.h"
#include "fare/route_set.h"
#include "lcd_display/english_names_file.h"

namespace LcdNameSource {

namespace {

// A reading is worth showing when it is kana where the name has kanji: a word the analyser does
// not know comes back as written. Latin letters and digits may stay (ＪＲ, 2).
bool isReading(QStringView text)
{
    // At least one kana is needed: a text of digits or Latin letters alone is no reading, and
    // neither is an empty one.
    bool kana = false;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if ((u >= 0x3400 && u <= 0x4DBF) || (u >= 0x4E00 && u <= 0x9FFF) || (u >= 0xF900 && u <= 0xFAFF)
            || u == u'々' || u == u'〆')
            return false;
        kana = kana || (u >= 0x3041 && u <= 0x3096) || (u >= 0x30A1 && u <= 0x30FA);
    }
    return kana;
}

} // namespace

std::vector<LcdStopName> namesOf(const QStringList &written, const QString &folderWithSeparator,
                                 const KanaOf &kanaOf)
{
    const EnglishNamesFile::Names english = EnglishNamesFile::load(folderWithSeparator + EnglishNamesFile::FileName);
    const QStringList kana = kanaOf ? kanaOf(written, folderWithSeparator + u"readings.csv") : QStringList();
    std::vector<LcdStopName> names;
    names.reserve(static_cast<size_t>(written.size()));
    for (qsizetype i = 0; i < written.size(); ++i) {
        LcdStopName forms{written[i], {}, english.byWriting.value(written[i].trimmed())};
        // value(i) gives an empty string where the list of readings is shorter, and isReading
        // turns that down.
        if (const QString reading = toHiragana(kana.value(i)); isReading(reading)) {
            forms.kana = reading;
            if (forms.english.isEmpty())
                forms.english = Romanization::stopName(reading);
        }
        names.push_back(std::move(forms));
    }
    return names;
}

QString folderOf(const QString &announcementFolder, const QString &fareFolder)
{
    return RouteSet::folderWithSeparator(announcementFolder.isEmpty() ? fareFolder : announcementFolder);
}

QString toHiragana(QStringView text)
{
    QString hiragana = text.toString();
    for (QChar &c : hiragana) {
        // The two blocks lie 0x60 apart: ア, U+30A2, becomes あ, U+3042.
        if (c.unicode() >= 0x30A1 && c.unicode() <= 0x30F6)
            c = QChar(static_cast<char16_t>(c.unicode() - 0x60));
    }
    return hiragana;
}

} // namespace LcdNameSource
