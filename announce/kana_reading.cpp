#include "announce/kana_reading.h"

#include "announce/long_vowels.h"
#include "announce/place_name_run.h"
#include "announce/reading_front_end.h"
#include "announce/stop_name_words.h"
#include "announce/town_suffix_reading.h"

#include <QFile>

#include <mecab.h>

#include <algorithm>
#include <cstdlib>
#include <span>
#include <vector>

namespace {

bool isKana(QChar c)
{
    return (c >= u'\u3041' && c <= u'\u3096') || (c >= u'\u30A1' && c <= u'\u30FA') || c == u'ー'
        || c == u'ゝ' || c == u'ゞ' || c == u'ヽ' || c == u'ヾ';
}

bool isPause(QChar c)
{
    return c == u'、' || c == u'。' || c == u',' || c == u'.' || c == u'！' || c == u'？'
        || c == u'!' || c == u'?' || c == u' ';
}

// Spelled kana with the long vowels it is pronounced with; anything else the voice cannot read
// (kanji without a reading, other marks) is left out.
QString voiceable(QStringView text)
{
    QString kept;
    for (const QChar c : text) {
        if (isKana(c) || isPause(c))
            kept += c;
    }
    return LongVowels::marked(ReadingDictionary::toKatakana(kept));
}

// Only what the Japanese voice reads as Japanese: katakana, a ー after a kana, pauses and blanks.
// A lone ー, ・, 〜, ヶ or an iteration mark is read as the English words "Japanese letter".
QString forTheVoice(QStringView kana)
{
    QString spoken;
    for (const QChar c : kana) {
        const QChar previous = spoken.isEmpty() ? QChar() : spoken.back();
        if (c == u'ー') {
            if (isKana(previous) && previous != u'ー')
                spoken += c;
        } else if (c == u'ヽ' || c == u'ヾ') {
            if (isKana(previous) && previous != u'ー')
                spoken += c == u'ヾ' && QStringView(u"カキクケコサシスセソタチツテトハヒフヘホ").contains(previous)
                    ? QChar(previous.unicode() + 1)
                    : previous;
        } else if (c == u'ヵ' || c == u'ヶ') {
            spoken += c == u'ヵ' ? u'カ' : u'ケ';
        } else if (c == u'・' || c == u'･' || c == u'＝' || c == u'゠' || c == u'\u3000') {
            spoken += u' ';
        } else if (c == u'〜' || c == u'～') {
            spoken += QStringLiteral("カラ");
        } else if ((c >= u'\u30A1' && c <= u'\u30F4') || isPause(c)) {
            spoken += c;
        }
    }
    return spoken;
}

// The analyser is made from its dictionary folder alone: an empty resource file in place of
// /etc/mecabrc, ~/.mecabrc or MECABRC, so none of them can change a reading.
MeCab::Model *createModel(const MecabDictionary &dictionary)
{
    if (!dictionary.exists())
        return nullptr;
    QByteArray program("mecab"), rcOption("-r"), emptyRc("/dev/null"), dicOption("-d");
    QByteArray folder = QFile::encodeName(dictionary.folder());
    char *arguments[] = {program.data(), rcOption.data(), emptyRc.data(), dicOption.data(), folder.data()};
    return MeCab::createModel(5, arguments);
}

// Words of announcements and stop names the analyser's dictionary reads otherwise (お降り as
// rain, 上丁 as ウエテイ); the user's list still comes first.
const ReadingDictionary &builtInReadings()
{
    static const ReadingDictionary readings = ReadingDictionary::parse(
        "お降りの方,おおりのかた\nお降り,おおり\n降り口,おりぐち\n大橋,おおはし\n上丁,かみちょう\n下丁,しもちょう\n中丁,なかちょう\n"
        // The words stop names are built from, as their operators read them.
        "大通り,おおどおり\n大通,おおどおり\n電停,でんてい\n四ツ角,よつかど\n四つ角,よつかど\n十字街,じゅうじがい\n新道,しんどう\n"
        "集会所,しゅうかいじょ\n停留所,ていりゅうじょ\n"
        "案内所,あんないじょ\n診療所,しんりょうじょ\n休憩所,きゅうけいじょ\n中学校,ちゅうがっこう\n中区,なかく\n"
        "城跡,じょうあと\n団地口,だんちぐち\n");
    return readings;
}

// 方 after a verb or after お…の is a person (降りる方, お降りの方: カタ), not a direction (ホー);
// 橋 and 通り after a name are バシ and ドオリ (寿橋, 駅前通り); a destination's 行き is ユキ.
QString inContext(const std::vector<AnalysedWord> &words, std::size_t i, const QString &pronunciation)
{
    const AnalysedWord &word = words[i];
    if (i == 0)
        return pronunciation;
    const AnalysedWord &previous = words[i - 1];
    if (word.surface == u"方" && pronunciation == u"ホー"
        && (previous.is(u"動詞")
            || (previous.surface == u"の" && i >= 2
                && (words[i - 2].surface.startsWith(u'お') || (i >= 3 && words[i - 3].is(u"接頭詞"))))))
        return QStringLiteral("カタ");
    const bool number = previous.features.size() > 1 && previous.features.at(1) == u"数";
    if (word.surface == u"橋" && previous.is(u"名詞") && !number)
        return QStringLiteral("バシ");
    if (word.surface == u"通り" && previous.is(u"名詞"))
        return QStringLiteral("ドオリ");
    const bool suffix = word.features.size() > 1 && word.features.at(1) == u"接尾";
    if ((word.surface == u"行き" || word.surface == u"行") && suffix)
        return QStringLiteral("ユキ");
    return pronunciation;
}


// The words of one of the analyser's paths through a text, with its cost.
struct AnalysedPath
{
    std::vector<AnalysedWord> words;
    long cost = 0;
    bool givenName = false; // the path reads a word as a person's given name
};

bool isGivenName(const AnalysedWord &word)
{
    return word.features.size() > 3 && word.features.at(2) == u"人名" && word.features.at(3) == u"名";
}

// The cost of the path the lattice holds: each word's own cost with its joint to the word before.
long pathCost(const MeCab::Lattice &lattice)
{
    long cost = 0;
    for (const MeCab::Node *node = lattice.bos_node()->next; node; node = node->next) {
        const MeCab::Path *joint = node->lpath;
        while (joint && joint->lnode != node->prev)
            joint = joint->lnext;
        if (joint)
            cost += joint->cost;
        if (node->stat == MECAB_EOS_NODE)
            break;
    }
    return cost;
}

// nBest: the lattice holds one of the best paths, whose cost is to be added up; else the best.
AnalysedPath currentPath(const MeCab::Lattice &lattice, bool nBest)
{
    AnalysedPath path;
    for (const MeCab::Node *node = lattice.bos_node(); node; node = node->next) {
        if (node->stat == MECAB_BOS_NODE || node->stat == MECAB_EOS_NODE)
            continue;
        AnalysedWord word{QString::fromUtf8(node->surface, node->length),
                          QString::fromUtf8(node->feature).split(u','), node->rlength > node->length};
        path.givenName = path.givenName || isGivenName(word);
        path.words.push_back(std::move(word));
    }
    path.cost = nBest ? pathCost(lattice) : lattice.eos_node()->cost;
    return path;
}

// How many of the analyser's best paths are weighed, and what a given name costs more in a stop
// name, where places are and given names are not.
constexpr int PathsWeighed = 6;
constexpr long GivenNameCost = 600;

// The first of paths (the analyser's best), but a given name's reading yields to another
// reading that costs little more: stop names are named after places, not after persons.
const AnalysedPath &likeliestPath(const std::vector<AnalysedPath> &paths)
{
    const auto weighed = [](const AnalysedPath &path) { return path.cost + (path.givenName ? GivenNameCost : 0); };
    const auto chosen = std::min_element(paths.begin(), paths.end(),
                                         [&](const AnalysedPath &a, const AnalysedPath &b) { return weighed(a) < weighed(b); });
    return *chosen;
}
} // namespace

KanaReading::KanaReading(ReadingDictionary dictionary, const MecabDictionary &analyserDictionary,
                         const PlaceNameReadings &places, int prefecture)
    : m_dictionary(std::move(dictionary))
    , m_places(places)
    , m_prefecture(prefecture)
    , m_pronunciationField(analyserDictionary.pronunciationField())
    , m_model(createModel(analyserDictionary))
    , m_tagger(m_model ? m_model->createTagger() : nullptr)
{
}

KanaReading::~KanaReading() = default;

QString KanaReading::toKana(const QString &text, ReadingTrace *trace) const
{
    QString kana;
    qsizetype unmatchedStart = 0;
    for (qsizetype i = 0; i < text.size();) {
        const ReadingDictionary::Entry *entry = entryAt(text, i, trace);
        if (!entry) {
            ++i;
            continue;
        }
        kana += ruledKana(text.mid(unmatchedStart, i - unmatchedStart), trace) + LongVowels::marked(entry->reading);
        i += entry->writing.size();
        unmatchedStart = i;
    }
    kana += ruledKana(text.mid(unmatchedStart), trace);
    return forTheVoice(ReadingDictionary::toKatakana(kana)).trimmed();
}

const ReadingDictionary::Entry *KanaReading::entryAt(const QString &text, qsizetype position,
                                                     ReadingTrace *trace) const
{
    if (const ReadingDictionary::Entry *users = m_dictionary.longestMatch(text, position)) {
        if (trace)
            trace->fromList = true;
        return users;
    }
    const ReadingDictionary::Entry *ours = builtInReadings().longestMatch(text, position);
    if (!ours)
        return nullptr;
    // The user's entries win: one of ours stops short of where one of theirs starts.
    for (qsizetype start = position + 1; start < position + ours->writing.size(); ++start) {
        if (m_dictionary.longestMatch(text, start))
            return builtInReadings().longestMatch(QStringView(text).left(start), position);
    }
    return ours;
}

QString KanaReading::ruledKana(const QString &text, ReadingTrace *trace) const
{
    QString kana;
    bool afterCount = false;
    for (const ReadingFrontEnd::Piece &piece :
         ReadingFrontEnd::pieces(text.normalized(QString::NormalizationForm_KC))) {
        if (piece.spelled)
            kana += piece.text;
        else if (piece.text.trimmed().isEmpty())
            kana += u' '; // between two words spelled by rule, as in Park Hills
        else
            kana += m_tagger ? analysedKana(piece.text, afterCount, trace) : voiceable(piece.text);
        afterCount = piece.spelled;
    }
    return kana;
}

QString KanaReading::analysedKana(const QString &text, bool afterCount, ReadingTrace *trace) const
{
    const QByteArray utf8 = text.toUtf8();
    const std::unique_ptr<MeCab::Lattice> best(m_model->createLattice());
    best->set_sentence(utf8.constData(), static_cast<size_t>(utf8.size()));
    if (!m_tagger->parse(best.get()))
        return voiceable(text);
    // The best path as the analyser finds it alone: where readings tie, the one it prefers.
    std::vector<AnalysedPath> paths{currentPath(*best, false)};
    const std::unique_ptr<MeCab::Lattice> others(m_model->createLattice());
    others->set_request_type(MECAB_NBEST);
    others->set_sentence(utf8.constData(), static_cast<size_t>(utf8.size()));
    if (m_tagger->parse(others.get())) {
        for (int n = 0; n < PathsWeighed && others->next(); ++n)
            paths.push_back(currentPath(*others, true));
    }
    const AnalysedPath &path = likeliestPath(paths);
    const std::vector<AnalysedWord> &words = path.words;
    if (const QString last = StopNameWords::finalReading(words); !last.isEmpty())
        return analysedKana(text.chopped(1), afterCount, trace) + last;
    if (const QString first = StopNameWords::firstReading(words); !first.isEmpty() && !afterCount)
        return first + analysedKana(text.mid(1), false, trace);
    QString kana;
    bool afterPlace = false;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const AnalysedWord &word = words[i];
        // A blank before a word separates words for the voice too.
        if (word.blankBefore)
            kana += u' ';
        if (const QString temple = StopNameWords::templeReading(words, i); !temple.isEmpty()) {
            kana += temple;
            afterPlace = false;
            continue;
        }
        if (const PlaceRun place = placeRunAt(words, i, m_places, m_pronunciationField, m_prefecture,
                                              PlaceRun::Form::Heard);
            place.words > 0) {
            if (trace) {
                trace->fromPlaces = true;
                trace->readElsewhere = trace->readElsewhere || readElsewhere(words, i, place.words);
            }
            kana += place.kana;
            i += place.words - 1;
            afterPlace = true;
            continue;
        }
        if (const QString inPosition = StopNameWords::readingAt(words, i, afterPlace, afterCount);
            !inPosition.isEmpty()) {
            kana += inPosition;
            afterPlace = false;
            continue;
        }
        afterPlace = false;
        if (const QString town = TownSuffixReading::in(m_prefecture);
            !town.isEmpty() && i > 0 && word.surface == u"町" && word.features.size() > 1
            && word.features.at(1) == u"接尾") {
            kana += town;
            continue;
        }
        const bool known = word.features.size() > m_pronunciationField
            && word.features.at(m_pronunciationField) != u"*";
        if (!known) {
            // A run of kanji the dictionary lacks is read a character at a time.
            if (word.surface.size() > 1 && !isKana(word.surface.at(0))) {
                if (trace)
                    trace->unknownWord = true;
                for (const QChar c : word.surface)
                    kana += analysedKana(QString(c), false, trace);
            } else {
                kana += voiceable(word.surface);
            }
            continue;
        }
        if (trace) {
            trace->townsDiffer = trace->townsDiffer || townsDiffer(word);
            trace->oneKanjiWords += word.is(u"名詞") && word.surface.size() == 1 && !isKana(word.surface.at(0));
        }
        kana += inContext(words, i, word.features.at(m_pronunciationField));
    }
    return StopNameWords::withGateFront(words, kana);
}

bool KanaReading::readElsewhere(const std::vector<AnalysedWord> &words, std::size_t first, std::size_t count) const
{
    QString writing;
    for (std::size_t i = first; i < first + count; ++i)
        writing += words[i].surface;
    const std::span<const PlaceNameReadings::Reading> readings = m_places.readingsOf(writing);
    const bool local = std::any_of(readings.begin(), readings.end(),
                                   [&](const PlaceNameReadings::Reading &reading) { return reading.isIn(m_prefecture); });
    const bool several = std::any_of(readings.begin(), readings.end(), [&](const PlaceNameReadings::Reading &reading) {
        return reading.kana != readings.front().kana;
    });
    return several && !local;
}

bool KanaReading::townsDiffer(const AnalysedWord &word) const
{
    const std::span<const PlaceNameReadings::Reading> readings = m_places.readingsOf(word.surface);
    const QString &heard = word.features.at(m_pronunciationField);
    return !readings.empty() && std::none_of(readings.begin(), readings.end(), [&](const PlaceNameReadings::Reading &reading) {
        return LongVowels::marked(reading.kana) == heard;
    });
}
