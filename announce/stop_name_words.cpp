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

// What one stands under rather than below of: a road, a shrine, a bridge, a station, a slope
// (高速道下 コウソクドウシタ, 祇園神社下 ギオンジンジャシタ), where a place's lower part is シモ.
bool isStructureEnd(QStringView text)
{
    static const QStringView Ends = u"道路社宮寺橋駅線堤架坂段ド";
    return !text.isEmpty() && Ends.contains(text.back());
}

} // namespace

QString StopNameWords::readingAt(const std::vector<AnalysedWord> &words, std::size_t i, bool afterPlace,
                                 bool afterCount)
{
    const AnalysedWord &word = words[i];
    const AnalysedWord *previous = i > 0 && !word.blankBefore ? &words[i - 1] : nullptr;
    const QString &surface = word.surface;
    // 前 before a word is a place in front of something in a stop name (前新町, 駅前広場), not ゼン.
    if (surface == u"前" && word.is(u"接頭詞") && !afterCount)
        return QStringLiteral("マエ");
    const bool counted = afterCount && i == 0;
    // A name's leading 上 or 下 as a word of its own, before a place or its の, is the upper or
    // lower part of it (上名田 カミナダ, 下の原 シモノハラ), not ウエ or シタ.
    if (i == 0 && !afterCount && (surface == u"上" || surface == u"下") && words.size() > 1 && !words[1].blankBefore
        && (words[1].is(u"名詞") || words[1].surface == u"の" || words[1].surface == u"之" || words[1].surface == u"ノ"))
        return surface == u"上" ? QStringLiteral("カミ") : QStringLiteral("シモ");
    if (!previous && !counted)
        return {};
    // A bridge after a count (二丁目橋): ニチョウメバシ.
    if (surface == u"橋" && counted)
        return QStringLiteral("バシ");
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
        return isStructureEnd(previous ? QStringView(previous->surface) : QStringView()) ? QStringLiteral("シタ")
                                                                                        : QStringLiteral("シモ");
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
    if (last.surface.back() == u'下' && isStructureEnd(QStringView(last.surface).chopped(1)))
        return QStringLiteral("シタ");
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

QString StopNameWords::withGateFront(const std::vector<AnalysedWord> &words, QString kana)
{
    if (words.size() < 2 || !words.back().surface.endsWith(u"門前") || !kana.endsWith(u"モンゼン"))
        return kana;
    kana.chop(2);
    return kana + QStringLiteral("マエ");
}

QString StopNameWords::templeReading(const std::vector<AnalysedWord> &words, std::size_t i)
{
    if (i == 0 || words[i].blankBefore || !words[i].surface.startsWith(u'寺'))
        return {};
    const QStringView heard = featureAt(words[i], 8);
    const AnalysedWord &name = words[i - 1];
    // A family's or a place's name before it is read in its own reading, and so is the temple
    // (山田寺 ヤマダデラ is rare but a guess either way); a common word or a prefix is Chinese.
    const bool chinese = name.is(u"接頭詞")
        || (name.is(u"名詞") && (featureAt(name, 1) == u"一般" || featureAt(name, 1) == u"サ変接続")
            && name.surface.size() >= 2);
    if (!heard.startsWith(u"テラ") || !chinese)
        return {};
    return u'ジ' + heard.mid(2);
}
