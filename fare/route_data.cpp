#include "fare/route_data.h"

#include "fare/fare_file_format.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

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

FareLoadResult RouteData::loadFareFile(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists()) {
        if (!info.absoluteDir().exists())
            return failed(kPathNotFound);
        return {FareLoadOutcome::Missing, {}};
    }
    if (info.isDir())
        return failed(kPathFileAccess);

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return failed(file.error() == QFileDevice::PermissionsError ? kPermissionDenied
                                                                    : kPathFileAccess);
    const QByteArray countBytes = file.read(FareFile::CountSize);
    const std::optional<qint16> count = FareFile::readCount(countBytes);
    if (!count) {
        if (file.error() != QFileDevice::NoError)
            return failed(kDeviceIo);
        return failed(QStringLiteral("運賃データファイルが停留所の数より前で終わっています。"));
    }
    const int n = *count;
    // Never more than the table holds, so nothing steps past position 301.
    StopCount = static_cast<qint16>(std::min(n, FareTable::Size));
    if (n == 0)
        return {FareLoadOutcome::Empty, {}};
    if (n - 1 < SectionNumber)
        return {FareLoadOutcome::SectionTooLarge, {}};
    CurrentStop = static_cast<qint16>(SectionNumber - 1);

    const QByteArray body = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return failed(kDeviceIo);
    file.close();
    const FareFile::Records read = FareFile::readRecords(body, n);
    if (read.truncatedInStop > 0)
        return failed(QStringLiteral("運賃データファイルが %1 番目の停留所の途中で終わっています。")
                          .arg(read.truncatedInStop));

    m_fareTable.clear();
    for (int position = 1; position <= n; ++position) {
        const FareFile::Record &record = read.records[static_cast<size_t>(position - 1)];
        const bool stored = m_fareTable.setStopRecord(
            position, StopRecord{m_codec.decode(record.name), record.ticketNumber, record.fares});
        if (!stored)
            return failed(kIndexOutOfRange);
    }
    return {FareLoadOutcome::Loaded, {}};
}
