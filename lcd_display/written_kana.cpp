#include "lcd_display/written_kana.h"

#include "announce/kana_reading.h"
#include "announce/reading_dictionary.h"

QStringList writtenKana(const QStringList &texts, const QString &readingsPath)
{
    const KanaReading reading(ReadingDictionary::load(readingsPath), {}, KanaReading::Form::Written);
    QStringList kana;
    kana.reserve(texts.size());
    for (const QString &text : texts)
        kana << reading.toKana(text);
    return kana;
}
