#pragma once

#include <QString>

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace Lumora {

// A thread of its own that runs posted tasks one at a time, first in first out.
class SerialQueue {
public:
    explicit SerialQueue(QString label);
    // Runs what was posted before, then ends the thread.
    ~SerialQueue();

    SerialQueue(const SerialQueue &) = delete;
    SerialQueue &operator=(const SerialQueue &) = delete;

    const QString &label() const { return m_label; }

    void async(std::function<void()> task);
    // Returns once every task posted before it has run. Must not be called from a task.
    void sync();

private:
    void run();

    QString m_label;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    std::deque<std::function<void()>> m_tasks;
    quint64 m_posted = 0;
    quint64 m_done = 0;
    bool m_sleeping = false;
    bool m_stopping = false;
    std::thread m_thread;
};

} // namespace Lumora
