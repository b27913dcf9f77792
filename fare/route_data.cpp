#include "fare/route_data.h"

#include "fare/fare_file_format.h"
#include "platform/regular_file_reader.h"

#include <algorithm>
#include <optional>

namespace {

// The texts the platform gives for these failures.
const QString kIndexOutOfRange = QStringLiteral("インデックスが有効範囲にありません。");
const QString kPathNotFound = QStringLiteral("パスが見つかりません。");
const QString kPathFileAccess = QStringLiteral("パス名が無効です。");
const QString kPermissionDenied = QStringLiteral("書き込みできません。");
const QString kDeviceIo = QStringLiteral("デバイス I/O エラーです。");

FareLoadResult failed(const QString &description)
{
    return {FareLoadOutcome::Failed, description};
}

// What the file's state makes of the load, nothing while it can go on.
std::optional<FareLoadResult> refusalOf(RegularFileReader::Problem problem)
{
    switch (problem) {
    case RegularFileReader::Problem::None:
        return std::nullopt;
    case RegularFileReader::Problem::Missing:
        return FareLoadResult{FareLoadOutcome::Missing, {}};
    case RegularFileReader::Problem::FolderMissing:
        return failed(kPathNotFound);
    case RegularFileReader::Problem::NoAccess:
        return failed(kPermissionDenied);
    case RegularFileReader::Problem::NotRegular:
        return failed(kPathFileAccess);
    case RegularFileReader::Problem::Failed:
        break;
    }
    return failed(kDeviceIo);
}

} // namespace

QString RouteData::routeFileName() const
{
    return routeFileNameOf(RouteNumber);
}

QString RouteData::routeFileNameOf(const QString &routeNumber)
{
    qsizetype digits = 0;
    while (digits < routeNumber.size() && routeNumber.at(digits).isDigit()
           && routeNumber.at(digits).unicode() < 0x80)
        ++digits;
    qsizetype first = 0;
    while (first < digits && routeNumber.at(first) == u'0')
        ++first;
    if (first == digits)
        return QStringLiteral("0");
    return routeNumber.mid(first, digits - first);
}

QStringList RouteData::stopNames() const
{
    QStringList names;
    for (int position = 1; position <= std::min<int>(StopCount, FareTable::Size); ++position)
        names.append(m_fareTable.at(position).StopName);
    return names;
}

FareLoadResult RouteData::loadFareFile(const QString &path)
{
    RegularFileReader file(path);
    if (const std::optional<FareLoadResult> result = refusalOf(file.problem()))
        return *result;

    const QByteArray countBytes = file.read(FareFile::CountSize);
    if (const std::optional<FareLoadResult> result = refusalOf(file.problem()))
        return *result;
    const std::optional<qint16> count = FareFile::readCount(countBytes);
    if (!count)
        return failed(QStringLiteral("運賃データファイルが停留所の数より前で終わっています。"));
    const int n = *count;
    // Never more than the table holds, so nothing steps past position 301.
    StopCount = static_cast<qint16>(std::min(n, FareTable::Size));
    if (n == 0)
        return {FareLoadOutcome::Empty, {}};
    if (n - 1 < SectionNumber)
        return {FareLoadOutcome::SectionTooLarge, {}};
    CurrentStop = static_cast<qint16>(SectionNumber - 1);

    // No more is read than the table holds: a record past its end could only fail.
    const int readable = std::min(n, FareTable::Size);
    const QByteArray body = file.read(readable * FareFile::MaxRecordSize);
    if (const std::optional<FareLoadResult> result = refusalOf(file.problem()))
        return *result;
    file.close();
    // Every record is checked to be whole before the table is touched.
    const FareFile::Walk walk =
        FareFile::walkRecords(body, readable, [](int, const FareFile::RecordView &) {});
    if (walk.truncatedInStop > 0)
        return failed(QStringLiteral("運賃データファイルが %1 番目の停留所の途中で終わっています。")
                          .arg(walk.truncatedInStop));

    // Every stop read is written whole, so only the positions after them need clearing.
    FareFile::walkRecords(body, readable, [this](int position, const FareFile::RecordView &view) {
        m_fareTable.setStop(position, m_codec.decode(view.name), view.ticketNumber,
                            [&view](auto &fares) { view.copyFaresInto(fares); });
    });
    m_fareTable.clearFrom(readable + 1);
    // Nothing was read past the table's end: the first stop there fails where it ends.
    if (n > FareTable::Size)
        return failed(kIndexOutOfRange);
    return {FareLoadOutcome::Loaded, {}};
}
