/*
 * Carries Unix signals into Qt's event loop through a pipe. The handler writes each signal's
 * number to the write end, held in a global, and a socket notifier on the read end calls drain(),
 * which emits one Qt signal per byte. That global also marks the notifier as taken: the
 * constructor claims it before installing any handler, and release() gives it up.
 */
#include "Platform/Process/UnixSignalNotifier.h"

#include <QSocketNotifier>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <stdexcept>
#include <unistd.h>

namespace Platform {

namespace {

// A handler gets no context: the write end has to be reachable from a plain function.
std::atomic<int> g_writeFd{-1};

extern "C" void writeSignalNumber(int signalNumber)
{
    // The interrupted code may be about to read errno, which write() can change.
    const int savedErrno = errno;
    const unsigned char byte = static_cast<unsigned char>(signalNumber);
    const int fd = g_writeFd.load(std::memory_order_relaxed);
    // A full pipe already holds a wake-up; losing this byte loses nothing the reader needs.
    if (fd >= 0) {
        [[maybe_unused]] const ssize_t written = ::write(fd, &byte, 1);
    }
    errno = savedErrno;
}

std::runtime_error failure(const char *what)
{
    return std::runtime_error(std::string("Signal notifier: ") + what + ": " + std::strerror(errno));
}

} // namespace

UnixSignalNotifier::UnixSignalNotifier(std::vector<int> signalNumbers, QObject *parent) : QObject(parent)
{
    int fds[2];
    // Non-blocking at both ends: the handler must not stall on a full pipe, and drain() reads
    // until the pipe is empty.
    if (::pipe2(fds, O_CLOEXEC | O_NONBLOCK) != 0)
        throw failure("cannot make the pipe");
    int expected = -1;
    if (!g_writeFd.compare_exchange_strong(expected, fds[1])) {
        ::close(fds[0]);
        ::close(fds[1]);
        throw std::runtime_error("Signal notifier: another notifier exists");
    }
    m_readFd = fds[0];

    for (const int signalNumber : signalNumbers) {
        struct sigaction action {};
        action.sa_handler = writeSignalNumber;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        Installed installed{signalNumber, {}};
        if (::sigaction(signalNumber, &action, &installed.previous) != 0) {
            // The text is built from errno, so it comes before release(), whose calls may change
            // it. The destructor does not run when a constructor throws, hence the cleanup here.
            const auto error = failure("cannot install a handler");
            release();
            throw error;
        }
        m_installed.push_back(installed);
    }

    m_notifier = new QSocketNotifier(m_readFd, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &UnixSignalNotifier::drain);
}

UnixSignalNotifier::~UnixSignalNotifier()
{
    release();
}

void UnixSignalNotifier::release()
{
    // Handlers go back before the pipe closes. Reverse order matters when a number is listed
    // twice: its second entry saved our own handler, and the first, restored last, holds the
    // original.
    for (auto it = m_installed.rbegin(); it != m_installed.rend(); ++it)
        ::sigaction(it->signalNumber, &it->previous, nullptr);
    m_installed.clear();
    const int writeFd = g_writeFd.exchange(-1);
    if (writeFd >= 0)
        ::close(writeFd);
    if (m_notifier)
        m_notifier->setEnabled(false);
    if (m_readFd >= 0)
        ::close(m_readFd);
    m_readFd = -1;
}

void UnixSignalNotifier::drain()
{
    unsigned char bytes[64];
    std::vector<int> received;
    for (;;) {
        const ssize_t count = ::read(m_readFd, bytes, sizeof bytes);
        if (count <= 0)
            break;
        for (ssize_t i = 0; i < count; ++i)
            received.push_back(bytes[i]);
    }
    for (const int signalNumber : received)
        Q_EMIT signalReceived(signalNumber);
}

} // namespace Platform
