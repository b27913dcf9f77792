// The share of real stop names the speech reads as their operator's official kana, without a
// readings list: before (the system's default dictionary, the analyser alone) and after (the
// pinned dictionary behind the reading front end), for each Debian dictionary found, with the
// misses sorted by kind; for the pinned one without the place names' table, with it, and with
// it read as in the prefecture the fixture's stops lie in, and in routes of 30 stops cut from
// the fixture, each in the prefecture its stops point to. Long vowels and ぢ/づ are compared
// loosely; a letter in an official reading is heard by its name.
//
// Without a fixture: every region's share, read alone and in routes of 30 stops, the regions the
// readings were tuned on apart from those kept aside, with how well the unsure marks pick out
// the wrong readings; misses are listed for the tuned-on regions only, counted by kind for the
// others, so that they keep measuring what a new feed meets.
//
// stop_reading_share [FIXTURE.csv]
#include "announce/kana_reading.h"
#include "announce/latin_letter_reading.h"
#include "announce/region_finder.h"
#include "announce/stop_reading_check.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>

#include <mecab.h>

#include <cstdio>
#include <algorithm>
#include <map>
#include <memory>
#include <numeric>
#include <random>
#include <vector>

namespace {

struct Name
{
    QString writing;
    QString reading;
};

std::vector<Name> load(const QString &path)
{
    QFile file(path);
    std::vector<Name> names;
    if (!file.open(QIODevice::ReadOnly))
        return names;
    for (const QString &line : QString::fromUtf8(file.readAll()).split(u'\n')) {
        const QStringList fields = line.trimmed().split(u',');
        if (fields.size() == 2)
            names.push_back({fields.at(0), ReadingDictionary::toKatakana(fields.at(1))});
    }
    return names;
}

// Marks and brackets go; ー becomes the vowel before it, the ウ of オウ and the イ of エイ become オ and エ, ヂ and ヅ
// are ジ and ズ: what a listener hears alike compares equal.
QString loose(const QString &kana)
{
    static const QStringView Rows[] = {
        u"アァカガサザタダナハバパマヤャラワ", u"イィキギシジチヂニヒビピミリ", u"ウゥクグスズツヅヌフブプムユュル",
        u"エェケゲセゼテデネヘベペメレ", u"オォコゴソゾトドノホボポモヨョロヲ",
    };
    static const QStringView Vowels = u"アイウエオ";
    const auto vowel = [&](QChar c) -> qsizetype {
        for (qsizetype i = 0; i < 5; ++i) {
            if (Rows[i].contains(c))
                return i;
        }
        return -1;
    };
    // Letters in a reading (ＪＲこじまえき) are heard by their names, as the voice spells them.
    QString plain;
    const QString folded = kana.normalized(QString::NormalizationForm_KC);
    for (qsizetype i = 0; i < folded.size();) {
        qsizetype end = i;
        while (end < folded.size() && LatinLetterReading::isLetter(folded.at(end)))
            ++end;
        if (end > i) {
            plain += LatinLetterReading::spell(QStringView(folded).sliced(i, end - i));
            i = end;
        } else {
            plain += folded.at(i++);
        }
    }
    plain = ReadingDictionary::toKatakana(plain);
    // Marks and brackets are not heard: a reading's bracketed part is heard as the rest.
    for (const QChar mark : {u'・', u' ', u'\u3000', u'（', u'）', u'(', u')'})
        plain.remove(mark);
    plain.replace(u'ヂ', u'ジ');
    plain.replace(u'ヅ', u'ズ');
    for (qsizetype i = 1; i < plain.size(); ++i) {
        const qsizetype before = vowel(plain.at(i - 1));
        if (before < 0)
            continue;
        if (plain.at(i) == u'ー' || (before == 4 && plain.at(i) == u'ウ') || (before == 3 && plain.at(i) == u'イ'))
            plain[i] = Vowels.at(before);
    }
    return plain;
}

// The reading as it was before the front end: the system's default dictionary, feature 8.
class DefaultAnalyser
{
public:
    DefaultAnalyser()
        : m_model(MeCab::createModel(""))
        , m_tagger(m_model ? m_model->createTagger() : nullptr)
    {
    }

    QString kana(const QString &text) const
    {
        if (!m_tagger)
            return text;
        const std::unique_ptr<MeCab::Lattice> lattice(m_model->createLattice());
        const QByteArray utf8 = text.toUtf8();
        lattice->set_sentence(utf8.constData(), static_cast<size_t>(utf8.size()));
        m_tagger->parse(lattice.get());
        QString kana;
        for (const MeCab::Node *node = lattice->bos_node(); node; node = node->next) {
            if (node->stat == MECAB_BOS_NODE || node->stat == MECAB_EOS_NODE)
                continue;
            const QStringList features = QString::fromUtf8(node->feature).split(u',');
            kana += features.size() > 8 && features.at(8) != u"*"
                ? features.at(8)
                : ReadingDictionary::toKatakana(QString::fromUtf8(node->surface, node->length));
        }
        return kana;
    }

private:
    std::unique_ptr<MeCab::Model> m_model;
    std::unique_ptr<MeCab::Tagger> m_tagger;
};

QString kindOfMiss(const Name &name, const QString &kana, const std::function<QString(const QString &)> &read)
{
    static const QRegularExpression latinOrDigit(QStringLiteral("[0-9A-Za-z０-９Ａ-Ｚａ-ｚ]"));
    static const QRegularExpression kanji(QStringLiteral("[\\x{3400}-\\x{9FFF}々]"));
    static const QRegularExpression numeralCounter(
        QStringLiteral("[0-9０-９〇一二三四五六七八九十百千]+(丁目|[丁番号円時分人本階回条線区])"));
    if (kana.contains(latinOrDigit))
        return QStringLiteral("digits or Latin letters left for the voice");
    if (kana.contains(kanji))
        return QStringLiteral("kanji left for the voice");
    // Only the voicing differs somewhere, as in サワ and ザワ: the dictionary cannot know which.
    const auto unvoiced = [](QString kana) {
        for (QChar &k : kana) {
            if (QStringView(u"ガギグゲゴザジズゼゾダヂヅデドバビブベボ").contains(k))
                k = QChar(k.unicode() - 1);
            else if (QStringView(u"パピプペポ").contains(k))
                k = QChar(k.unicode() - 2);
        }
        return kana;
    };
    if (unvoiced(loose(kana)) == unvoiced(loose(name.reading)))
        return QStringLiteral("voicing only (サワ for ザワ, ハシ for バシ)");
    if (name.writing.contains(u'町')) {
        QString swapped = loose(kana);
        swapped.replace(QStringLiteral("マチ"), QStringLiteral("#")).replace(QStringLiteral("チョオ"), QStringLiteral("マチ"));
        swapped.replace(u'#', QStringLiteral("チョオ"));
        if (swapped == loose(name.reading))
            return QStringLiteral("町 read マチ for チョウ or the other way");
    }
    // A number read wrong, not the name around it.
    const QRegularExpressionMatch number = numeralCounter.match(name.writing);
    if (number.hasMatch() && !loose(name.reading).contains(loose(read(number.captured()))))
        return QStringLiteral("number with a counter");
    return QStringLiteral("word misread by the dictionary");
}

void report(const QByteArray &title, const std::vector<Name> &names, const std::function<QString(const QString &)> &read)
{
    int right = 0, strict = 0;
    std::map<QString, std::vector<QString>> misses;
    for (const Name &name : names) {
        const QString kana = read(name.writing);
        if (kana == name.reading)
            ++strict;
        if (loose(kana) == loose(name.reading))
            ++right;
        else
            misses[kindOfMiss(name, kana, read)].push_back(name.writing + u' ' + kana + u" (" + name.reading + u')');
    }
    const auto share = [&](int count) { return 100.0 * count / static_cast<double>(names.size()); };
    std::printf("%s: %d of %zu right (%.1f %%), %d spelled exactly so (%.1f %%)\n",
                title.constData(), right, names.size(), share(right), strict, share(strict));
    for (const auto &[kind, examples] : misses) {
        std::printf("  %3zu %s, e.g.", examples.size(), kind.toUtf8().constData());
        for (std::size_t i = 0; i < examples.size() && i < 4; ++i)
            std::printf("%s %s", i == 0 ? "" : ";", examples[i].toUtf8().constData());
        if (qEnvironmentVariableIsSet("UNARIO_ALL_MISSES"))
            for (const QString &example : examples)
                std::printf("\n      %s", example.toUtf8().constData());
        std::printf("\n");
    }
}


struct Region
{
    const char *file;
    const char *name;
    int prefecture; // JIS X 0401
    bool keptAside;
};

// Tuned on: their misses were looked at one by one. Kept aside: never looked at but counted.
const Region Regions[] = {
    {"akita_stops.csv", "Akita (秋田中央交通)", 5, false},
    {"okayama_stops.csv", "Okayama (宇野バス)", 33, false},
    {"kurashiki_stops.csv", "Okayama (下津井電鉄バス)", 33, false},
    {"kyoto_stops.csv", "Kyoto (京都市交通局)", 26, true},
    {"fukui_stops.csv", "Fukui (鯖江市つつじバス)", 18, true},
    {"chiba_stops.csv", "Chiba (市川市コミュニティバス)", 12, true},
};

struct Share
{
    int names = 0;
    int alone = 0;
    int inRoute = 0;
    int wrong = 0;
    int wrongMarked = 0;
    int rightMarked = 0;
    int routes = 0;
    int placed = 0;
    int placedRight = 0;
    std::map<QString, std::vector<QString>> misses;

    void add(const Share &other)
    {
        names += other.names;
        alone += other.alone;
        inRoute += other.inRoute;
        wrong += other.wrong;
        wrongMarked += other.wrongMarked;
        rightMarked += other.rightMarked;
        routes += other.routes;
        placed += other.placed;
        placedRight += other.placedRight;
    }
};

// Each name read alone (no prefecture), then in a route of RouteLength names cut from the
// shuffled fixture, read in the prefecture the route's names point to, as the console reads.
Share measure(const std::vector<Name> &names, int regionPrefecture)
{
    constexpr int RouteLength = 30;
    const PlaceNameReadings &places = PlaceNameReadings::builtIn();
    const KanaReading anywhere(ReadingDictionary(), MecabDictionary::installed(), places);
    Share share;
    share.names = static_cast<int>(names.size());
    std::vector<std::size_t> order(names.size());
    std::iota(order.begin(), order.end(), std::size_t(0));
    std::shuffle(order.begin(), order.end(), std::mt19937(23));
    std::map<int, std::unique_ptr<KanaReading>> readingIn;
    for (std::size_t start = 0; start < order.size(); start += RouteLength) {
        QStringList stops;
        const std::size_t end = std::min(order.size(), start + RouteLength);
        for (std::size_t i = start; i < end; ++i)
            stops.append(names[order[i]].writing);
        const int prefecture = RegionFinder(places).prefectureOf(stops);
        ++share.routes;
        share.placed += prefecture != 0;
        share.placedRight += prefecture == regionPrefecture;
        std::unique_ptr<KanaReading> &reading = readingIn[prefecture];
        if (!reading)
            reading = std::make_unique<KanaReading>(ReadingDictionary(), MecabDictionary::installed(), places, prefecture);
        // The marks as the readings command and the import window give them.
        const std::vector<StopReadingCheck::Line> lines = StopReadingCheck(stops, ReadingDictionary()).lines();
        for (std::size_t i = start; i < end; ++i) {
            const Name &name = names[order[i]];
            share.alone += loose(anywhere.toKana(name.writing)) == loose(name.reading);
            const StopReadingCheck::Line &line = lines[i - start];
            const bool right = loose(line.kana) == loose(name.reading);
            const bool unsure = line.trace.isUnsure();
            share.inRoute += right;
            share.wrong += !right;
            share.wrongMarked += !right && unsure;
            share.rightMarked += right && unsure;
            if (!right) {
                const auto read = [&](const QString &text) { return reading->toKana(text); };
                share.misses[kindOfMiss(name, line.kana, read)].push_back(name.writing + u' ' + line.kana + u" ("
                                                                          + name.reading + u')' + (unsure ? u" ?" : u""));
            }
        }
    }
    return share;
}

void printShare(const char *title, const Share &share, bool examples)
{
    const auto percent = [](int part, int whole) { return whole == 0 ? 0.0 : 100.0 * part / whole; };
    const int right = share.names - share.wrong;
    std::printf("  %-34s %4d names  alone %5.1f %%  in routes %5.1f %% (%d right of %d of %d routes placed)  "
                "marked: %d of %d wrong (%.0f %%), %d of %d right (%.0f %%)\n",
                title, share.names, percent(share.alone, share.names), percent(share.inRoute, share.names),
                share.placedRight, share.placed, share.routes, share.wrongMarked, share.wrong, percent(share.wrongMarked, share.wrong),
                share.rightMarked, right, percent(share.rightMarked, right));
    for (const auto &[kind, misses] : share.misses) {
        std::printf("      %3zu %s\n", misses.size(), kind.toUtf8().constData());
        if (examples)
            for (const QString &miss : misses)
                std::printf("          %s\n", miss.toUtf8().constData());
    }
}

int summary()
{
    for (const bool keptAside : {false, true}) {
        std::printf("%s\n", keptAside ? "kept aside (misses counted, never read)" : "tuned on");
        Share total;
        for (const Region &region : Regions) {
            if (region.keptAside != keptAside)
                continue;
            const std::vector<Name> names =
                load(QStringLiteral(UNARIO_SOURCE_DIR "/bench/fixtures/stop_readings/") + QString::fromUtf8(region.file));
            if (names.empty()) {
                std::fprintf(stderr, "error: no names in %s\n", region.file);
                return 2;
            }
            const Share share = measure(names, region.prefecture);
            printShare(region.name, share, !keptAside && qEnvironmentVariableIsSet("UNARIO_ALL_MISSES"));
            total.add(share);
        }
        Share counted = total;
        printShare("all of them", counted, false);
    }
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() < 2)
        return summary();
    const QString fixture = arguments.at(1);
    const std::vector<Name> names = load(fixture);
    if (names.empty()) {
        std::fprintf(stderr, "error: no names in %s\n", QFile::encodeName(fixture).constData());
        return 2;
    }
    const DefaultAnalyser before;
    report("before (default dictionary, analyser alone)", names, [&](const QString &text) { return before.kana(text); });

    // The dictionaries Debian offers, with the feature that holds the pronunciation.
    const MecabDictionary candidates[] = {
        MecabDictionary::installed(),
        {QStringLiteral("/var/lib/mecab/dic/naist-jdic"), 8, QStringLiteral("mecab-naist-jdic")},
        {QStringLiteral("/var/lib/mecab/dic/unidic"), 9, QStringLiteral("unidic-mecab")},
        // Juman has the reading in hiragana (は stays は), no pronunciation.
        {QStringLiteral("/var/lib/mecab/dic/juman-utf8"), 5, QStringLiteral("mecab-jumandic-utf8")},
    };
    for (const MecabDictionary &dictionary : candidates) {
        const QByteArray title = QFile::encodeName(u"after (" + dictionary.folder() + u", front end)");
        if (!dictionary.exists()) {
            std::printf("%s: not installed\n", title.constData());
            continue;
        }
        if (dictionary.folder() != MecabDictionary::installed().folder()) {
            const KanaReading reading(ReadingDictionary(), dictionary);
            report(title.constData(), names, [&](const QString &text) { return reading.toKana(text); });
            continue;
        }
        // What the place names add: none, their commonest readings, those of the stops' prefecture.
        const PlaceNameReadings noPlaces;
        const KanaReading frontEndAlone(ReadingDictionary(), dictionary, noPlaces);
        report(title + " without the place names", names,
               [&](const QString &text) { return frontEndAlone.toKana(text); });
        const PlaceNameReadings &places = PlaceNameReadings::builtIn();
        const KanaReading anywhere(ReadingDictionary(), dictionary, places);
        report(title + " with the place names anywhere", names,
               [&](const QString &text) { return anywhere.toKana(text); });
        QStringList writings;
        for (const Name &name : names)
            writings.append(name.writing);
        const int prefecture = RegionFinder(places).prefectureOf(writings);
        const KanaReading local(ReadingDictionary(), dictionary, places, prefecture);
        report(title + " with the place names of the stops' prefecture (" + QByteArray::number(prefecture) + ")",
               names, [&](const QString &text) { return local.toKana(text); });

        // A route has a few dozen stops, not a whole feed: the names shuffled and cut into routes
        // of RouteLength, each read with the prefecture its own stops point to.
        constexpr int RouteLength = 30;
        std::vector<std::size_t> order(names.size());
        std::iota(order.begin(), order.end(), std::size_t(0));
        std::shuffle(order.begin(), order.end(), std::mt19937(23));
        std::map<QString, int> prefectureOf;
        int placed = 0, routes = 0;
        for (std::size_t start = 0; start < order.size(); start += RouteLength, ++routes) {
            QStringList stops;
            for (std::size_t i = start; i < std::min(order.size(), start + RouteLength); ++i)
                stops.append(names[order[i]].writing);
            const int routePrefecture = RegionFinder(places).prefectureOf(stops);
            placed += routePrefecture != 0;
            for (const QString &stop : stops)
                prefectureOf[stop] = routePrefecture;
        }
        std::map<int, std::unique_ptr<KanaReading>> readingIn;
        readingIn[0] = std::make_unique<KanaReading>(ReadingDictionary(), dictionary, places);
        for (const auto &[stop, routePrefecture] : prefectureOf) {
            if (!readingIn.count(routePrefecture))
                readingIn[routePrefecture] =
                    std::make_unique<KanaReading>(ReadingDictionary(), dictionary, places, routePrefecture);
        }
        report(title + " in routes of " + QByteArray::number(RouteLength) + " stops, " + QByteArray::number(placed)
                   + " of " + QByteArray::number(routes) + " placed in a prefecture",
               names, [&](const QString &text) {
                   const auto found = prefectureOf.find(text);
                   return readingIn.at(found == prefectureOf.end() ? 0 : found->second)->toKana(text);
               });
    }
    return 0;
}
