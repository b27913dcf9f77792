/*
 * Reads a route's stop names to kana and says how far each reading can be relied on. The
 * constructor settles the prefecture from all the names together and builds the readers for it;
 * lines() then runs each name through them, so it repeats the whole analysis on every call. The
 * trace that comes with a reading decides its source, and the same trace, given to doubts() or
 * doubtsInJapanese(), yields the reasons from one shared table.
 */
#include "announce/stop_reading_check.h"

#include "announce/region_finder.h"

// Members initialise in their declared order, so m_prefecture must stay declared before m_reading,
// which takes it. With prefecture 0 there is no second reader, and lines() then marks nothing as
// regional by comparison.
StopReadingCheck::StopReadingCheck(const QStringList &names, const ReadingDictionary &readings,
                                   const MecabDictionary &analyserDictionary)
    : m_names(names)
    , m_prefecture(RegionFinder(PlaceNameReadings::builtIn()).prefectureOf(names))
    , m_reading(readings, analyserDictionary, PlaceNameReadings::builtIn(), m_prefecture)
    , m_readingAnywhere(m_prefecture == 0 ? nullptr
                                          : std::make_unique<KanaReading>(readings, analyserDictionary,
                                                                          PlaceNameReadings::builtIn()))
{
}

std::vector<StopReadingCheck::Line> StopReadingCheck::lines() const
{
    std::vector<Line> lines;
    lines.reserve(static_cast<std::size_t>(m_names.size()));
    for (const QString &name : m_names) {
        Line line{name, {}, Source::Analyser, {}};
        // Must come before regional is set, since toKana is handed the trace to fill.
        line.kana = m_reading.toKana(name, &line.trace);
        // Elsewhere the region mostly picks the right town; its 町 is マチ in some prefectures,
        // チョウ in others, and often wrong either way.
        line.trace.regional = name.contains(u'町') && m_readingAnywhere && m_readingAnywhere->toKana(name) != line.kana;
        // The list's reading is the author's own; a place's is the postal data's.
        if (line.trace.fromList)
            line.source = Source::List;
        else if (line.trace.fromPlaces)
            line.source = Source::Places;
        lines.push_back(std::move(line));
    }
    return lines;
}

QString StopReadingCheck::sourceName(Source source)
{
    switch (source) {
    case Source::List:
        return QStringLiteral("readings list");
    case Source::Places:
        return QStringLiteral("place table");
    case Source::Analyser:
        break;
    }
    return QStringLiteral("analyser");
}

using namespace Qt::StringLiterals;

namespace {

struct DoubtWords
{
    bool ReadingTrace::*flag; // null for the pieced-together name, which the trace works out
    const char16_t *english;
    const char16_t *japanese;
};

// The order here is the order in which reasons are listed.
constexpr DoubtWords Doubts[] = {
    {&ReadingTrace::unknownWord, u"unknown word", u"辞書にない語"},
    {&ReadingTrace::townsDiffer, u"towns read it otherwise", u"町域の読みと違う"},
    {&ReadingTrace::readElsewhere, u"read otherwise elsewhere", u"土地により読みが違う"},
    {&ReadingTrace::regional, u"regional", u"この地域だけの読み"},
    {nullptr, u"pieced together", u"一字ずつの読みの継ぎ合わせ"},
};

QString doubtsIn(const ReadingTrace &trace, bool japanese)
{
    QStringList why;
    for (const DoubtWords &doubt : Doubts) {
        // A null flag must not reach trace.*, so that row asks isPieced() instead.
        if (doubt.flag ? trace.*doubt.flag : trace.isPieced())
            why.append(QString::fromUtf16(japanese ? doubt.japanese : doubt.english));
    }
    return why.join(japanese ? u"、"_s : u", "_s);
}

} // namespace

QString StopReadingCheck::doubts(const ReadingTrace &trace)
{
    return doubtsIn(trace, false);
}

QString StopReadingCheck::doubtsInJapanese(const ReadingTrace &trace)
{
    return doubtsIn(trace, true);
}
