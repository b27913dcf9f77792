/*
 * Finds a Latin-letter word by binary search in a table fixed at compile time. read() first turns
 * away single letters and runs of capitals, then lowers the case and accepts only an exact match,
 * so an empty result stands for initials and unknown words alike. A new word has to go in at its
 * sorted place, or the search can miss it and its neighbours; the array's count has to match too,
 * since spare entries would be empty keys at the end and break the order.
 */
#include "announce/latin_word_reading.h"

#include <algorithm>
#include <array>
#include <utility>

namespace {

// Sorted by the word, in lower case.
constexpr std::array<std::pair<std::u16string_view, std::u16string_view>, 66> Words = {{
    {u"airport", u"エアポート"}, {u"and", u"アンド"}, {u"arena", u"アリーナ"}, {u"avenue", u"アベニュー"},
    {u"bay", u"ベイ"}, {u"bridge", u"ブリッジ"}, {u"bus", u"バス"}, {u"campus", u"キャンパス"},
    {u"center", u"センター"}, {u"central", u"セントラル"}, {u"centre", u"センター"}, {u"city", u"シティ"},
    {u"club", u"クラブ"}, {u"college", u"カレッジ"}, {u"dome", u"ドーム"}, {u"east", u"イースト"},
    {u"forest", u"フォレスト"}, {u"front", u"フロント"}, {u"garden", u"ガーデン"}, {u"gardens", u"ガーデンズ"},
    {u"gate", u"ゲート"}, {u"green", u"グリーン"}, {u"hall", u"ホール"}, {u"hill", u"ヒル"},
    {u"hills", u"ヒルズ"}, {u"home", u"ホーム"}, {u"hospital", u"ホスピタル"}, {u"hotel", u"ホテル"},
    {u"house", u"ハウス"}, {u"inn", u"イン"}, {u"lake", u"レイク"}, {u"land", u"ランド"},
    {u"mall", u"モール"}, {u"market", u"マーケット"}, {u"mart", u"マート"}, {u"museum", u"ミュージアム"},
    {u"new", u"ニュー"}, {u"north", u"ノース"}, {u"ocean", u"オーシャン"}, {u"of", u"オブ"},
    {u"one", u"ワン"}, {u"park", u"パーク"}, {u"place", u"プレイス"}, {u"plaza", u"プラザ"},
    {u"port", u"ポート"}, {u"resort", u"リゾート"}, {u"river", u"リバー"}, {u"road", u"ロード"},
    {u"school", u"スクール"}, {u"shop", u"ショップ"}, {u"sky", u"スカイ"}, {u"south", u"サウス"},
    {u"square", u"スクエア"}, {u"stadium", u"スタジアム"}, {u"station", u"ステーション"}, {u"stop", u"ストップ"},
    {u"street", u"ストリート"}, {u"sun", u"サン"}, {u"terminal", u"ターミナル"}, {u"the", u"ザ"},
    {u"tower", u"タワー"}, {u"town", u"タウン"}, {u"university", u"ユニバーシティ"}, {u"village", u"ビレッジ"},
    {u"west", u"ウエスト"}, {u"world", u"ワールド"},
}};

// ASCII capitals only, so a digit or an accented letter among them keeps a run from counting as
// initials.
bool isUpper(QChar c)
{
    return c >= u'A' && c <= u'Z';
}

} // namespace

QString LatinWordReading::read(QStringView letters)
{
    // Capitals alone are initials (JR, OHK, BC), as a sign spells them.
    if (letters.size() < 2 || std::all_of(letters.begin(), letters.end(), isUpper))
        return {};
    // The case is dropped only after the check for capitals, which needs it: Park and park both
    // become the key "park", while PARK has already returned empty.
    const std::u16string lower = letters.toString().toLower().toStdU16String();
    // Gives the first key not less than the word, which need not be the word: "parks" sorts after
    // "park" and lands on "place", hence the comparison that follows.
    const auto found = std::lower_bound(Words.begin(), Words.end(), lower,
                                        [](const auto &entry, const std::u16string &word) { return entry.first < word; });
    if (found == Words.end() || found->first != lower)
        return {};
    return QString::fromStdU16String(std::u16string(found->second));
}
