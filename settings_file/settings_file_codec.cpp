/*
 * Turns the settings records into one run of bytes and back. Writer and Reader each walk a
 * record's Fields table, and the member's type decides how a field is stored; encode and decode
 * must name the records in the same order, since the file holds no names or offsets. Neither stops
 * at the first trouble: each remembers it and runs to the end, and the codec then hands it to the
 * caller.
 */
#include "settings_file/settings_file_codec.h"

#include <QtEndian>

#include <type_traits>

namespace {

// Appends to one buffer. After the first problem further strings are skipped but numbers still go
// in, so the bytes mean something only while problem() is empty.
class Writer
{
public:
    Writer(const Cp932Codec &cp932, SettingsFileCodec::Unencodable unencodable)
        : m_cp932(cp932)
        , m_unencodable(unencodable)
    {
    }

    // The argument's type decides how many bytes are written, so a changed member type changes the
    // file.
    template <typename Integer>
    void integer(Integer value)
    {
        std::array<char, sizeof(Integer)> bytes{};
        qToLittleEndian(value, bytes.data());
        m_bytes.append(bytes.data(), static_cast<qsizetype>(bytes.size()));
    }

    void text(QStringView field, const QString &value)
    {
        if (!m_problem.isEmpty())
            return;
        QString substituted = value;
        Cp932Codec::Encoded encoded = m_cp932.encode(substituted);
        // Each pass replaces one failing character with "?" and encodes again, so the loop ends
        // once the whole string fits the code page.
        while (!encoded.ok()) {
            if (m_unencodable == SettingsFileCodec::Unencodable::Refuse) {
                m_problem = field + u": code page 932 has no " + encoded.failedCharDescription();
                return;
            }
            // A character outside the basic plane takes two UTF-16 units and both must go, or half
            // a pair would stay behind and fail again: "a", an emoji and "b" become "a?b", 3
            // bytes.
            const qsizetype width = QChar::requiresSurrogates(encoded.failedChar) ? 2 : 1;
            substituted.replace(encoded.failedAt, width, u'?');
            encoded = m_cp932.encode(substituted);
        }
        // Checked after substitution and in bytes, not characters. At 65536 the 16-bit count would
        // wrap to 0 and the reader would take the text as fields.
        if (encoded.bytes.size() > SettingsFileCodec::MaxStringBytes) {
            m_problem = field + QStringLiteral(": %1 bytes are more than a string holds (%2)")
                                    .arg(encoded.bytes.size())
                                    .arg(SettingsFileCodec::MaxStringBytes);
            return;
        }
        // The count comes first, low byte first: "ab" is written as 02 00 61 62.
        integer(static_cast<quint16>(encoded.bytes.size()));
        m_bytes.append(encoded.bytes);
    }

    template <typename Record>
    void record(const Record &value)
    {
        for (const RecordField<Record> &field : Record::Fields) {
            // The variant holds one of three member pointer types; the visit picks the matching
            // branch at compile time, with QString going to text and both integer widths to
            // integer.
            std::visit(
                [&](auto member) {
                    const auto &stored = value.*member;
                    if constexpr (std::is_same_v<std::decay_t<decltype(stored)>, QString>)
                        text(field.name, stored);
                    else
                        integer(stored);
                },
                field.member);
        }
    }

    QByteArray bytes() const { return m_bytes; }
    const QString &problem() const { return m_problem; }

    void raw(const QByteArray &bytes) { m_bytes.append(bytes); }

private:
    const Cp932Codec &m_cp932;
    SettingsFileCodec::Unencodable m_unencodable;
    QByteArray m_bytes;
    QString m_problem;
};

// Reads on while bytes last; past the end everything is zero or empty and the first field
// that ran out is remembered.
class Reader
{
public:
    Reader(const Cp932Codec &cp932, QByteArrayView bytes)
        : m_cp932(cp932)
        , m_bytes(bytes)
    {
    }

    template <typename Integer>
    Integer integer(QStringView field)
    {
        if (!take(field, sizeof(Integer)))
            return 0;
        const Integer value = qFromLittleEndian<Integer>(m_bytes.data() + m_position);
        m_position += static_cast<qsizetype>(sizeof(Integer));
        return value;
    }

    QString text(QStringView field)
    {
        // If the count itself is missing it reads as 0, and take then fails because the shortage
        // is already noted. A count of 10 with 4 bytes left gives an empty string, not the 4
        // bytes.
        const quint16 count = integer<quint16>(field);
        if (!take(field, count))
            return {};
        const QByteArrayView stored = m_bytes.sliced(m_position, count);
        m_position += count;
        // Strict decoding is tried first so that bad bytes can be noted; the lenient decoding
        // below still delivers a text.
        if (std::optional<QString> strict = m_cp932.decodeStrict(stored)) {
            if (m_recoded.field.isEmpty())
                noteRecoded(field, stored, *strict);
            return *strict;
        }
        if (m_undecodableAt.isEmpty())
            m_undecodableAt = field.toString();
        return m_cp932.decode(stored);
    }

    template <typename Record>
    void record(QStringView item, Record &value)
    {
        for (const RecordField<Record> &field : Record::Fields) {
            // The record's name is put in front, giving for example "FolderInfo.FareFolder", so a
            // noted position is unique in the file.
            const QString where = item + u'.' + field.name;
            std::visit(
                [&](auto member) {
                    auto &stored = value.*member;
                    using Stored = std::decay_t<decltype(stored)>;
                    if constexpr (std::is_same_v<Stored, QString>)
                        stored = text(where);
                    else
                        stored = integer<Stored>(where);
                },
                field.member);
        }
    }

    QByteArray raw(QStringView field, qsizetype count)
    {
        // Zeros stand in for the whole block when it is cut short; a partial block is not used.
        QByteArray block(count, '\0');
        if (take(field, count)) {
            block = m_bytes.sliced(m_position, count).toByteArray();
            m_position += count;
        }
        return block;
    }

    const QString &shortAt() const { return m_shortAt; }
    const QString &undecodableAt() const { return m_undecodableAt; }
    const SettingsFileCodec::Recoded &recoded() const { return m_recoded; }
    qsizetype remaining() const { return m_bytes.size() - m_position; }

private:
    // Every character of the code page is one unit of text, from two bytes after a lead byte
    // and from one otherwise.
    void noteRecoded(QStringView field, QByteArrayView stored, const QString &text)
    {
        // Most strings write back unchanged and end here. The walk below only finds which
        // character differs.
        if (m_cp932.encode(text).bytes == stored)
            return;
        // Counts bytes while the loop counts characters: for a one-byte character followed by a
        // two-byte one it goes 0, 1, 3.
        qsizetype at = 0;
        for (const QChar character : text) {
            const auto first = static_cast<unsigned char>(stored[at]);
            const qsizetype width = Cp932Codec::isLeadByte(first) ? 2 : 1;
            const QByteArrayView read = stored.sliced(at, width);
            const QByteArray written = m_cp932.encode(QStringView(&character, 1)).bytes;
            if (written != read) {
                m_recoded = {field.toString(), character, read.toByteArray(), written};
                return;
            }
            at += width;
        }
    }

    // Only checks that count bytes are there; the caller moves m_position after reading.
    bool take(QStringView field, qsizetype count)
    {
        // One shortage ends the reading for good. With 3 bytes left, a 4-byte number fails, and a
        // 2-byte one after it must not pick up those bytes as its own.
        if (!m_shortAt.isEmpty())
            return false;
        if (m_bytes.size() - m_position < count) {
            m_shortAt = field.toString();
            return false;
        }
        return true;
    }

    const Cp932Codec &m_cp932;
    QByteArrayView m_bytes;
    qsizetype m_position = 0;
    QString m_shortAt;
    QString m_undecodableAt;
    SettingsFileCodec::Recoded m_recoded;
};

} // namespace

SettingsFileCodec::Encoded SettingsFileCodec::encode(const SettingsRecords &records,
                                                     Unencodable unencodable) const
{
    Writer writer(m_cp932, unencodable);
    writer.record(records.folderInfo);
    writer.record(records.panelInfo);
    writer.record(records.digitInfo);
    writer.record(records.chimeiInfo);
    writer.record(records.soundInfo);
    writer.record(records.seirikenInfo);
    writer.record(records.ctrlDataInfo);
    writer.record(records.formInfo);
    // Cut or padded with zeros to the fixed size, since the block has no count and a wrong length
    // would shift the items after it.
    QByteArray colors = records.customColors.left(SettingsRecords::CustomColorsSize);
    colors.append(SettingsRecords::CustomColorsSize - colors.size(), '\0');
    writer.raw(colors);
    writer.integer(records.digitCellCount);
    for (const DigitCellSetting &cell : records.digitCellSettings)
        writer.record(cell);
    // With a problem no bytes are returned, so a partial file cannot be written by mistake.
    if (!writer.problem().isEmpty())
        return {{}, writer.problem()};
    return {writer.bytes(), {}};
}

SettingsFileCodec::Decoded SettingsFileCodec::decode(QByteArrayView bytes) const
{
    Decoded decoded;
    SettingsRecords &records = decoded.records;
    Reader reader(m_cp932, bytes);
    reader.record(u"FolderInfo", records.folderInfo);
    reader.record(u"PanelInfo", records.panelInfo);
    reader.record(u"DigitInfo", records.digitInfo);
    reader.record(u"ChimeiInfo", records.chimeiInfo);
    reader.record(u"SoundInfo", records.soundInfo);
    reader.record(u"SeirikenInfo", records.seirikenInfo);
    reader.record(u"CtrlDataInfo", records.ctrlDataInfo);
    reader.record(u"FormInfo", records.formInfo);
    records.customColors = reader.raw(u"CustomColors", SettingsRecords::CustomColorsSize);
    records.digitCellCount = reader.integer<qint16>(u"DigitCellCount");
    // The loop runs over the fixed number of cells, whatever count was just read.
    for (int cell = 0; cell < SettingsRecords::DigitCells; ++cell) {
        reader.record(QStringLiteral("DigitCellSettings[%1]").arg(cell),
                      records.digitCellSettings.at(static_cast<size_t>(cell)));
    }
    decoded.shortAt = reader.shortAt();
    decoded.undecodableAt = reader.undecodableAt();
    decoded.recoded = reader.recoded();
    // After a shortage the position stays before the unread tail, so what remains is a cut field
    // and not extra bytes.
    decoded.extraBytes = reader.shortAt().isEmpty() ? reader.remaining() : 0;
    return decoded;
}
