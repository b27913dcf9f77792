#include "platform/termination_signals.h"

#include <QSocketNotifier>

#include <atomic>

#include <sys/socket.h>
#include <unistd.h>

namespace {

// A signal handler may only write to a descriptor; the notifier reads it on the window thread.
volatile std::sig_atomic_t writeEnd = -1;
// Set once the window thread has taken a request; the handler may run on any thread.
std::atomic<bool> requestTaken = false;
static_assert(std::atomic<bool>::is_always_lock_free);

void onTerminationSignal(int number)
{
    // The window thread already runs the quit and the program is still here: a quit that hangs
    // must not keep it alive, so this signal ends it as if nobody had taken it.
    if (requestTaken.load()) {
        ::signal(number, SIG_DFL);
        ::raise(number);
        return;
    }
    const char request = 1;
    [[maybe_unused]] const ssize_t written = ::write(writeEnd, &request, 1);
}

} // namespace

TerminationSignals::TerminationSignals(QObject *parent)
    : QObject(parent)
{
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, m_fds) != 0)
        return;
    writeEnd = m_fds[0];
    requestTaken = false;
    m_notifier = new QSocketNotifier(m_fds[1], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &TerminationSignals::readRequest);

    struct sigaction action = {};
    action.sa_handler = onTerminationSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &action, &m_previousTerm);
    ::sigaction(SIGINT, &action, &m_previousInt);
}

TerminationSignals::~TerminationSignals()
{
    if (m_fds[0] < 0)
        return;
    ::sigaction(SIGTERM, &m_previousTerm, nullptr);
    ::sigaction(SIGINT, &m_previousInt, nullptr);
    writeEnd = -1;
    delete m_notifier;
    ::close(m_fds[0]);
    ::close(m_fds[1]);
}

void TerminationSignals::readRequest()
{
    char requests[16];
    while (::read(m_fds[1], requests, sizeof requests) > 0) {
    }
    requestTaken = true;
    Q_EMIT requested();
}
