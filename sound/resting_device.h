#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

// A sound device that rests while nothing sounds: it closes once it has played only silence for
// the linger, since an open device keeps its thread waking for every buffer, and opens again for
// the next start. Opening and closing run on a thread of its own, as a sound system may take a
// tenth of a second to answer; so no caller ever waits for either, and a start that comes
// while the device is closed waits there and runs the moment the device is open, nothing of the
// sound played meanwhile.
class RestingDevice
{
public:
    using Clock = std::chrono::steady_clock;

    class Driver
    {
    public:
        virtual ~Driver() = default;
        // False when the device does not open; may take long.
        virtual bool open() = 0;
        // Takes every sound off the device, so nothing is mixed any more; quick.
        virtual void haltAll() = 0;
        // After haltAll; may take long.
        virtual void close() = 0;
        // When the mix last held something other than silence, or a sound still to come.
        virtual Clock::time_point lastSounded() const = 0;
    };

    // Open from the start, as the device is once its first user has opened it.
    RestingDevice(Driver &driver, Clock::duration linger);
    // Waits for an open or close under way and closes the device.
    ~RestingDevice();
    RestingDevice(const RestingDevice &) = delete;
    RestingDevice &operator=(const RestingDevice &) = delete;

    // Runs start with the device open: at once when it is, else on the device's thread once
    // it has opened. A channel has one start waiting at most, the later replacing the earlier.
    void start(int channel, std::function<void()> start);
    // Takes back the channel's waiting start, and runs halt when the device is open (a closed
    // device plays nothing).
    void halt(int channel, const std::function<void()> &halt);
    // What query says with the device open, false while it is not.
    bool askOpen(const std::function<bool()> &query) const;
    bool isWaitingToStart(int channel) const;
    bool isOpen() const;

private:
    enum class State { Open, Closing, Closed, Opening };

    void run();
    void runWaitingStarts();

    Driver &m_driver;
    const Clock::duration m_linger;
    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    State m_state = State::Open;
    bool m_quitting = false;
    Clock::time_point m_lastStart;
    std::vector<std::pair<int, std::function<void()>>> m_waiting;
    std::thread m_thread;
};
