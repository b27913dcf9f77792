/*
 * Turns a plug-in's JSON into a checked TicketPlugin or into one message that names the place of
 * the first fault. readFile limits what is read and hands the bytes to parse, which goes through
 * the top level, the info block, the companies and the ticket's items with a Fields reader for
 * each object. The readers share the caller's error string: a fault in one stops the others from
 * reporting, reading may go on with fallback values, and the plug-in is returned only if the
 * string is still empty at the end.
 */
#include "resource_library/ticket_plugin.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <array>
#include <limits>
#include <cmath>
#include <utility>

namespace {

// Reads one JSON object field by field; the first fault ends the reading with its place.
class Fields
{
public:
    // The error string is borrowed: it must outlive the reader and be empty at the start, because
    // text already in it counts as a failure.
    Fields(const QJsonObject &object, QString place, QString *error)
        : m_object(object), m_place(std::move(place)), m_error(error)
    {
    }

    bool failed() const { return !m_error->isEmpty(); }

    // Later faults are dropped, so one that merely follows from a fallback value cannot hide its
    // cause.
    void fail(const QString &key, const QString &problem)
    {
        if (!failed())
            *m_error = where(key) + u": " + problem;
    }

    // An empty place means the top level, which gives "version"; a nested reader gives
    // "ticket.items[3].width".
    QString where(const QString &key) const
    {
        return m_place.isEmpty() ? key : m_place + u'.' + key;
    }

    // Keys beyond those read are a fault too: a misspelt key must not pass for a missing one.
    void allowOnly(std::initializer_list<QStringView> keys)
    {
        for (auto it = m_object.begin(); it != m_object.end(); ++it) {
            if (std::find(keys.begin(), keys.end(), it.key()) == keys.end())
                fail(it.key(), QStringLiteral("unknown field"));
        }
    }

    // Undefined means the key is absent. A JSON null is present, so it passes here and fails the
    // type check of the calling reader.
    QJsonValue value(const QString &key)
    {
        const QJsonValue found = m_object.value(key);
        if (found.isUndefined())
            fail(key, QStringLiteral("missing"));
        return found;
    }

    // Gives 0 after any fault, even one from an earlier field, and 0 may lie outside the range
    // asked for. The result counts only while failed() is false.
    int integer(const QString &key, qint64 lowest, qint64 highest)
    {
        const QJsonValue found = value(key);
        if (failed())
            return 0;
        // Text or null becomes NaN and is refused as not a number. 12.5 is refused because its
        // floor is 12, while 12.0 passes as 12.
        const double number = found.toDouble(std::nan(""));
        if (!found.isDouble() || number != std::floor(number)) {
            fail(key, QStringLiteral("expected a whole number"));
            return 0;
        }
        // Compared before the cast, because converting a double that an int cannot hold is
        // undefined behaviour.
        if (number < static_cast<double>(lowest) || number > static_cast<double>(highest)) {
            fail(key, u"outside " + QString::number(lowest) + u".." + QString::number(highest));
            return 0;
        }
        return static_cast<int>(number);
    }

    // A missing or mistyped value gives an empty text, so callers tell it from a real empty text
    // by failed().
    QString text(const QString &key)
    {
        const QJsonValue found = value(key);
        if (!failed() && !found.isString())
            fail(key, QStringLiteral("expected a text"));
        return found.toString();
    }

    bool flag(const QString &key)
    {
        const QJsonValue found = value(key);
        if (!failed() && !found.isBool())
            fail(key, QStringLiteral("expected true or false"));
        return found.toBool();
    }

    QJsonObject object(const QString &key)
    {
        const QJsonValue found = value(key);
        if (!failed() && !found.isObject())
            fail(key, QStringLiteral("expected an object"));
        return found.toObject();
    }

    // A list over the limit is still returned whole; the loops in parse do not walk it because
    // they test failed() first.
    QJsonArray array(const QString &key, int most)
    {
        const QJsonValue found = value(key);
        if (!failed() && !found.isArray())
            fail(key, QStringLiteral("expected a list"));
        const QJsonArray list = found.toArray();
        if (!failed() && list.size() > most)
            fail(key, u"more than " + QString::number(most) + u" entries");
        return list;
    }

    QColor color(const QString &key)
    {
        const QString name = text(key);
        const QColor parsed = QColor::fromString(name);
        // The length and "#" are tested besides the parse because QColor also takes names such as
        // "red" and other hex lengths such as "#F00".
        if (!failed() && (name.size() != 7 || !name.startsWith(u'#') || !parsed.isValid()))
            fail(key, QStringLiteral("expected a colour as \"#RRGGBB\""));
        return parsed;
    }

    std::optional<TicketTemplate> content(const QString &key)
    {
        const QString source = text(key);
        if (failed())
            return std::nullopt;
        QString problem;
        // The template's own complaint is passed on with this key's place in front of it.
        std::optional<TicketTemplate> parsed = TicketTemplate::parse(source, &problem);
        if (!parsed)
            fail(key, problem);
        return parsed;
    }

    // Maps a word to its value by exact, case-sensitive comparison. An unknown word fails with the
    // list of allowed ones and gives the first entry as fallback, so the table must not be empty.
    template <typename Choice, size_t N>
    Choice choice(const QString &key, const std::array<std::pair<QStringView, Choice>, N> &names)
    {
        const QString name = text(key);
        for (const auto &[known, chosen] : names) {
            if (name == known)
                return chosen;
        }
        QString list;
        for (const auto &entry : names)
            list += (list.isEmpty() ? u"" : u", ") + entry.first.toString();
        fail(key, u"expected one of " + list);
        return names.front().second;
    }

private:
    QJsonObject m_object;
    QString m_place;
    QString *m_error;
};

constexpr int Side = TicketPlugin::MaxSide;

// Positions may be 0 but sizes start at 1, so a box read without a fault is never empty. The order
// in which the arguments are evaluated is unspecified, so with two bad fields either may be the
// one reported.
QRect box(Fields &fields)
{
    return QRect(fields.integer(QStringLiteral("x"), 0, Side), fields.integer(QStringLiteral("y"), 0, Side),
                 fields.integer(QStringLiteral("width"), 1, Side),
                 fields.integer(QStringLiteral("height"), 1, Side));
}

// The type decides which other keys are allowed and required; every type needs a colour. After a
// fault the item is partly filled, and parse discards it along with the plug-in.
TicketItem readItem(const QJsonObject &object, const QString &place, QString *error)
{
    static const std::array<std::pair<QStringView, TicketItem::Kind>, 4> Kinds{{
        {u"rectangle", TicketItem::Kind::Rectangle}, {u"line", TicketItem::Kind::Line},
        {u"text", TicketItem::Kind::Text}, {u"barcode", TicketItem::Kind::Barcode},
    }};
    static const std::array<std::pair<QStringView, Qt::Alignment>, 3> Alignments{{
        {u"left", Qt::AlignLeft | Qt::AlignVCenter}, {u"center", Qt::AlignCenter},
        {u"right", Qt::AlignRight | Qt::AlignVCenter},
    }};
    // These are the same three names that system_faces.cpp has replacements for.
    static const std::array<std::pair<QStringView, QString>, 3> Faces{{
        {u"ＭＳ ゴシック", QStringLiteral("ＭＳ ゴシック")}, {u"ＭＳ Ｐゴシック", QStringLiteral("ＭＳ Ｐゴシック")},
        {u"ＭＳ 明朝", QStringLiteral("ＭＳ 明朝")},
    }};
    static const std::array<std::pair<QStringView, TicketItem::Symbology>, 3> Symbologies{{
        {u"codabar", TicketItem::Symbology::Codabar}, {u"code39", TicketItem::Symbology::Code39},
        {u"itf", TicketItem::Symbology::Interleaved2of5},
    }};
    Fields fields(object, place, error);
    TicketItem item;
    item.kind = fields.choice(QStringLiteral("type"), Kinds);
    // Without a known type there is no key list to check against, and going on would treat the
    // item as the fallback, a rectangle.
    if (fields.failed())
        return item;
    switch (item.kind) {
    case TicketItem::Kind::Rectangle:
        fields.allowOnly({u"type", u"x", u"y", u"width", u"height", u"color"});
        item.box = box(fields);
        break;
    case TicketItem::Kind::Line:
        fields.allowOnly({u"type", u"x1", u"y1", u"x2", u"y2", u"width", u"color"});
        item.line = QLine(fields.integer(QStringLiteral("x1"), 0, Side), fields.integer(QStringLiteral("y1"), 0, Side),
                          fields.integer(QStringLiteral("x2"), 0, Side), fields.integer(QStringLiteral("y2"), 0, Side));
        item.lineWidth = fields.integer(QStringLiteral("width"), 1, 100);
        break;
    case TicketItem::Kind::Text:
        fields.allowOnly({u"type", u"x", u"y", u"width", u"height", u"color", u"face", u"size", u"bold",
                          u"align", u"rotation", u"text"});
        item.box = box(fields);
        item.face = fields.choice(QStringLiteral("face"), Faces);
        item.pixelSize = fields.integer(QStringLiteral("size"), 1, 500);
        item.bold = fields.flag(QStringLiteral("bold"));
        item.alignment = fields.choice(QStringLiteral("align"), Alignments);
        item.rotation = fields.integer(QStringLiteral("rotation"), 0, 90);
        // The range alone would let 45 through. The test for an earlier fault is not needed for
        // the message, as fail keeps the first one.
        if (!fields.failed() && item.rotation != 0 && item.rotation != 90)
            fields.fail(QStringLiteral("rotation"), QStringLiteral("expected 0 or 90"));
        item.content = fields.content(QStringLiteral("text"));
        break;
    case TicketItem::Kind::Barcode:
        fields.allowOnly({u"type", u"x", u"y", u"width", u"height", u"color", u"symbology", u"data"});
        item.box = box(fields);
        item.symbology = fields.choice(QStringLiteral("symbology"), Symbologies);
        item.content = fields.content(QStringLiteral("data"));
        break;
    }
    item.color = fields.color(QStringLiteral("color"));
    return item;
}

} // namespace

std::optional<TicketPlugin> TicketPlugin::parse(const QByteArray &json, QString *error)
{
    // Text left from an earlier call would make each reader believe it had already failed.
    error->clear();
    if (json.size() > MaxFileBytes) {
        *error = QStringLiteral("larger than 1 MiB");
        return std::nullopt;
    }
    QJsonParseError syntax;
    const QJsonDocument document = QJsonDocument::fromJson(json, &syntax);
    if (syntax.error != QJsonParseError::NoError) {
        *error = u"not JSON: " + syntax.errorString() + u" at byte " + QString::number(syntax.offset);
        return std::nullopt;
    }
    if (!document.isObject()) {
        *error = QStringLiteral("not a JSON object");
        return std::nullopt;
    }
    TicketPlugin plugin;
    Fields top(document.object(), QString(), error);
    top.allowOnly({u"version", u"info", u"remarks", u"companies", u"ticket"});
    // Lowest and highest are the same number, so any other version is reported as outside the
    // range.
    if (top.integer(QStringLiteral("version"), FormatVersion, FormatVersion) != FormatVersion)
        return std::nullopt;

    const QJsonObject infoObject = top.object(QStringLiteral("info"));
    if (top.failed())
        return std::nullopt;
    Fields info(infoObject, QStringLiteral("info"), error);
    // Ties each JSON key to the member it fills, so one loop reads them and the same table later
    // finds unknown keys. Every key listed is required: a new entry makes files without it fail.
    static const std::array<std::pair<QStringView, qint32 PlgInfo::*>, 14> Values{{
        {u"PlgReserved", &PlgInfo::PlgReserved}, {u"PreviewWidth", &PlgInfo::PreviewWidth},
        {u"PreviewHeight", &PlgInfo::PreviewHeight}, {u"CanPrintDate", &PlgInfo::CanPrintDate},
        {u"CanPrintTime", &PlgInfo::CanPrintTime}, {u"CanPrintRoute", &PlgInfo::CanPrintRoute},
        {u"CanPrintStopName", &PlgInfo::CanPrintStopName}, {u"CanPrintBarcode", &PlgInfo::CanPrintBarcode},
        {u"BarcodeCount", &PlgInfo::BarcodeCount}, {u"MaxRouteNumber", &PlgInfo::MaxRouteNumber},
        {u"BarcodeRouteMethod", &PlgInfo::BarcodeRouteMethod}, {u"StopRangeFirst", &PlgInfo::StopRangeFirst},
        {u"StopRangeLast", &PlgInfo::StopRangeLast}, {u"CorpCount", &PlgInfo::CorpCount},
    }};
    for (const auto &[key, member] : Values) {
        // Only the preview size is held to 1..MaxSide; the other values may be any 32-bit integer.
        const bool isSize = member == &PlgInfo::PreviewWidth || member == &PlgInfo::PreviewHeight;
        plugin.info.*member = info.integer(key.toString(), isSize ? 1 : std::numeric_limits<qint32>::min(),
                                           isSize ? MaxSide : std::numeric_limits<qint32>::max());
    }
    if (info.failed())
        return std::nullopt;
    // Done by hand because allowOnly takes a braced list, not this table. It runs after the
    // reading, so a misspelt key is first reported as the right one missing; only a surplus key
    // gets this far. The fault lands in the shared string, where top.failed() sees it.
    for (auto it = infoObject.begin(); it != infoObject.end(); ++it) {
        if (std::none_of(Values.begin(), Values.end(), [&](const auto &entry) { return entry.first == it.key(); }))
            info.fail(it.key(), QStringLiteral("unknown field"));
    }

    plugin.remarks = top.text(QStringLiteral("remarks"));
    const QJsonArray companies = top.array(QStringLiteral("companies"), MaxCompanies);
    // The first entry that is not a text ends the loop through failed(). The empty text it still
    // appends goes away with the plug-in.
    for (qsizetype i = 0; i < companies.size() && !top.failed(); ++i) {
        if (!companies.at(i).isString())
            top.fail(u"companies[" + QString::number(i) + u']', QStringLiteral("expected a text"));
        plugin.companies << companies.at(i).toString();
    }

    const QJsonObject ticketObject = top.object(QStringLiteral("ticket"));
    if (top.failed())
        return std::nullopt;
    Fields ticket(ticketObject, QStringLiteral("ticket"), error);
    ticket.allowOnly({u"width", u"height", u"paper", u"items"});
    plugin.size = QSize(ticket.integer(QStringLiteral("width"), 1, MaxSide),
                        ticket.integer(QStringLiteral("height"), 1, MaxSide));
    plugin.paper = ticket.color(QStringLiteral("paper"));
    const QJsonArray items = ticket.array(QStringLiteral("items"), MaxItems);
    for (qsizetype i = 0; i < items.size() && !ticket.failed(); ++i) {
        const QString place = u"ticket.items[" + QString::number(i) + u']';
        // Writing the error directly overwrites nothing, since the loop body is entered only while
        // there is no fault.
        if (!items.at(i).isObject()) {
            *error = place + u": expected an object";
            break;
        }
        // The item is added even if its reading failed; its fault is in the string that the loop
        // condition tests, so no further item is read.
        plugin.items.push_back(readItem(items.at(i).toObject(), place, error));
    }
    // This one test covers the top level, the info block, the ticket and its items, as they all
    // report into the same string.
    if (!error->isEmpty())
        return std::nullopt;
    return plugin;
}

std::optional<TicketPlugin> TicketPlugin::readFile(const QString &path, QString *error)
{
    // Symbolic links are followed, so a link to an ordinary file is accepted.
    const QFileInfo file(path);
    // A FIFO or a device could block or never end; a plug-in is an ordinary file.
    if (!file.isFile()) {
        *error = file.exists() ? QStringLiteral("not a regular file") : QStringLiteral("no such file");
        return std::nullopt;
    }
    QFile reading(path);
    if (!reading.open(QIODevice::ReadOnly)) {
        *error = reading.errorString();
        return std::nullopt;
    }
    // One byte more than allowed tells a file that is too large, whatever its size said.
    const QByteArray bytes = reading.read(MaxFileBytes + 1);
    // At most one byte beyond the limit is ever held in memory, however long the file is.
    if (bytes.size() > MaxFileBytes) {
        *error = QStringLiteral("larger than 1 MiB");
        return std::nullopt;
    }
    return parse(bytes, error);
}
