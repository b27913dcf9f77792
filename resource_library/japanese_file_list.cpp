/*
 * Answers the display text for sizes, dates and a folder's type itself; every other role, column
 * or source model falls through to the identity proxy.
 */
#include "resource_library/japanese_file_list.h"

#include <QDateTime>
#include <QFileSystemModel>
#include <QLocale>

namespace {

// The columns of Qt's file model.
enum Column { SizeColumn = 1, TypeColumn = 2, ChangedColumn = 3 };

} // namespace

QVariant JapaneseFileList::data(const QModelIndex &index, int role) const
{
    const auto *files = qobject_cast<const QFileSystemModel *>(sourceModel());
    if (role != Qt::DisplayRole || !files)
        return QIdentityProxyModel::data(index, role);
    const QModelIndex file = mapToSource(index);
    // A default-constructed locale is the one last given to QLocale::setDefault, so sizes and
    // dates follow the interface rather than the system.
    const QLocale interface;
    switch (index.column()) {
    case SizeColumn:
        return files->isDir(file) ? QString() : interface.formattedDataSize(files->size(file));
    case TypeColumn:
        if (files->isDir(file))
            return QStringLiteral("フォルダー");
        break;
    case ChangedColumn:
        return interface.toString(files->lastModified(file), QLocale::ShortFormat);
    default:
        break;
    }
    return QIdentityProxyModel::data(index, role);
}
