/*
 * Keeps the device open while sound is mixed or started and closes it after a quiet linger, with
 * one thread stepping the state from Open through Closing and Closed to Opening and back. Callers
 * share the state and the waiting starts with that thread under one mutex, which is let go around
 * the thread's slow open and close calls. The callbacks given to start, halt and askOpen run with
 * that mutex held, so they must be quick and must not call back into this object.
 */
#include "sound/resting_device.h"

#include <algorithm>

RestingDevice::RestingDevice(Driver &driver, Clock::duration linger)
    : m_driver(driver)
    , m_linger(linger)
    , m_lastStart(Clock::now())
    , m_thread([this] { run(); })
{
}

RestingDevice::~RestingDevice()
{
    {
        const std::lock_guard lock(m_mutex);
        m_quitting = true;
        m_wake.notify_one();
    }
    m_thread.join();
    // The joined thread has finished any open or close under way, so the state is now Open or
    // Closed and can be read without the lock.
    if (m_state == State::Open) {
        m_driver.haltAll();
        m_driver.close();
    }
}

void RestingDevice::start(int channel, std::function<void()> start)
{
    const std::lock_guard lock(m_mutex);
    // Counted from here, the linger keeps the thread from closing the device before the new sound
    // has reached the mix.
    m_lastStart = Clock::now();
    if (m_state == State::Open) {
        start();
        return;
    }
    const auto waiting = std::find_if(m_waiting.begin(), m_waiting.end(),
                                      [channel](const auto &entry) { return entry.first == channel; });
    if (waiting != m_waiting.end())
        waiting->second = std::move(start);
    else
        m_waiting.emplace_back(channel, std::move(start));
    m_wake.notify_one();
}

void RestingDevice::halt(int channel, const std::function<void()> &halt)
{
    const std::lock_guard lock(m_mutex);
    std::erase_if(m_waiting, [channel](const auto &entry) { return entry.first == channel; });
    if (m_state == State::Open)
        halt();
}

bool RestingDevice::askOpen(const std::function<bool()> &query) const
{
    const std::lock_guard lock(m_mutex);
    return m_state == State::Open && query();
}

bool RestingDevice::isWaitingToStart(int channel) const
{
    const std::lock_guard lock(m_mutex);
    return std::any_of(m_waiting.begin(), m_waiting.end(),
                       [channel](const auto &entry) { return entry.first == channel; });
}

bool RestingDevice::isOpen() const
{
    const std::lock_guard lock(m_mutex);
    return m_state == State::Open;
}

void RestingDevice::runWaitingStarts()
{
    for (auto &[channel, start] : std::exchange(m_waiting, {}))
        start();
}

void RestingDevice::run()
{
    std::unique_lock lock(m_mutex);
    while (!m_quitting) {
        if (m_state == State::Closed) {
            m_wake.wait(lock, [this] { return m_quitting || !m_waiting.empty(); });
            if (m_quitting)
                break;
            m_state = State::Opening;
            lock.unlock();
            const bool opened = m_driver.open();
            lock.lock();
            if (!opened) {
                // Nothing can play them; the next start tries again.
                m_state = State::Closed;
                // Left in the list, they would satisfy the wait above at once and the thread would
                // retry a failing open without pause.
                m_waiting.clear();
                continue;
            }
            m_state = State::Open;
            // Time spent opening must not count as quiet, or an open slower than the linger would
            // be followed by a close at once.
            m_lastStart = Clock::now();
            runWaitingStarts();
            continue;
        }
        // With a linger of 3 s, a start at 10 s and sound last mixed at 14 s, the thread sleeps
        // until 17 s; if sound was mixed at 16 s meanwhile, it sleeps on until 19 s.
        const Clock::time_point quietSince = std::max(m_driver.lastSounded(), m_lastStart);
        if (Clock::now() - quietSince < m_linger) {
            m_wake.wait_until(lock, quietSince + m_linger, [this] { return m_quitting; });
            continue;
        }
        // Halted under the lock, so no caller touches a channel while the device goes.
        m_driver.haltAll();
        m_state = State::Closing;
        lock.unlock();
        m_driver.close();
        lock.lock();
        // A start that came during the close is already in the list, so the next round opens the
        // device again without sleeping.
        m_state = State::Closed;
    }
}
