#include "lcd_display/written_kana.h"

#include "announce/mecab_dictionary.h"
#include "announce/place_name_run.h"
#include "announce/reading_dictionary.h"
#include "announce/region_finder.h"

#include <QFile>

#include <mecab.h>

#include <memory>
#include <vector>

namespace {

// In the dictionary's features, the reading as written stands just before the pronunciation.
qsizetype readingFieldOf(const MecabDictionary &dictionary)
{
    return dictionary.pronunciationField() - 1;
}

// The dictionary the voice uses, read with no configuration file, as the voice reads it.
std::unique_ptr<MeCab::Model> modelOf(const MecabDictionary &dictionary)
{
    if (!dictionary.exists())
        return nullptr;
    QByteArray program("mecab"), rcOption("-r"), emptyRc("/dev/null"), dicOption("-d");
    QByteArray folder = QFile::encodeName(dictionary.folder());
    char *arguments[] = {program.data(), rcOption.data(), emptyRc.data(), dicOption.data(), folder.data()};
    return std::unique_ptr<MeCab::Model>(MeCab::createModel(5, arguments));
}

// A word the analyser does not know keeps its writing, which the caller then takes for no reading.
// A place name is written as the towns of prefecture write it (八橋 ヤバセ, not ハチキョウ).
QString analysedReading(MeCab::Model &model, MeCab::Tagger &tagger, qsizetype field, int prefecture,
                        const QString &text)
{
    if (text.isEmpty())
        return {};
    const std::unique_ptr<MeCab::Lattice> lattice(model.createLattice());
    const QByteArray utf8 = text.toUtf8();
    lattice->set_sentence(utf8.constData(), static_cast<size_t>(utf8.size()));
    if (!tagger.parse(lattice.get()))
        return text;
    std::vector<AnalysedWord> words;
    for (const MeCab::Node *node = lattice->bos_node(); node; node = node->next) {
        if (node->stat == MECAB_BOS_NODE || node->stat == MECAB_EOS_NODE)
            continue;
        words.push_back({QString::fromUtf8(node->surface, static_cast<qsizetype>(node->length)),
                         QString::fromUtf8(node->feature).split(u',')});
    }
    QString kana;
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (const PlaceRun place = placeRunAt(words, i, PlaceNameReadings::builtIn(), field, prefecture,
                                              PlaceRun::Form::Written);
            place.words > 0) {
            kana += place.kana;
            i += place.words - 1;
            continue;
        }
        const AnalysedWord &word = words[i];
        const bool known = word.features.size() > field && word.features.at(field) != u"*";
        kana += known ? word.features.at(field) : word.surface;
    }
    return kana;
}

} // namespace

QStringList writtenKana(const QStringList &texts, const QString &readingsPath)
{
    const ReadingDictionary readings = ReadingDictionary::load(readingsPath);
    const MecabDictionary dictionary = MecabDictionary::installed();
    const std::unique_ptr<MeCab::Model> model = modelOf(dictionary);
    const std::unique_ptr<MeCab::Tagger> tagger(model ? model->createTagger() : nullptr);
    // The texts are a route's stop names: they tell the region its places lie in.
    const int prefecture = RegionFinder(PlaceNameReadings::builtIn()).prefectureOf(texts);
    const auto analysed = [&](const QString &text) {
        return tagger ? analysedReading(*model, *tagger, readingFieldOf(dictionary), prefecture, text) : text;
    };
    QStringList kana;
    kana.reserve(texts.size());
    for (const QString &text : texts) {
        // The user's readings where they match, the longest first, as the voice takes them.
        QString reading;
        qsizetype unmatched = 0;
        for (qsizetype i = 0; i < text.size();) {
            const ReadingDictionary::Entry *entry = readings.longestMatch(text, i);
            if (!entry) {
                ++i;
                continue;
            }
            reading += analysed(text.mid(unmatched, i - unmatched)) + entry->reading;
            i += entry->writing.size();
            unmatched = i;
        }
        kana << reading + analysed(text.mid(unmatched));
    }
    return kana;
}
