#include "translations/message_catalogue.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace {

const QString Japanese = u":/translations/unario_ja.qm"_s;

// What the feed's reading, the route's import and their files' reading and writing say, which
// the import window shows.
const QStringList FeedContexts{u"GtfsFeed"_s, u"GtfsRouteImport"_s, u"InputFile"_s, u"FileReplacement"_s,
                               u"EnglishNamesFile"_s};

} // namespace

MessageCatalogue::MessageCatalogue(const QStringList &contexts, QObject *parent)
    : QTranslator(parent)
    , m_contexts(contexts)
{
    // Only the catalogue built in: it is of this very build's messages.
    if (!load(Japanese))
        qFatal("the built-in message catalogue %s is missing", qPrintable(Japanese));
}

QString MessageCatalogue::translate(const char *context, const char *sourceText,
                                    const char *disambiguation, int n) const
{
    if (!m_contexts.isEmpty() && !m_contexts.contains(QLatin1StringView(context)))
        return {};
    return QTranslator::translate(context, sourceText, disambiguation, n);
}

void MessageCatalogue::installFor(const QLocale &locale)
{
    if (locale.language() == QLocale::Japanese)
        QCoreApplication::installTranslator(new MessageCatalogue({}, QCoreApplication::instance()));
}

MessageCatalogue *MessageCatalogue::installForWindows()
{
    auto *catalogue = new MessageCatalogue(FeedContexts, QCoreApplication::instance());
    QCoreApplication::installTranslator(catalogue);
    return catalogue;
}
