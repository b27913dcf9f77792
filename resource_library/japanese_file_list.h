#pragma once

#include <QIdentityProxyModel>

// The list of a file picker as the Japanese interface shows it. Qt's file model names every
// folder "Folder" whatever the language, and writes sizes and dates in the system's locale
// rather than in the interface's.
class JapaneseFileList : public QIdentityProxyModel
{
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex &index, int role) const override;
};
