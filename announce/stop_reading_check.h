#pragma once

#include "announce/kana_reading.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

// How the voice reads each stop name of a route, where each reading comes from and which
// readings are doubtful, so that a data author fixes those in readings.csv first. The names
// are read as the console reads them: with the route's readings list, in the prefecture the
// route's stops point to.
class StopReadingCheck
{
public:
    enum class Source { List, Places, Analyser };

    struct Line
    {
        QString name;
        QString kana;
        Source source;
        ReadingTrace trace;
    };

    // Without the analyser's dictionary nothing is read: see hasAnalyser().
    StopReadingCheck(const QStringList &names, const ReadingDictionary &readings,
                     const MecabDictionary &analyserDictionary = MecabDictionary::installed());

    bool hasAnalyser() const { return m_reading.hasAnalyser(); }
    int prefecture() const { return m_prefecture; }
    // The names' readings in the route's order.
    std::vector<Line> lines() const;
    // Where a reading comes from, a word or two: "readings list", "place table", "analyser".
    static QString sourceName(Source source);
    // Why a reading is doubtful, "unknown word, regional"; empty when it is not.
    static QString doubts(const ReadingTrace &trace);
    // The same in the import window's words: "辞書にない語、この地域の読み".
    static QString doubtsInJapanese(const ReadingTrace &trace);

private:
    QStringList m_names;
    int m_prefecture;
    KanaReading m_reading;
    // The same without the route's region: a reading only the region gives is a doubt.
    std::unique_ptr<KanaReading> m_readingAnywhere;
};
