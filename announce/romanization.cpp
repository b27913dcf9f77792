/*
 * Turns a reading in kana into Latin letters, word by word. stopName brings the text to hiragana
 * and cuts it at blanks and ・; romanizedWord splits a word into morae, parts off a known ending
 * and capitalises the rest. What ん, っ and ー become depends on their neighbours, so moraeOf only
 * marks them and lettersOf settles them while it joins the letters. The table of syllables is
 * built at the first use and shared by later calls.
 */
#include "announce/romanization.h"

#include <QHash>
#include <QStringList>

#include <vector>

namespace Romanization {

namespace {

using namespace Qt::StringLiterals;

// Only Letters carries text of its own; the other kinds leave letters empty and act on the mora
// before or after.
enum class MoraKind { Letters, DoubledConsonant, SyllabicN, LongMark };

struct Mora
{
    MoraKind kind = MoraKind::Letters;
    QString kana;
    QString letters;
};

const QHash<QString, QString> &syllables()
{
    // Built once, on the first call, and not changed afterwards, so the reference handed out stays
    // good.
    static const QHash<QString, QString> table = [] {
        QHash<QString, QString> t;
        // The first kana goes with the first group of letters and so on; both lists must keep the
        // same order and length, as the surplus of the longer one is dropped.
        const auto add = [&t](const char16_t *kana, const char *letters) {
            const QString written = QString::fromUtf16(kana);
            const QStringList romaji = QString::fromLatin1(letters).split(u' ');
            for (qsizetype i = 0; i < written.size() && i < romaji.size(); ++i)
                t.insert(written.at(i), romaji.at(i));
        };
        add(u"あいうえお", "a i u e o");
        add(u"かきくけこ", "ka ki ku ke ko");
        add(u"がぎぐげご", "ga gi gu ge go");
        add(u"さしすせそ", "sa shi su se so");
        add(u"ざじずぜぞ", "za ji zu ze zo");
        add(u"たちつてと", "ta chi tsu te to");
        add(u"だぢづでど", "da ji zu de do");
        add(u"なにぬねの", "na ni nu ne no");
        add(u"はひふへほ", "ha hi fu he ho");
        add(u"ばびぶべぼ", "ba bi bu be bo");
        add(u"ぱぴぷぺぽ", "pa pi pu pe po");
        add(u"まみむめも", "ma mi mu me mo");
        add(u"やゆよ", "ya yu yo");
        add(u"らりるれろ", "ra ri ru re ro");
        add(u"わゐゑを", "wa i e o");
        add(u"ゔ", "vu");
        // Small vowels and y-sounds written alone, as in a reading typed by hand.
        add(u"ぁぃぅぇぉゃゅょゎ", "a i u e o ya yu yo wa");
        // A y-sound: き + ゃ kya, and し + ゃ sha where the consonant changes.
        const auto addPairs = [&t](const char16_t *first, const char *consonant) {
            for (const QChar head : QString::fromUtf16(first)) {
                // Without a given consonant the stem comes from the table: き is ki, cut to k, plus
                // y, which makes kya. The single kana must therefore be in the table before this
                // runs.
                const QString stem = consonant ? QString::fromLatin1(consonant) : t.value(head).chopped(1) + u'y';
                t.insert(QString(head) + u'ゃ', stem + u'a');
                t.insert(QString(head) + u'ゅ', stem + u'u');
                t.insert(QString(head) + u'ょ', stem + u'o');
            }
        };
        addPairs(u"きぎにひびぴみり", nullptr);
        // Derived from shi, the stem would be shy and しゃ would become shya, so it is given here.
        addPairs(u"し", "sh");
        addPairs(u"じぢ", "j");
        addPairs(u"ち", "ch");
        // The sounds of borrowed words, as katakana writes them.
        const std::pair<const char16_t *, const char *> borrowed[] = {
            {u"しぇ", "she"}, {u"じぇ", "je"}, {u"ちぇ", "che"}, {u"てぃ", "ti"}, {u"でぃ", "di"},
            {u"とぅ", "tu"}, {u"どぅ", "du"}, {u"ふぁ", "fa"}, {u"ふぃ", "fi"}, {u"ふぇ", "fe"},
            {u"ふぉ", "fo"}, {u"うぃ", "wi"}, {u"うぇ", "we"}, {u"うぉ", "wo"}, {u"ゔぁ", "va"},
            {u"ゔぃ", "vi"}, {u"ゔぇ", "ve"}, {u"ゔぉ", "vo"}, {u"つぁ", "tsa"}, {u"てゅ", "tyu"},
            {u"でゅ", "dyu"}, {u"ふゅ", "fyu"}, {u"いぇ", "ye"}};
        for (const auto &[kana, letters] : borrowed)
            t.insert(QString::fromUtf16(kana), QString::fromLatin1(letters));
        return t;
    }();
    return table;
}

QString toHiragana(const QString &text)
{
    QString hiragana = text;
    for (QChar &c : hiragana) {
        // The long mark ー (U+30FC) lies outside this range and stays as it is, which moraeOf
        // counts on.
        if (c.unicode() >= 0x30A1 && c.unicode() <= 0x30F6)
            c = QChar(static_cast<char16_t>(c.unicode() - 0x60));
    }
    return hiragana;
}

std::vector<Mora> moraeOf(QStringView kana)
{
    std::vector<Mora> morae;
    for (qsizetype i = 0; i < kana.size();) {
        const QChar c = kana.at(i);
        if (c == u'っ') {
            morae.push_back({MoraKind::DoubledConsonant, c, {}});
            ++i;
        } else if (c == u'ん') {
            morae.push_back({MoraKind::SyllabicN, c, {}});
            ++i;
        } else if (c == u'ー') {
            morae.push_back({MoraKind::LongMark, c, {}});
            ++i;
        } else if (const QString pair = kana.mid(i, 2).toString(); pair.size() == 2 && syllables().contains(pair)) {
            // Two kana are tried before one, or きゃ would come out as kiya.
            morae.push_back({MoraKind::Letters, pair, syllables().value(pair)});
            i += 2;
        } else {
            // A character that is not in the table stands for itself, so digits and Latin letters
            // pass through.
            morae.push_back({MoraKind::Letters, c, syllables().value(c, QString(c))});
            ++i;
        }
    }
    return morae;
}

QChar withMacron(QChar vowel)
{
    switch (vowel.unicode()) {
    case u'a': return u'ā';
    case u'i': return u'ī';
    case u'u': return u'ū';
    case u'e': return u'ē';
    case u'o': return u'ō';
    default: return vowel;
    }
}

bool isVowel(QChar c)
{
    return QStringView(u"aiueo").contains(c);
}

// Lower-case letters of one word; a long vowel is its vowel once, or with a macron.
QString lettersOf(const std::vector<Mora> &morae, LongVowels longVowels)
{
    QString letters;
    bool doubleNext = false;
    const auto lengthenLast = [&] {
        // Without macrons nothing is added, so the vowel stands once: こう is ko, or kō with
        // macrons.
        if (longVowels == LongVowels::Macrons && !letters.isEmpty())
            letters.back() = withMacron(letters.back());
    };
    for (size_t i = 0; i < morae.size(); ++i) {
        const Mora &mora = morae[i];
        switch (mora.kind) {
        case MoraKind::DoubledConsonant:
            doubleNext = true;
            // Skips the reset at the end of the loop, so the flag lasts until the next mora.
            continue;
        case MoraKind::SyllabicN: {
            const QString next = i + 1 < morae.size() ? morae[i + 1].letters : QString();
            // Keeps n apart from a vowel or y that follows: しんいち is shin'ichi, こんや is kon'ya, but
            // しんまち is shinmachi.
            const bool apart = !next.isEmpty() && (isVowel(next.front()) || next.front() == u'y');
            letters += apart ? u"n'"_s : u"n"_s;
            break;
        }
        case MoraKind::LongMark:
            // After ん, or a vowel that already has its macron, the mark adds nothing.
            if (!letters.isEmpty() && isVowel(letters.back()))
                lengthenLast();
            break;
        case MoraKind::Letters: {
            // Only a kana right after another syllable can lengthen it; in こーう the う is written
            // out.
            const bool afterSyllable = i > 0 && morae[i - 1].kind == MoraKind::Letters;
            const QChar last = letters.isEmpty() ? QChar() : letters.back();
            if (afterSyllable && ((mora.letters == u"u" && (last == u'o' || last == u'u'))
                                  || (mora.letters == u"o" && last == u'o'))) {
                // とうきょう gives tokyo or tōkyō, おおさか osaka or ōsaka. Other pairs of vowels are kept
                // as written: にいがた is niigata.
                lengthenLast();
                break;
            }
            QString syllable = mora.letters;
            // にっぽん becomes nippon and ざっし zasshi, but まっちゃ matcha, with t before ch. Before a
            // vowel or at the end of a word っ leaves no trace.
            if (doubleNext && !syllable.isEmpty() && syllable.front().isLetter() && !isVowel(syllable.front()))
                syllable.prepend(syllable.startsWith(u"ch") ? u't' : syllable.front());
            letters += syllable;
            break;
        }
        }
        // Also drops a doubling that found no consonant, so that it cannot reach a later syllable.
        doubleNext = false;
    }
    return letters;
}

struct Suffix
{
    const char16_t *kana;
    const char *letters;
};

// Longest first, so that 駅前 is not taken for 前.
constexpr Suffix Suffixes[] = {
    {u"えきまえ", "ekimae"}, {u"いりぐち", "iriguchi"}, {u"まえ", "mae"}, {u"えき", "eki"}};
// Keeps short words whole: なまえ has one mora before まえ and stays Namae, while ながまえ becomes
// Naga-mae.
constexpr size_t MinimumMoraeBeforeSuffix = 2;

QString romanizedWord(const QString &kana, LongVowels longVowels)
{
    std::vector<Mora> morae = moraeOf(kana);
    QString suffix;
    for (const Suffix &candidate : Suffixes) {
        const std::vector<Mora> ending = moraeOf(QString::fromUtf16(candidate.kana));
        if (morae.size() < ending.size()
            || !std::equal(ending.begin(), ending.end(), morae.end() - qsizetype(ending.size()),
                           [](const Mora &a, const Mora &b) { return a.kana == b.kana; }))
            continue;
        // 駅前 alone is one word, not 駅 and 前.
        if (morae.size() >= ending.size() + MinimumMoraeBeforeSuffix) {
            suffix = u'-' + QString::fromLatin1(candidate.letters);
            // The ending is cut off before the letters are joined, so ほんえき gives Hon-eki, without
            // the apostrophe that ん takes before a vowel.
            morae.resize(morae.size() - ending.size());
        }
        // The first ending that matches decides, even when too little stands before it: つえきまえ
        // stays Tsuekimae and is not tried again for まえ.
        break;
    }
    QString word = lettersOf(morae, longVowels);
    // A word of っ or ー alone has no letters, and front() needs at least one.
    if (!word.isEmpty())
        word.front() = word.front().toUpper();
    return word + suffix;
}

} // namespace

QString stopName(const QString &kanaReading, LongVowels longVowels)
{
    QString name;
    QString word;
    // The blank added at the end closes the last word, which otherwise would never be written.
    const QString hiragana = toHiragana(kanaReading.trimmed()) + u' ';
    for (const QChar c : hiragana) {
        if (c.isSpace() || c == u'・') {
            // Several separators in a row leave word empty and add no second blank.
            if (!word.isEmpty())
                name += (name.isEmpty() ? QString() : u" "_s) + romanizedWord(word, longVowels);
            word.clear();
        } else {
            word += c;
        }
    }
    return name;
}

} // namespace Romanization
