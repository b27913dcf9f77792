#pragma once

#include "gtfs_window/background_task.h"

#include <QObject>
#include <QString>

#include <memory>

struct LoadedFeed;

// Reads a feed whole on the thread pool, with its progress in thousandths of the bytes of the
// files read; a cancel ends the reading at its next piece and nothing more is told.
class GtfsFeedLoader : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // A loading started before is cancelled.
    void start(const QString &path);
    void cancel() { m_task.stop(); }

Q_SIGNALS:
    void progressed(int permille);
    void loaded(std::shared_ptr<const LoadedFeed> feed);
    void failed(const QString &error);

private:
    BackgroundTask m_task;
};
