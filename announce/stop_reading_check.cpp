#include "announce/stop_reading_check.h"

#include "announce/region_finder.h"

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

QString StopReadingCheck::doubts(const ReadingTrace &trace)
{
    QStringList why;
    if (trace.unknownWord)
        why.append(QStringLiteral("unknown word"));
    if (trace.townsDiffer)
        why.append(QStringLiteral("towns read it otherwise"));
    if (trace.readElsewhere)
        why.append(QStringLiteral("read otherwise elsewhere"));
    if (trace.regional)
        why.append(QStringLiteral("regional"));
    if (trace.isPieced())
        why.append(QStringLiteral("pieced together"));
    return why.join(QStringLiteral(", "));
}
