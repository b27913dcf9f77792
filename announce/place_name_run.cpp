#include "announce/place_name_run.h"

#include "announce/long_vowels.h"

#include <algorithm>
#include <span>

namespace {

bool isPartOfName(const AnalysedWord &word)
{
    if (word.is(u"接頭詞"))
        return true;
    return word.is(u"名詞") && word.features.size() > 1 && word.features.at(1) != u"非自立"
        && word.features.at(1) != u"代名詞";
}

bool isCommonNoun(const AnalysedWord &word)
{
    return word.is(u"名詞") && word.features.size() > 1 && word.features.at(1) == u"一般";
}

bool isSuffix(const AnalysedWord &word)
{
    return word.features.size() > 1 && word.features.at(1) == u"接尾";
}

// Kana as heard with the voicing marks taken off (ザワ as サワ, バシ as ハシ).
QString unvoiced(QString kana)
{
    for (QChar &c : kana) {
        if (QStringView(u"ガギグゲゴザジズゼゾダヂヅデドバビブベボ").contains(c))
            c = QChar(c.unicode() - 1);
        else if (QStringView(u"パピプペポ").contains(c))
            c = QChar(c.unicode() - 2);
    }
    return kana;
}

// The reading of a place name the analyser read as heard: its own where the postal data backs it
// (本町 ホンマチ), or differs from a town's only in voicing, which changes from place to place
// (街道 カイドウ, ガイドウ); the towns' reading where two towns or more read it so and the
// analyser's is one town's at most in every two of theirs (新屋 アラヤ, not アタラシヤ), or not
// theirs at all (勝平 カツヒラ, not ショウヘイ). Within the route's prefecture its towns' reading
// wins, the analyser's where it is one of them.
QString placeReading(std::span<const PlaceNameReadings::Reading> readings, const QString &heard, int prefecture,
                     PlaceRun::Form form)
{
    const auto asGiven = [form](QStringView kana) {
        return form == PlaceRun::Form::Heard ? LongVowels::marked(kana) : kana.toString();
    };
    const PlaceNameReadings::Reading *local = nullptr;
    for (const PlaceNameReadings::Reading &reading : readings) {
        if (!reading.isIn(prefecture))
            continue;
        if (asGiven(reading.kana) == heard)
            return heard;
        if (!local)
            local = &reading;
    }
    if (local)
        return asGiven(local->kana);

    const PlaceNameReadings::Reading &commonest = readings.front();
    int heardTowns = 0;
    bool heardButVoicing = false;
    for (const PlaceNameReadings::Reading &reading : readings) {
        const QString kana = asGiven(reading.kana);
        if (kana == heard)
            heardTowns = reading.towns;
        else if (unvoiced(kana) == unvoiced(heard))
            heardButVoicing = true;
    }
    const bool townsAgree = commonest.towns >= 2 && commonest.towns >= 2 * heardTowns;
    if (!townsAgree || (heardTowns == 0 && heardButVoicing))
        return heard;
    return asGiven(commonest.kana);
}

} // namespace

PlaceRun placeRunAt(const std::vector<AnalysedWord> &words, std::size_t first, const PlaceNameReadings &places,
                    qsizetype readingField, int prefecture, PlaceRun::Form form)
{
    if (isSuffix(words[first]))
        return {};
    QString writing;
    std::size_t last = first;
    while (last < words.size() && isPartOfName(words[last]) && writing.size() < places.longestWriting())
        writing += words[last++].surface;
    for (; last > first && writing.size() >= 2; writing.chop(words[--last].surface.size())) {
        const std::span<const PlaceNameReadings::Reading> readings = places.readingsOf(writing);
        // A common noun alone is the word it is, but where the route's prefecture has a town so
        // written (林野 in Okayama: ハヤシノ, not リンヤ).
        if (last - first == 1 && isCommonNoun(words[first])
            && std::none_of(readings.begin(), readings.end(),
                            [&](const PlaceNameReadings::Reading &reading) { return reading.isIn(prefecture); }))
            break;
        if (readings.empty())
            continue;
        QString analysed;
        for (std::size_t i = first; i < last; ++i) {
            const QStringList &features = words[i].features;
            // A bridge after its name is a バシ in the name too (昭和橋 ショウワバシ, not ショウワキョウ).
            if (i > first && words[i].surface == u"橋" && isSuffix(words[i]))
                analysed += QStringLiteral("バシ");
            else
                analysed += features.size() > readingField ? features.at(readingField) : QString();
        }
        const QString given = form == PlaceRun::Form::Heard ? LongVowels::marked(analysed) : analysed;
        return {last - first, placeReading(readings, given, prefecture, form)};
    }
    return {};
}

