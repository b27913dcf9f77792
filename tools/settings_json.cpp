/*
 * Writes the settings records as JSON text and reads such text back, strictly. Both directions
 * walk Record::Fields, so a field in that table is printed by recordObject and required by Reader
 * with no further code here. Reading first checks the text as a whole: its syntax, doubled keys
 * and the exact set of items. Then one Reader fills the records, while fromJson checks the colours
 * and the number of cells itself. The first problem ends the reading, so the records are complete
 * only when the error is empty.
 */
#include "tools/settings_json.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <type_traits>

using namespace Qt::Literals::StringLiterals;

namespace SettingsJson {

namespace {

// Leaves the escaping to Qt: the text is written as an array of one element, and the bracket at
// each end is cut off. The quotation marks stay.
QByteArray quoted(const QString &text)
{
    const QByteArray array = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    return array.mid(1, array.size() - 2);
}

// Built as text because a QJsonObject sorts its keys, which would lose the order of
// Record::Fields.
template <typename Record>
QByteArray recordObject(const Record &record)
{
    QByteArray object = "{";
    bool first = true;
    for (const RecordField<Record> &field : Record::Fields) {
        object += first ? "" : ", ";
        first = false;
        object += quoted(field.name.toString()) + ": ";
        // The lambda is compiled once for each member type the field can hold, so the choice
        // between text and number must be made with if constexpr: QByteArray::number does not take
        // a QString.
        std::visit(
            [&](auto member) {
                const auto &value = record.*member;
                if constexpr (std::is_same_v<std::decay_t<decltype(value)>, QString>)
                    object += quoted(value);
                else
                    object += QByteArray::number(value);
            },
            field.member);
    }
    return object + "}";
}

// Reads the fields of one record from its object, every key required and no other allowed.
class Reader
{
public:
    // The argument where is the path of the record, and error messages put the field's name after
    // it. On failure the fields read so far keep their new values, so the record must not be used.
    template <typename Record>
    bool record(const QJsonValue &value, const QString &where, Record &record)
    {
        if (!value.isObject())
            return fail(QCoreApplication::translate("SettingsJson", "%1 must be an object").arg(where));
        const QJsonObject object = value.toObject();
        QSet<QString> known;
        for (const RecordField<Record> &field : Record::Fields) {
            const QString name = field.name.toString();
            known.insert(name);
            const QString at = where + u'.' + name;
            // Tested apart from the type, since value() gives an undefined value for an absent
            // key, and the message would then complain of a wrong type.
            if (!object.contains(name))
                return fail(QCoreApplication::translate("SettingsJson", "%1 is missing").arg(at));
            const QJsonValue stored = object.value(name);
            // A return inside the lambda leaves only the lambda, so the outcome is carried out in
            // ok.
            bool ok = true;
            std::visit(
                [&](auto member) {
                    auto &target = record.*member;
                    using Target = std::decay_t<decltype(target)>;
                    if constexpr (std::is_same_v<Target, QString>) {
                        // A NUL too, as \u0000: the file's strings are counted, and keep what they hold.
                        if (!stored.isString())
                            ok = fail(QCoreApplication::translate("SettingsJson", "%1 must be a string").arg(at));
                        else
                            target = stored.toString();
                    } else {
                        ok = integer(stored, at, target);
                    }
                },
                field.member);
            if (!ok)
                return false;
        }
        // All the record's own keys are present by now, so a key outside known is a foreign one.
        for (auto key = object.begin(); key != object.end(); ++key) {
            if (!known.contains(key.key()))
                return fail(QCoreApplication::translate("SettingsJson", "%1 is no field of %2").arg(where + u'.' + key.key(), where));
        }
        return true;
    }

    // JSON numbers arrive as doubles, which hold integers of up to 32 bits exactly. For a qint16
    // target 32767 passes, 32768 and 1.5 fail, and 1.0 passes as a whole number. The target is
    // unchanged on failure.
    template <typename Integer>
    bool integer(const QJsonValue &value, const QString &at, Integer &target)
    {
        constexpr double lowest = std::numeric_limits<Integer>::min();
        constexpr double highest = std::numeric_limits<Integer>::max();
        const double number = value.toDouble();
        if (!value.isDouble() || std::trunc(number) != number || number < lowest || number > highest)
            return fail(at + QStringLiteral(" must be a whole number from %1 to %2")
                                 .arg(static_cast<qint64>(lowest))
                                 .arg(static_cast<qint64>(highest)));
        // The range test has to come first: converting a double that does not fit the integer type
        // is undefined.
        target = static_cast<Integer>(number);
        return true;
    }

    // Keeps the first problem and drops later ones. It returns false so that a caller can report
    // and leave in one statement.
    bool fail(const QString &problem)
    {
        if (error.isEmpty())
            error = problem;
        return false;
    }

    QString error;
};

// QJsonDocument keeps one of two equal keys without a word, so the text itself is walked for
// them: the first key an object holds twice, with its place, or nothing. The text is JSON.
class DuplicateKeys
{
public:
    explicit DuplicateKeys(const QByteArray &json)
        : m_json(json)
    {
    }

    // Good for one call per object, as the position is not set back to the start.
    std::optional<QString> find()
    {
        value(QString());
        return m_found;
    }

private:
    // Starts at or before a value and leaves m_at just past it. Objects and arrays come back here
    // for what they hold; once a doubled key is found, nothing more is walked.
    void value(const QString &place)
    {
        skipSpace();
        if (m_found || m_at >= m_json.size())
            return;
        // A number, true, false or null has no mark of its own and ends at the next comma, closing
        // bracket or space: from 12,5 the 12 is skipped and the comma is left for the caller.
        const char c = peek();
        if (c == '{')
            object(place);
        else if (c == '[')
            array(place);
        else if (c == '"')
            string();
        else
            while (m_at < m_json.size() && !QByteArrayView(",]} \t\r\n").contains(peek()))
                ++m_at;
    }

    void object(const QString &place)
    {
        ++m_at;
        QSet<QString> keys;
        // Each object has its own set of keys, so the same key in two objects is no double. A find
        // further down ends this loop too.
        while (!m_found) {
            skipSpace();
            if (peek() == '}' || m_at >= m_json.size())
                break;
            const QString key = string();
            // A key at the top stands alone and deeper ones follow a dot, so the key b inside a is
            // reported as a.b.
            const QString at = place.isEmpty() ? key : place + u'.' + key;
            if (keys.contains(key)) {
                m_found = at;
                return;
            }
            keys.insert(key);
            skipSpace();
            ++m_at;  // the colon
            value(at);
            skipSpace();
            if (peek() == ',')
                ++m_at;
        }
        ++m_at;
    }

    void array(const QString &place)
    {
        ++m_at;
        for (int index = 0; !m_found; ++index) {
            skipSpace();
            if (peek() == ']' || m_at >= m_json.size())
                break;
            value(place + u'[' + QString::number(index) + u']');
            skipSpace();
            if (peek() == ',')
                ++m_at;
        }
        ++m_at;
    }

    // The string that starts here, its escapes read as JSON reads them.
    QString string()
    {
        // The opening quotation mark is included in the slice, and the closing one is stepped over
        // after the loop. For "ab" at 5, start is 5, m_at ends at 9 and the slice has 4 bytes.
        const qsizetype start = m_at++;
        while (m_at < m_json.size() && peek() != '"')
            m_at += peek() == '\\' ? 2 : 1;
        ++m_at;
        // Wrapped in brackets because QJsonDocument reads an array or an object at the top, not a
        // bare string.
        const QByteArray quoted = '[' + m_json.mid(start, m_at - start) + ']';
        return QJsonDocument::fromJson(quoted).array().at(0).toString();
    }

    // Past the end it gives a NUL, which matches none of the marks compared with it, so callers
    // may look without testing the position.
    char peek() const { return m_at < m_json.size() ? m_json.at(m_at) : '\0'; }

    void skipSpace()
    {
        while (m_at < m_json.size() && QByteArrayView(" \t\r\n").contains(peek()))
            ++m_at;
    }

    // Held by reference: the bytes must outlive this object.
    const QByteArray &m_json;
    qsizetype m_at = 0;
    std::optional<QString> m_found;
};

} // namespace

// The order of the calls is the order of the items in the output. The names must agree with the
// list in fromJson, which accepts no others.
QByteArray toJson(const SettingsRecords &records)
{
    QByteArray json = "{\n";
    const auto item = [&json](const char *name, const QByteArray &value, bool last = false) {
        json += "  \"" + QByteArray(name) + "\": " + value + (last ? "\n" : ",\n");
    };
    item("FolderInfo", recordObject(records.folderInfo));
    item("PanelInfo", recordObject(records.panelInfo));
    item("DigitInfo", recordObject(records.digitInfo));
    item("ChimeiInfo", recordObject(records.chimeiInfo));
    item("SoundInfo", recordObject(records.soundInfo));
    item("SeirikenInfo", recordObject(records.seirikenInfo));
    item("CtrlDataInfo", recordObject(records.ctrlDataInfo));
    item("FormInfo", recordObject(records.formInfo));
    // Two digits a byte, in lower case: 68 bytes give the 136 digits.
    item("CustomColors", '"' + records.customColors.toHex() + '"');
    // A stored value of its own, not the length of the array that follows.
    item("DigitCellCount", QByteArray::number(records.digitCellCount));
    QByteArray cells = "[\n";
    for (size_t cell = 0; cell < records.digitCellSettings.size(); ++cell) {
        // JSON allows no comma after the last element, so of 60 cells number 59 gets the line
        // break alone.
        cells += "    " + recordObject(records.digitCellSettings.at(cell))
            + (cell + 1 < records.digitCellSettings.size() ? ",\n" : "\n");
    }
    item("DigitCellSettings", cells + "  ]", true);
    return json + "}\n";
}

// The order of the checks matters: DuplicateKeys relies on text that has parsed, and the object no
// longer shows a doubled key, so the search runs on the bytes in between.
Parsed fromJson(const QByteArray &json)
{
    Parsed parsed;
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(json, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        parsed.error = QCoreApplication::translate("SettingsJson", "not JSON: %1 at byte %2").arg(parseError.errorString()).arg(parseError.offset);
        return parsed;
    }
    if (!document.isObject()) {
        parsed.error = QCoreApplication::translate("SettingsJson", "the settings must be one JSON object");
        return parsed;
    }
    if (const std::optional<QString> twice = DuplicateKeys(json).find()) {
        parsed.error = QCoreApplication::translate("SettingsJson", "%1 is given twice").arg(*twice);
        return parsed;
    }
    const QJsonObject object = document.object();
    const QStringList items{u"FolderInfo"_s, u"PanelInfo"_s, u"DigitInfo"_s, u"ChimeiInfo"_s,
                            u"SoundInfo"_s, u"SeirikenInfo"_s, u"CtrlDataInfo"_s, u"FormInfo"_s,
                            u"CustomColors"_s, u"DigitCellCount"_s, u"DigitCellSettings"_s};
    // This loop finds items that are absent and the next one items that do not belong; together
    // they demand exactly this list.
    for (const QString &item : items) {
        if (!object.contains(item)) {
            parsed.error = QCoreApplication::translate("SettingsJson", "%1 is missing").arg(item);
            return parsed;
        }
    }
    for (auto key = object.begin(); key != object.end(); ++key) {
        if (!items.contains(key.key())) {
            parsed.error = QCoreApplication::translate("SettingsJson", "%1 is no item of the settings file").arg(key.key());
            return parsed;
        }
    }

    SettingsRecords &records = parsed.records;
    Reader reader;
    // The chain stops at the first record that fails, so the error is about the earliest bad item
    // in this order.
    const bool recordsRead = reader.record(object.value(u"FolderInfo"), u"FolderInfo"_s, records.folderInfo)
        && reader.record(object.value(u"PanelInfo"), u"PanelInfo"_s, records.panelInfo)
        && reader.record(object.value(u"DigitInfo"), u"DigitInfo"_s, records.digitInfo)
        && reader.record(object.value(u"ChimeiInfo"), u"ChimeiInfo"_s, records.chimeiInfo)
        && reader.record(object.value(u"SoundInfo"), u"SoundInfo"_s, records.soundInfo)
        && reader.record(object.value(u"SeirikenInfo"), u"SeirikenInfo"_s, records.seirikenInfo)
        && reader.record(object.value(u"CtrlDataInfo"), u"CtrlDataInfo"_s, records.ctrlDataInfo)
        && reader.record(object.value(u"FormInfo"), u"FormInfo"_s, records.formInfo)
        && reader.integer(object.value(u"DigitCellCount"), u"DigitCellCount"_s, records.digitCellCount);
    if (!recordsRead) {
        parsed.error = reader.error;
        return parsed;
    }

    const QJsonValue colors = object.value(u"CustomColors");
    const QString hex = colors.toString();
    // True for an empty text as well, which is also what toString gives for a value that is no
    // string; the type and length tests below turn those away.
    const bool hexDigits = std::all_of(hex.begin(), hex.end(), [](QChar c) {
        return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
    });
    // The digits must be checked here because fromHex skips characters that are not hexadecimal
    // instead of failing, which would give fewer bytes.
    if (!colors.isString() || hex.size() != 2 * SettingsRecords::CustomColorsSize || !hexDigits) {
        parsed.error = QStringLiteral("CustomColors must be a string of %1 hexadecimal digits")
                           .arg(2 * SettingsRecords::CustomColorsSize);
        return parsed;
    }
    records.customColors = QByteArray::fromHex(hex.toLatin1());

    const QJsonValue cells = object.value(u"DigitCellSettings");
    // The exact length is required before the loop, so each cell of the records is filled and at()
    // stays within the array.
    if (!cells.isArray() || cells.toArray().size() != SettingsRecords::DigitCells) {
        parsed.error = QStringLiteral("DigitCellSettings must be an array of %1 objects")
                           .arg(SettingsRecords::DigitCells);
        return parsed;
    }
    const QJsonArray cellArray = cells.toArray();
    for (int cell = 0; cell < SettingsRecords::DigitCells; ++cell) {
        // The index is part of the path, so an error in the eighth cell starts with
        // DigitCellSettings[7].
        if (!reader.record(cellArray.at(cell), QStringLiteral("DigitCellSettings[%1]").arg(cell),
                           records.digitCellSettings.at(static_cast<size_t>(cell)))) {
            parsed.error = reader.error;
            return parsed;
        }
    }
    return parsed;
}

} // namespace SettingsJson
