#pragma once

#include <QFutureWatcher>
#include <QObject>
#include <QString>

#include <memory>

struct LoadedFeed;

// Reads a feed whole on the thread pool, with its progress in thousandths of the bytes of the
// files read; a cancel ends the reading at its next piece and nothing more is told, not even
// what the reading told just before.
class GtfsFeedLoader : public QObject
{
    Q_OBJECT

public:
    explicit GtfsFeedLoader(QObject *parent = nullptr);

    // A loading started before is cancelled.
    void start(const QString &path);
    void cancel();

Q_SIGNALS:
    void progressed(int permille);
    void loaded(std::shared_ptr<const LoadedFeed> feed);
    void failed(const QString &error);

private:
    // The feed, or why there is none.
    struct Outcome
    {
        std::shared_ptr<const LoadedFeed> feed;
        QString error;
    };

    QFutureWatcher<Outcome> m_reading;
};
