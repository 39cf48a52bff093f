#pragma once

#include <QObject>

#include <csignal>
#include <vector>

class QSocketNotifier;

namespace Platform {

// Turns SIGINT and SIGTERM into a Qt signal on the thread that made the notifier (the GUI
// thread), so that quitting stays in the one place that quits. The handler only writes the
// signal's number into a pipe, which is all a handler may safely do. One notifier at a time.
class UnixSignalNotifier final : public QObject {
    Q_OBJECT

public:
    // Throws std::runtime_error when the pipe cannot be made, a handler cannot be installed
    // or another notifier exists.
    explicit UnixSignalNotifier(std::vector<int> signalNumbers = {SIGINT, SIGTERM}, QObject *parent = nullptr);
    // Puts back the handlers that were there before.
    ~UnixSignalNotifier() override;

    UnixSignalNotifier(const UnixSignalNotifier &) = delete;
    UnixSignalNotifier &operator=(const UnixSignalNotifier &) = delete;

Q_SIGNALS:
    void signalReceived(int signalNumber);

private:
    void drain();
    void release();

    struct Installed {
        int signalNumber;
        struct sigaction previous;
    };

    int m_readFd = -1;
    QSocketNotifier *m_notifier = nullptr;
    std::vector<Installed> m_installed;
};

} // namespace Platform
