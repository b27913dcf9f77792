/*
 * Splits a text into pieces that are already katakana and pieces left as written. pieces walks the
 * text once from left to right and picks a helper by the character it meets: digits are tried as a
 * time and then as a number, Latin letters are taken as a whole run, and kanji numerals only where
 * kanjiNumber accepts them. The helpers give back the kana with the length of text they used up,
 * and the walk moves on by that length.
 */
#include "announce/reading_front_end.h"

#include "announce/latin_letter_reading.h"
#include "announce/latin_word_reading.h"
#include "announce/number_reading.h"

#include <optional>

namespace {

// ASCII digits only; QChar::isDigit would take the digits of other scripts too.
bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

qsizetype digitRun(QStringView text, qsizetype from)
{
    qsizetype end = from;
    while (end < text.size() && isDigit(text.at(end)))
        ++end;
    return end - from;
}

// length counts characters of the source text, counter and commas included, not the kana.
struct Spelled
{
    QString kana;
    qsizetype length;
};

// 14:30 as 14時30分; 14:00 as 14時.
std::optional<Spelled> time(QStringView text, qsizetype at)
{
    const qsizetype hourDigits = digitRun(text, at);
    // Three more characters are needed after the hour, the colon and two digits; the size is
    // tested first so that at() stays inside the text.
    if (hourDigits < 1 || hourDigits > 2 || at + hourDigits + 3 > text.size() || text.at(at + hourDigits) != u':')
        return std::nullopt;
    const qsizetype minuteAt = at + hourDigits + 1;
    // Exactly two digits: 14:300 is no time and goes on to number().
    if (digitRun(text, minuteAt) != 2)
        return std::nullopt;
    const int hour = text.mid(at, hourDigits).toInt();
    const int minute = text.mid(minuteAt, 2).toInt();
    // 24 is let through, so 24:10 is a time while 25:10 is not.
    if (hour > 24 || minute > 59)
        return std::nullopt;
    QString kana = NumberReading::readWithCounter(static_cast<quint64>(hour), u"時");
    if (minute > 0)
        kana += NumberReading::readWithCounter(static_cast<quint64>(minute), u"分");
    return Spelled{kana, minuteAt + 2 - at};
}

// 1,000 and 1000 alike; a comma counts only between groups of three digits.
qsizetype numberLength(QStringView text, qsizetype at, QString *digits)
{
    qsizetype end = at + digitRun(text, at);
    *digits = text.mid(at, end - at).toString();
    // A first group of more than three digits takes no commas: 1000,000 gives only 1000.
    if (end - at <= 3) {
        // 12,345,678 gives the digits 12345678 and a length of 10; 1,0000 stops before the comma,
        // because four digits follow it.
        while (end + 3 < text.size() && text.at(end) == u',' && digitRun(text, end + 1) == 3) {
            *digits += text.mid(end + 1, 3);
            end += 4;
        }
    }
    return end - at;
}

Spelled number(QStringView text, qsizetype at)
{
    QString digits;
    qsizetype length = numberLength(text, at, &digits);
    QStringView rest = text.mid(at + length);
    if (rest.size() >= 2 && rest.at(0) == u'.' && isDigit(rest.at(1))) {
        const qsizetype fraction = digitRun(rest, 1);
        // A whole part longer than MostDigits is not converted. It falls through to the reading
        // digit by digit, and the point and fraction are left for the next steps of the walk.
        const QString whole = digits.size() > NumberReading::MostDigits ? QString() : digits;
        if (!whole.isEmpty()) {
            return {NumberReading::readDecimal(whole.toULongLong(), rest.mid(1, fraction)),
                    length + 1 + fraction};
        }
    }
    // A leading zero, as in a telephone number or 07, and anything too long to be a count.
    if ((digits.size() > 1 && digits.startsWith(u'0')) || digits.size() > NumberReading::MostDigits)
        return {NumberReading::readDigits(digits), length};
    const quint64 value = digits.toULongLong();
    // rest starts right behind the digits, so a counter has to follow without a blank.
    const QStringView counter = NumberReading::counterAt(rest);
    if (counter.isEmpty())
        return {NumberReading::read(value), length};
    return {NumberReading::readWithCounter(value, counter), length + counter.size()};
}

// Kanji numerals count only with a counter after them (一丁目, 三区); elsewhere they are part of
// a name (一ノ坪, 十字路, 八橋) and left for the analyser.
std::optional<int> kanjiDigit(QChar c)
{
    // The place in the string is the digit's value: 〇 is 0, 九 is 9.
    static const QStringView Digits = u"〇一二三四五六七八九";
    const qsizetype found = Digits.indexOf(c);
    return found < 0 ? std::nullopt : std::optional<int>(static_cast<int>(found));
}

std::optional<quint64> kanjiPower(QChar c)
{
    switch (c.unicode()) {
    case u'十':
        return 10;
    case u'百':
        return 100;
    case u'千':
        return 1000;
    case u'万':
        return 10000;
    default:
        return std::nullopt;
    }
}

std::optional<Spelled> kanjiNumber(QStringView text, qsizetype at)
{
    qsizetype end = at;
    while (end < text.size() && (kanjiDigit(text.at(end)) || kanjiPower(text.at(end))))
        ++end;
    if (end == at)
        return std::nullopt;
    // The counter is looked for only at the end of the whole run of numerals, never inside it.
    const QStringView counter = NumberReading::counterAt(text.mid(end));
    // 四条 and 九条 are old street names (シジョー, クジョー) that the analyser knows; a run
    // longer than any count is no number.
    if (counter.isEmpty() || counter == u"条" || end - at > NumberReading::MostDigits)
        return std::nullopt;
    // value holds what is closed by 万, section the sum of the smaller powers, digit the figure
    // still waiting for its power. 二万三千五十 sets value to 20000, section to 3000 and then 3050, and
    // ends as 23050.
    quint64 value = 0, section = 0, digit = 0;
    bool positional = false;
    for (qsizetype i = at; i < end; ++i) {
        if (const std::optional<int> d = kanjiDigit(text.at(i))) {
            // 二〇 without powers is written digit by digit.
            digit = positional ? static_cast<quint64>(*d) : digit * 10 + static_cast<quint64>(*d);
            continue;
        }
        // From the first power on, a digit stands for itself and is not appended to the one
        // before.
        positional = true;
        const quint64 power = *kanjiPower(text.at(i));
        if (power == 10000) {
            value += (section + digit) * 10000;
            section = digit = 0;
        } else {
            // A power with no digit before it counts once: 十五 is 1 * 10, then 5 is added at the
            // end.
            section += (digit == 0 ? 1 : digit) * power;
            digit = 0;
        }
    }
    value += section + digit;
    return Spelled{NumberReading::readWithCounter(value, counter), end - at + counter.size()};
}

QString symbol(QChar c)
{
    switch (c.unicode()) {
    case u'%':
        return QStringLiteral("パーセント");
    case u'&':
        return QStringLiteral("アンド");
    case u'+':
        return QStringLiteral("プラス");
    default:
        // Other marks are said as English words or not at all; a pause reads them best.
        return QStringLiteral(" ");
    }
}

// These marks are not turned into kana but stay in the plain text, where the analyser sees them.
bool isPause(QChar c)
{
    return c == u',' || c == u'.' || c == u'!' || c == u'?' || c == u' ';
}

} // namespace

std::vector<ReadingFrontEnd::Piece> ReadingFrontEnd::pieces(QStringView text)
{
    std::vector<Piece> pieces;
    QString plain;
    // Plain text gathered so far is closed first, which keeps the pieces in the order of the text.
    // Kana that directly follows other kana joins its piece, so 14:30 followed by % makes one
    // piece, not two.
    const auto add = [&](const QString &kana) {
        if (!plain.isEmpty())
            pieces.push_back({std::exchange(plain, {}), false});
        if (!pieces.empty() && pieces.back().spelled)
            pieces.back().text += kana;
        else
            pieces.push_back({kana, true});
    };
    for (qsizetype i = 0; i < text.size();) {
        const QChar c = text.at(i);
        std::optional<Spelled> spelled;
        if (isDigit(c)) {
            spelled = time(text, i);
            if (!spelled)
                spelled = number(text, i);
        } else if (LatinLetterReading::isLetter(c)) {
            qsizetype end = i;
            while (end < text.size() && LatinLetterReading::isLetter(text.at(end)))
                ++end;
            const QStringView letters = text.mid(i, end - i);
            const QString word = LatinWordReading::read(letters);
            // An empty word means that the run has no reading as a word; it is then spelled letter
            // by letter.
            spelled = Spelled{word.isEmpty() ? LatinLetterReading::spell(letters) : word, end - i};
        } else if (kanjiDigit(c) || kanjiPower(c)) {
            spelled = kanjiNumber(text, i);
            if (!spelled) {
                // The whole run is a name, or too long to count; none of it is read by rule.
                while (i < text.size() && (kanjiDigit(text.at(i)) || kanjiPower(text.at(i))))
                    plain += text.at(i++);
                // The loop above has already moved i past the run, so the step by length below
                // must not happen.
                continue;
            }
        } else if (c.unicode() > 0x20 && c.unicode() < 0x7F && !isPause(c)) {
            // Digits and letters were dealt with above, so only the other printable ASCII marks
            // get here, one at a time.
            spelled = Spelled{symbol(c), 1};
        }
        if (spelled) {
            add(spelled->kana);
            i += spelled->length;
        } else if (c == u'ヶ' || c == u'ヵ') {
            // 3ヶ月 サンカゲツ; 南ヶ丘 ミナミガオカ.
            const bool afterNumber = i > 0 && (isDigit(text.at(i - 1)) || kanjiDigit(text.at(i - 1)));
            // The character before is looked up in the source text, since a number there has
            // already left plain.
            plain += afterNumber ? u'カ' : u'ガ';
            ++i;
        } else {
            plain += c;
            ++i;
        }
    }
    // Text after the last spelled part has no add() to close it.
    if (!plain.isEmpty())
        pieces.push_back({plain, false});
    return pieces;
}
