#include "announce/kana_reading.h"

#include "announce/long_vowels.h"
#include "announce/place_name_run.h"
#include "announce/reading_front_end.h"

#include <QFile>

#include <mecab.h>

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
        "お降りの方,おおりのかた\nお降り,おおり\n降り口,おりぐち\n大橋,おおはし\n上丁,かみちょう\n下丁,しもちょう\n中丁,なかちょう\n");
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

QString KanaReading::toKana(const QString &text) const
{
    QString kana;
    qsizetype unmatchedStart = 0;
    for (qsizetype i = 0; i < text.size();) {
        const ReadingDictionary::Entry *entry = entryAt(text, i);
        if (!entry) {
            ++i;
            continue;
        }
        kana += ruledKana(text.mid(unmatchedStart, i - unmatchedStart)) + LongVowels::marked(entry->reading);
        i += entry->writing.size();
        unmatchedStart = i;
    }
    kana += ruledKana(text.mid(unmatchedStart));
    return forTheVoice(ReadingDictionary::toKatakana(kana)).trimmed();
}

const ReadingDictionary::Entry *KanaReading::entryAt(const QString &text, qsizetype position) const
{
    if (const ReadingDictionary::Entry *users = m_dictionary.longestMatch(text, position))
        return users;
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

QString KanaReading::ruledKana(const QString &text) const
{
    QString kana;
    for (const ReadingFrontEnd::Piece &piece :
         ReadingFrontEnd::pieces(text.normalized(QString::NormalizationForm_KC))) {
        if (piece.spelled)
            kana += piece.text;
        else
            kana += m_tagger ? analysedKana(piece.text) : voiceable(piece.text);
    }
    return kana;
}

QString KanaReading::analysedKana(const QString &text) const
{
    const std::unique_ptr<MeCab::Lattice> lattice(m_model->createLattice());
    const QByteArray utf8 = text.toUtf8();
    lattice->set_sentence(utf8.constData(), static_cast<size_t>(utf8.size()));
    if (!m_tagger->parse(lattice.get()))
        return voiceable(text);
    std::vector<AnalysedWord> words;
    for (const MeCab::Node *node = lattice->bos_node(); node; node = node->next) {
        if (node->stat == MECAB_BOS_NODE || node->stat == MECAB_EOS_NODE)
            continue;
        words.push_back({QString::fromUtf8(node->surface, node->length),
                         QString::fromUtf8(node->feature).split(u','), node->rlength > node->length});
    }
    QString kana;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const AnalysedWord &word = words[i];
        // A blank before a word separates words for the voice too.
        if (word.blankBefore)
            kana += u' ';
        if (const PlaceRun place = placeRunAt(words, i, m_places, m_pronunciationField, m_prefecture,
                                              PlaceRun::Form::Heard);
            place.words > 0) {
            kana += place.kana;
            i += place.words - 1;
            continue;
        }
        const bool known = word.features.size() > m_pronunciationField
            && word.features.at(m_pronunciationField) != u"*";
        if (!known) {
            // A run of kanji the dictionary lacks is read a character at a time.
            if (word.surface.size() > 1 && !isKana(word.surface.at(0)))
                for (const QChar c : word.surface)
                    kana += analysedKana(QString(c));
            else
                kana += voiceable(word.surface);
            continue;
        }
        kana += inContext(words, i, word.features.at(m_pronunciationField));
    }
    return kana;
}
