/*
 * Finds a file path for the chime, since the sound player opens files by name: the fare folder's
 * own file first, else a copy of the built-in resource in the runtime folder.
 */
#include "sound/stop_request_chime.h"

#include "fare/route_set.h"
#include "platform/file_replacement.h"

#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace StopRequestChime {

namespace {

// Written once a run, and again when someone removed or changed it.
QString builtInPath()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        return {};
    const QString target = folder + u"/unario-" + QString::fromUtf16(FileName);
    const QByteArray wave = builtInWave();
    // The size is compared first, so a copy of another length is rejected without being read;
    // equal length still needs equal bytes.
    if (QFile file(target); file.open(QIODevice::ReadOnly) && file.size() == wave.size() && file.readAll() == wave)
        return target;
    if (const QString problem = replaceFile(target, wave); !problem.isEmpty()) {
        qWarning("no stop request chime: %s", qUtf8Printable(problem));
        return {};
    }
    return target;
}

} // namespace

QString path(const QString &fareFolder)
{
    const QString own = RouteSet::folderWithSeparator(fareFolder) + QString::fromUtf16(FileName);
    // Only its presence is checked, so an own file that does not decode still keeps the built-in
    // chime from playing.
    if (QFileInfo(own).isFile())
        return own;
    return builtInPath();
}

QByteArray builtInWave()
{
    QFile resource(QStringLiteral(":/sound/stop_request.wav"));
    return resource.open(QIODevice::ReadOnly) ? resource.readAll() : QByteArray();
}

} // namespace StopRequestChime
