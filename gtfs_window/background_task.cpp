#include "gtfs_window/background_task.h"

#include <QThreadPool>

#include <atomic>
#include <mutex>

// What the task and its work share; the work may outlive the task.
struct BackgroundTask::Shared
{
    std::mutex mutex;
    BackgroundTask *receiver = nullptr; // null once stopped
    std::atomic<bool> stopped = false;
};

BackgroundTask::~BackgroundTask()
{
    stop();
}

void BackgroundTask::start(Work work)
{
    stop();
    auto shared = std::make_shared<Shared>();
    shared->receiver = this;
    m_shared = shared;
    QThreadPool::globalInstance()->start([shared, work = std::move(work)] {
        const Deliver deliver = [shared](std::function<void()> onTaskThread) {
            const std::lock_guard lock(shared->mutex);
            if (!shared->receiver)
                return;
            // Checked again on arrival: the task may have been stopped since.
            QMetaObject::invokeMethod(
                shared->receiver,
                [shared, onTaskThread = std::move(onTaskThread)] {
                    if (!shared->stopped)
                        onTaskThread();
                },
                Qt::QueuedConnection);
        };
        work(deliver, [shared] { return shared->stopped.load(); });
    });
}

void BackgroundTask::stop()
{
    if (!m_shared)
        return;
    m_shared->stopped = true;
    {
        const std::lock_guard lock(m_shared->mutex);
        m_shared->receiver = nullptr;
    }
    m_shared.reset();
}
