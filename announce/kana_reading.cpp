#include "announce/kana_reading.h"

#include <mecab.h>

namespace {

// The reading and the pronunciation among the analyser's comma-separated features.
constexpr qsizetype ReadingField = 7;
constexpr qsizetype PronunciationField = 8;

bool isKana(QChar c)
{
    return (c >= u'\u3041' && c <= u'\u3096') || (c >= u'\u30A1' && c <= u'\u30FA') || c == u'ー'
        || c == u'ゝ' || c == u'ゞ' || c == u'ヽ' || c == u'ヾ';
}

bool isPause(QChar c)
{
    return c == u'、' || c == u'。' || c == u',' || c == u'.' || c == u'！' || c == u'？'
        || c == u'!' || c == u'?';
}

// What gets through without the analyser: full-width letters and digits as ASCII, and
// half-width kana as full-width ones, so the voice reads them.
QString passThrough(QStringView text)
{
    const QString normalized = text.toString().normalized(QString::NormalizationForm_KC);
    QString kept;
    for (const QChar c : normalized) {
        if (isKana(c) || isPause(c) || (c.unicode() >= 0x20 && c.unicode() < 0x7F))
            kept += c;
    }
    return ReadingDictionary::toKatakana(kept);
}

} // namespace

KanaReading::KanaReading(ReadingDictionary dictionary, const QByteArray &analyserArguments, Form form)
    : m_dictionary(std::move(dictionary))
    , m_kanaField(form == Form::Spoken ? PronunciationField : ReadingField)
    , m_model(MeCab::createModel(analyserArguments.constData()))
    , m_tagger(m_model ? m_model->createTagger() : nullptr)
{
}

KanaReading::~KanaReading() = default;

QString KanaReading::toKana(const QString &text) const
{
    QString kana;
    qsizetype unmatchedStart = 0;
    for (qsizetype i = 0; i < text.size();) {
        const ReadingDictionary::Entry *entry = m_dictionary.longestMatch(text, i);
        if (!entry) {
            ++i;
            continue;
        }
        kana += analysedKana(text.mid(unmatchedStart, i - unmatchedStart)) + entry->reading;
        i += entry->writing.size();
        unmatchedStart = i;
    }
    return kana + analysedKana(text.mid(unmatchedStart));
}

QString KanaReading::analysedKana(const QString &text) const
{
    if (text.isEmpty())
        return {};
    if (!m_tagger)
        return passThrough(text);
    const std::unique_ptr<MeCab::Lattice> lattice(m_model->createLattice());
    const QByteArray utf8 = text.toUtf8();
    lattice->set_sentence(utf8.constData(), static_cast<size_t>(utf8.size()));
    if (!m_tagger->parse(lattice.get()))
        return passThrough(text);
    QString kana;
    for (const MeCab::Node *node = lattice->bos_node(); node; node = node->next) {
        if (node->stat == MECAB_BOS_NODE || node->stat == MECAB_EOS_NODE)
            continue;
        // A blank before a word separates words for the voice too.
        if (node->rlength > node->length)
            kana += u' ';
        const QString surface = QString::fromUtf8(node->surface, node->length);
        const QStringList features = QString::fromUtf8(node->feature).split(u',');
        const bool known = features.size() > m_kanaField && features.at(m_kanaField) != u"*";
        kana += known ? features.at(m_kanaField)
                      : ReadingDictionary::toKatakana(surface.normalized(QString::NormalizationForm_KC));
    }
    return kana.trimmed();
}
