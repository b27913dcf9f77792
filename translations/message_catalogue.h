#pragma once

#include <QLocale>
#include <QStringList>
#include <QTranslator>

// The programs' messages in Japanese, built into them (unario_ja.ts). English is the language
// they are written in, and what a message without a translation stays.
class MessageCatalogue : public QTranslator
{
public:
    // Answers only for the contexts given, or for every context when none are.
    explicit MessageCatalogue(const QStringList &contexts = {}, QObject *parent = nullptr);

    QString translate(const char *context, const char *sourceText, const char *disambiguation,
                      int n) const override;

    // Installs on the running application the messages of the locale's language, if the
    // catalogue has them: the command line and standard error speak as the user does.
    static void installFor(const QLocale &locale);
    // The windows speak Japanese whatever the locale, and so do the messages of the import
    // from a feed, which they show. The catalogue installed is the application's.
    static MessageCatalogue *installForWindows();

private:
    QStringList m_contexts;
};
