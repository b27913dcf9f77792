#include "announce/number_reading.h"

#include <array>

namespace {

// How a counter changes the number before it, and how the number changes the counter.
enum class SoundChange {
    None,
    // カ行: イッ, ロッ, ハッ, ジュッ, ヒャッ before it.
    Velar,
    // サ行 and タ行: イッ, ハッ, ジュッ before it.
    Dental,
    // ハ行: the number doubles as before カ行 and the counter becomes パ行; after ン it becomes
    // バ行 (本) or パ行 (分).
    LabialVoiced,
    LabialUnvoiced,
    // 4, 7 and 9 read ヨ, シチ and ク (時, 条).
    OldStyleDigits,
    // 4 reads ヨ (円).
    FourAsYo,
    // 1 and 2 are ヒトリ and フタリ, 4 is ヨ (人).
    People,
    // One to ten in native numbers (ヒトツ … トオ).
    Native,
};

struct Counter
{
    QStringView writing;
    QStringView reading;
    SoundChange change;
    // 階 after サン is ガイ.
    QStringView afterThree = {};
};

// Longest writing first, so 丁目 wins over 丁 and 番線 over 番.
const std::array Counters = {
    Counter{u"系統", u"ケートー", SoundChange::Velar},
    Counter{u"丁目", u"チョーメ", SoundChange::Dental},
    Counter{u"番線", u"バンセン", SoundChange::None},
    Counter{u"番地", u"バンチ", SoundChange::None},
    Counter{u"番", u"バン", SoundChange::None},
    Counter{u"号車", u"ゴーシャ", SoundChange::None},
    Counter{u"号", u"ゴー", SoundChange::None},
    Counter{u"円", u"エン", SoundChange::FourAsYo},
    Counter{u"時", u"ジ", SoundChange::OldStyleDigits},
    Counter{u"分", u"フン", SoundChange::LabialUnvoiced},
    Counter{u"人", u"ニン", SoundChange::People},
    // 本木 as in 一本木, 三本木, 六本木: the tree of a place name, voiced.
    Counter{u"本木", u"ホンギ", SoundChange::LabialVoiced},
    Counter{u"本", u"ホン", SoundChange::LabialVoiced},
    Counter{u"階", u"カイ", SoundChange::Velar, u"ガイ"},
    Counter{u"回", u"カイ", SoundChange::Velar},
    Counter{u"条", u"ジョー", SoundChange::OldStyleDigits},
    Counter{u"線", u"セン", SoundChange::Dental},
    Counter{u"丁", u"チョー", SoundChange::Dental},
    Counter{u"区", u"ク", SoundChange::Velar},
    Counter{u"つ", u"ツ", SoundChange::Native},
};

const std::array<QStringView, 11> NativeNumbers = {u"", u"ヒトツ", u"フタツ", u"ミッツ", u"ヨッツ", u"イツツ",
                                                  u"ムッツ", u"ナナツ", u"ヤッツ", u"ココノツ", u"トオ"};

const std::array<QStringView, 10> Digits = {u"ゼロ", u"イチ", u"ニ", u"サン", u"ヨン",
                                            u"ゴ", u"ロク", u"ナナ", u"ハチ", u"キュー"};
const std::array<QStringView, 10> Hundreds = {u"", u"ヒャク", u"ニヒャク", u"サンビャク", u"ヨンヒャク",
                                              u"ゴヒャク", u"ロッピャク", u"ナナヒャク", u"ハッピャク", u"キューヒャク"};
const std::array<QStringView, 10> Thousands = {u"", u"セン", u"ニセン", u"サンゼン", u"ヨンセン",
                                               u"ゴセン", u"ロクセン", u"ナナセン", u"ハッセン", u"キューセン"};

// Which place the last spoken part of a number has: its ones digit, or a round ten, hundred,
// thousand or myriad.
enum class Place { Ones, Tens, Hundreds, Thousands, Myriads };

struct SpokenNumber
{
    QString head;  // everything before the last part
    QString tail;  // the last part, which a counter may change
    Place place = Place::Ones;
    int digit = 0; // the digit of the last part
};

QString belowMyriad(int value)
{
    QString kana;
    kana += Thousands[value / 1000];
    kana += Hundreds[value / 100 % 10];
    if (const int tens = value / 10 % 10; tens > 0)
        kana += (tens == 1 ? QString() : Digits[tens].toString()) + u"ジュー";
    if (value % 10 > 0)
        kana += Digits[value % 10];
    return kana;
}

SpokenNumber spoken(quint64 value)
{
    SpokenNumber number;
    if (value > 9999'9999'9999'9999ULL) {
        number.tail = NumberReading::readDigits(QString::number(value));
        return number;
    }
    if (value == 0) {
        number.tail = Digits[0].toString();
        return number;
    }
    constexpr std::array<QStringView, 3> MyriadUnits = {u"チョー", u"オク", u"マン"};
    constexpr std::array<quint64, 3> MyriadValues = {1'0000'0000'0000ULL, 1'0000'0000ULL, 1'0000ULL};
    quint64 rest = value;
    for (std::size_t i = 0; i < MyriadUnits.size(); ++i) {
        const auto group = static_cast<int>(rest / MyriadValues[i]);
        rest %= MyriadValues[i];
        if (group == 0)
            continue;
        number.head += belowMyriad(group) + MyriadUnits[i];
    }
    const int ones = static_cast<int>(rest);
    if (ones == 0) {
        number.tail = number.head;
        number.head.clear();
        number.place = Place::Myriads;
        return number;
    }
    const int thousands = ones / 1000, hundreds = ones / 100 % 10, tens = ones / 10 % 10, units = ones % 10;
    if (units > 0) {
        number.head += belowMyriad(ones - units);
        number.tail = Digits[units].toString();
        number.digit = units;
    } else if (tens > 0) {
        number.head += belowMyriad(ones - tens * 10);
        number.tail = (tens == 1 ? QString() : Digits[tens].toString()) + u"ジュー";
        number.place = Place::Tens;
        number.digit = tens;
    } else if (hundreds > 0) {
        number.head += belowMyriad(thousands * 1000);
        number.tail = Hundreds[hundreds].toString();
        number.place = Place::Hundreds;
        number.digit = hundreds;
    } else {
        number.tail = Thousands[thousands].toString();
        number.place = Place::Thousands;
        number.digit = thousands;
    }
    return number;
}

// The last part doubles its final sound before the counter: イチ → イッ, ジュー → ジュッ.
bool doubles(const SpokenNumber &number, SoundChange change)
{
    const bool labial = change == SoundChange::LabialVoiced || change == SoundChange::LabialUnvoiced;
    const bool velarOrLabial = change == SoundChange::Velar || labial;
    switch (number.place) {
    case Place::Ones:
        if (number.digit == 1 || number.digit == 8)
            return velarOrLabial || change == SoundChange::Dental;
        return number.digit == 6 && velarOrLabial;
    case Place::Tens:
        return velarOrLabial || change == SoundChange::Dental;
    case Place::Hundreds:
        return velarOrLabial;
    case Place::Thousands:
    case Place::Myriads:
        return false;
    }
    return false;
}

QString doubled(QString tail)
{
    // イチ, ロク, ハチ, ヒャク lose their last mora; ジュー its long vowel.
    tail.chop(1);
    return tail + u'ッ';
}

// ハ行 to パ行 or バ行.
QString withInitial(QStringView reading, char16_t offset)
{
    QString changed = reading.toString();
    changed[0] = QChar(changed.at(0).unicode() + offset);
    return changed;
}

} // namespace

QStringView NumberReading::counterAt(QStringView text)
{
    for (const Counter &counter : Counters) {
        if (text.startsWith(counter.writing))
            return text.left(counter.writing.size());
    }
    return {};
}

QString NumberReading::read(quint64 value)
{
    const SpokenNumber number = spoken(value);
    return number.head + number.tail;
}

QString NumberReading::readWithCounter(quint64 value, QStringView counterWriting)
{
    const auto found = std::find_if(Counters.begin(), Counters.end(),
                                    [&](const Counter &c) { return c.writing == counterWriting; });
    if (found == Counters.end())
        return read(value) + counterWriting;
    const Counter &counter = *found;
    SpokenNumber number = spoken(value);
    QString reading = counter.reading.toString();
    const bool ones = number.place == Place::Ones;
    switch (counter.change) {
    case SoundChange::Native:
        if (value >= 1 && value <= 10)
            return NativeNumbers[value].toString();
        break;
    case SoundChange::People:
        if (value == 1)
            return QStringLiteral("ヒトリ");
        if (value == 2)
            return QStringLiteral("フタリ");
        if (ones && number.digit == 4)
            number.tail = QStringLiteral("ヨ");
        break;
    case SoundChange::FourAsYo:
        if (ones && number.digit == 4)
            number.tail = QStringLiteral("ヨ");
        break;
    case SoundChange::OldStyleDigits:
        if (ones && number.digit == 4)
            number.tail = QStringLiteral("ヨ");
        else if (ones && number.digit == 7)
            number.tail = QStringLiteral("シチ");
        else if (ones && number.digit == 9)
            number.tail = QStringLiteral("ク");
        break;
    default:
        break;
    }
    const bool labial = counter.change == SoundChange::LabialVoiced || counter.change == SoundChange::LabialUnvoiced;
    if (doubles(number, counter.change)) {
        number.tail = doubled(number.tail);
        if (labial)
            reading = withInitial(reading, 2); // ホ → ポ, フ → プ
    } else if (labial && number.tail.endsWith(u'ン') && !(ones && number.digit == 4 && counter.change == SoundChange::LabialVoiced)) {
        reading = withInitial(reading, counter.change == SoundChange::LabialVoiced ? 1 : 2);
    } else if (!counter.afterThree.isEmpty() && ones && number.digit == 3) {
        reading = counter.afterThree.toString();
    }
    return number.head + number.tail + reading;
}

QString NumberReading::readDecimal(quint64 whole, QStringView fraction)
{
    SpokenNumber number = spoken(whole);
    if (doubles(number, SoundChange::Dental))
        number.tail = doubled(number.tail);
    return number.head + number.tail + u"テン" + readDigits(fraction);
}

QString NumberReading::readDigits(QStringView digits)
{
    QString kana;
    for (const QChar digit : digits) {
        if (digit >= u'0' && digit <= u'9')
            kana += Digits[digit.unicode() - u'0'];
    }
    return kana;
}
