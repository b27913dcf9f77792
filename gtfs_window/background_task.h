#pragma once

#include <QObject>

#include <functional>
#include <memory>

// Work on the application's thread pool, beside the window thread. What the work hands back
// reaches the task's own thread through its event loop, unless the task was stopped or deleted
// first: stopping never waits for the work, which sees stopped() and ends at its next piece.
class BackgroundTask : public QObject
{
    Q_OBJECT

public:
    // Called by the work with what is to run on the task's thread.
    using Deliver = std::function<void(std::function<void()> onTaskThread)>;
    using Stopped = std::function<bool()>;
    using Work = std::function<void(const Deliver &deliver, const Stopped &stopped)>;

    using QObject::QObject;
    ~BackgroundTask() override;

    // Stops the work started before, then runs this one.
    void start(Work work);
    void stop();

private:
    struct Shared;
    std::shared_ptr<Shared> m_shared;
};
