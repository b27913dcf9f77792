#include "announce/stop_name_words.h"

#include <numeric>

namespace {

QStringView featureAt(const AnalysedWord &word, qsizetype field)
{
    return word.features.size() > field ? QStringView(word.features.at(field)) : QStringView();
}

// A noun that names something (a place, a family, a building): not a number, an action, a
// pronoun or a word that cannot stand alone.
bool isNamingNoun(const AnalysedWord &word)
{
    if (!word.is(u"名詞"))
        return false;
    const QStringView kind = featureAt(word, 1);
    return kind == u"固有名詞" || kind == u"一般" || (kind == u"接尾" && featureAt(word, 2) != u"助数詞");
}

// Where a name ends: the text's end, a mark, a particle or an auxiliary.
bool endsName(const std::vector<AnalysedWord> &words, std::size_t next)
{
    if (next >= words.size())
        return true;
    const AnalysedWord &word = words[next];
    return word.blankBefore || word.is(u"記号") || word.is(u"助詞") || word.is(u"助動詞");
}

qsizetype nameLengthBefore(const std::vector<AnalysedWord> &words, std::size_t i)
{
    qsizetype length = 0;
    for (std::size_t j = i; j > 0 && (words[j - 1].is(u"名詞") || words[j - 1].is(u"接頭詞")); --j) {
        length += words[j - 1].surface.size();
        if (words[j - 1].blankBefore)
            break;
    }
    return length;
}

} // namespace

QString StopNameWords::readingAt(const std::vector<AnalysedWord> &words, std::size_t i, bool afterPlace,
                                 bool afterCount)
{
    const AnalysedWord &word = words[i];
    const AnalysedWord *previous = i > 0 && !word.blankBefore ? &words[i - 1] : nullptr;
    const QString &surface = word.surface;
    if (surface == u"前" && word.is(u"接頭詞") && !afterCount && (!previous || !previous->is(u"名詞")))
        return QStringLiteral("マエ");
    const bool counted = afterCount && i == 0;
    if (!previous && !counted)
        return {};
    // A street after its name, without the り of 通り (堀川通, 千本通), not the given name トオル.
    if (surface == u"通" && ((previous && previous->is(u"名詞")) || (afterCount && i == 0)))
        return QStringLiteral("ドオリ");
    const bool atEnd = endsName(words, i + 1);
    const bool afterName = counted || afterPlace || isNamingNoun(*previous)
        || (previous->is(u"名詞") && featureAt(*previous, 2) == u"助数詞");
    if (surface == u"高" && afterName && (atEnd || words[i + 1].surface == u"前"))
        return QStringLiteral("コー");
    // After one character a word's 上 and 下 are mostly its own (坂下 サカシタ), but not as the
    // suffixes ジョウ and カ, which no stop name ends with (奥上 オクカミ, 沖下 オキシモ).
    const QStringView heard = featureAt(word, 8);
    const bool suffixReading = featureAt(word, 1) == u"接尾" && (heard == u"ジョー" || heard == u"カ");
    if (!atEnd || !afterName || (!counted && !suffixReading && nameLengthBefore(words, i) < 2))
        return {};
    if (surface == u"上")
        return QStringLiteral("カミ");
    if (surface == u"下")
        return QStringLiteral("シモ");
    // チュウ after a common noun is "during" (期間中); a place's or an estate's middle is ナカ.
    if (surface == u"中"
        && (counted || afterPlace || featureAt(*previous, 1) == u"固有名詞" || previous->surface.endsWith(u"団地")
            || previous->surface.endsWith(u"住宅")))
        return QStringLiteral("ナカ");
    return {};
}

namespace {

QString positionalKana(QChar c)
{
    return c == u'上' ? QStringLiteral("カミ") : c == u'下' ? QStringLiteral("シモ") : QString();
}

bool isNameWord(const AnalysedWord &word)
{
    return word.is(u"名詞") && (featureAt(word, 1) == u"一般" || featureAt(word, 1) == u"固有名詞");
}

} // namespace

QString StopNameWords::finalReading(const std::vector<AnalysedWord> &words)
{
    if (words.size() < 2)
        return {};
    const AnalysedWord &last = words.back();
    if (last.surface.size() < 2 || !isNameWord(last))
        return {};
    // An estate's middle: 団地中 is not 団 and 地中.
    if (last.surface.back() == u'中') {
        QString before;
        for (const AnalysedWord &word : words)
            before += word.surface;
        before.chop(1);
        return before.endsWith(u"団地") || before.endsWith(u"住宅") ? QStringLiteral("ナカ") : QString();
    }
    return positionalKana(last.surface.back());
}

QString StopNameWords::firstReading(const std::vector<AnalysedWord> &words)
{
    if (words.empty())
        return {};
    const AnalysedWord &first = words.front();
    const qsizetype length = std::accumulate(words.begin(), words.end(), qsizetype(0),
                                             [](qsizetype sum, const AnalysedWord &word) { return sum + word.surface.size(); });
    // 上野 ウエノ and 下関 シモノセキ are places the analyser knows.
    if (first.surface.size() < 2 || length < 3 || !isNameWord(first) || featureAt(first, 2) == u"地域")
        return {};
    // Read in its Chinese reading, as in a word (上表 ジョウヒョウ, 下界 ゲカイ), not as a name's part
    // (上野原 ウエノハラ, 下山 シモヤマ).
    const QString kana = positionalKana(first.surface.front());
    const QStringView reading = featureAt(first, 7);
    const bool chinese = first.surface.front() == u'上'
        ? reading.startsWith(u"ジョウ") || reading.startsWith(u"ショウ")
        : reading.startsWith(u"ゲ") || reading.startsWith(u"カ");
    return kana.isEmpty() || !chinese ? QString() : kana;
}
