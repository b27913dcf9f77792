/*
 * Rejects empty and wildcard paths by their text before asking the file system.
 */
#include "main_window/file_exists.h"

#include <QFileInfo>

bool fileExists(const QString &path)
{
    if (path.isEmpty() || path.contains(u'*') || path.contains(u'?'))
        return false;
    const QFileInfo info(path);
    return info.isFile() && !info.isHidden();
}
