/*
 * Supplies the sentences a ride speaks, from built-in templates that a route's file can override
 * one by one. load hands the file's bytes to parse, which starts from a default-constructed
 * wording and overwrites the texts whose keys it meets. Templates are kept with their
 * placeholders; japanese and english fill them in for a stop at each call.
 */
#include "ride/ride_wording.h"

#include "platform/input_file.h"
#include "platform/regular_file_reader.h"

#include <QStringDecoder>
#include <QStringList>

namespace {

// In the order of Kind, since the index found here is also the index into both template arrays.
constexpr std::array<QStringView, RideWording::KindCount> Keys{u"next", u"approaching",
                                                                     u"stop_request", u"last_stop"};

QString filled(const QString &text, const RideStop &stop)
{
    QString result = text;
    result.replace(QStringLiteral("{name}"), stop.name);
    result.replace(QStringLiteral("{reading}"), stop.reading);
    result.replace(QStringLiteral("{english}"), stop.english);
    return result;
}

} // namespace

RideWording::RideWording()
    : m_japanese{QStringLiteral("次は、{name}です。"), QStringLiteral("まもなく、{name}です。"),
                 QStringLiteral("次、止まります。"), QStringLiteral("終点、{name}です。")}
    , m_english{QStringLiteral("The next stop is {english}."),
                QStringLiteral("We will soon arrive at {english}."),
                QStringLiteral("The bus will stop at the next stop."),
                QStringLiteral("This is the last stop, {english}.")}
{
}

QString RideWording::fileNameOf(const QString &routeFileName)
{
    return routeFileName + u"wording.txt";
}

std::optional<RideWording> RideWording::parse(QByteArrayView utf8, QString *error)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // The conversion runs when the result becomes a QString, so hasError is asked only afterwards.
    QString text = decoder.decode(utf8);
    if (decoder.hasError()) {
        *error = QStringLiteral("the file is not UTF-8");
        return std::nullopt;
    }
    // Left in place, the mark would become part of the first key or hide a "#".
    if (text.startsWith(u'\uFEFF'))
        text.remove(0, 1);
    RideWording wording;
    const QStringList lines = text.split(u'\n');
    for (qsizetype n = 0; n < lines.size(); ++n) {
        QString line = lines[n];
        if (line.endsWith(u'\r'))
            line.chop(1);
        const QString where = u"line " + QString::number(n + 1) + u": ";
        if (line.trimmed().isEmpty() || line.trimmed().startsWith(u'#'))
            continue;
        // The first "=" divides the line, so the text itself may hold more of them.
        const qsizetype equals = line.indexOf(u'=');
        if (equals < 0) {
            *error = where + u"\"" + line.left(40) + u"\" is not key=text";
            return std::nullopt;
        }
        QString key = line.left(equals).trimmed();
        const QString value = line.mid(equals + 1).trimmed();
        // "next.en" is looked up as "next", and isEnglish then picks the array its text goes into.
        const bool isEnglish = key.endsWith(u".en");
        if (isEnglish)
            key.chop(3);
        int kind = 0;
        while (kind < KindCount && Keys[static_cast<size_t>(kind)] != key)
            ++kind;
        if (kind == KindCount) {
            *error = where + u"\"" + line.left(equals).trimmed()
                + u"\" is none of next, approaching, stop_request, last_stop (each also with .en)";
            return std::nullopt;
        }
        // Counted after trimming and before placeholders are filled in: 200 passes, 201 fails. A
        // key given twice keeps its last text.
        if (value.size() > MaxTemplateCharacters) {
            *error = where + u"the text is longer than " + QString::number(MaxTemplateCharacters)
                + u" characters";
            return std::nullopt;
        }
        (isEnglish ? wording.m_english : wording.m_japanese)[static_cast<size_t>(kind)] = value;
    }
    return wording;
}

std::optional<RideWording> RideWording::load(const QString &path, QString *error)
{
    // Asked before reading, since only a missing file or folder means the built-in wording; any
    // other failure to read gives no wording at all.
    const RegularFileReader::Problem problem = RegularFileReader(path).problem();
    if (problem == RegularFileReader::Problem::Missing
        || problem == RegularFileReader::Problem::FolderMissing)
        return RideWording();
    const std::optional<QByteArray> bytes = readInputFile(path, MaxFileBytes, QStringLiteral("64 KiB"), error);
    if (!bytes)
        return std::nullopt;
    std::optional<RideWording> wording = parse(*bytes, error);
    if (!wording)
        *error = path + u": " + *error;
    return wording;
}

QString RideWording::japanese(Kind kind, const RideStop &stop) const
{
    return filled(m_japanese[static_cast<size_t>(kind)], stop);
}

QString RideWording::english(Kind kind, const RideStop &stop) const
{
    const QString &text = m_english[static_cast<size_t>(kind)];
    // Without a name the sentence would break off at "The next stop is", so nothing is said. The
    // built-in stop request text has no {english} and is spoken for such a stop too.
    if (stop.english.isEmpty() && text.contains(QStringLiteral("{english}")))
        return {};
    return filled(text, stop);
}
