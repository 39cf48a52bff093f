#pragma once

#include <QString>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include <pthread.h>

namespace Lumora {

// A thread of its own that handles posted items one at a time, first in first out. Items are
// values, not closures, and the two item lists swap back and forth keeping their capacity, so
// posting allocates nothing once the lists have grown.
template <class Item>
class SerialQueue {
public:
    using Handler = std::function<void(Item &)>;

    // How long the woken worker waits for more items, and how many end that wait early.
    static constexpr std::chrono::milliseconds kGatherWindow{2};
    static constexpr std::size_t kBatch = 256;

    // afterBatch, when given, runs on the queue's thread each time it has handled every item it had.
    SerialQueue(QString label, Handler handle, std::function<void()> afterBatch = {})
        : m_label(std::move(label)), m_handle(std::move(handle)), m_afterBatch(std::move(afterBatch)),
          m_thread([this] { run(); })
    {
    }

    // Handles what was posted before, then ends the thread.
    ~SerialQueue()
    {
        {
            std::lock_guard lock(m_mutex);
            m_stopping = true;
        }
        m_wake.notify_one();
        m_thread.join();
    }

    SerialQueue(const SerialQueue &) = delete;
    SerialQueue &operator=(const SerialQueue &) = delete;

    const QString &label() const { return m_label; }

    void async(Item item)
    {
        bool wake = false;
        {
            std::lock_guard lock(m_mutex);
            m_items.push_back(std::move(item));
            ++m_posted;
            // Only a sleeping worker needs the (system call) wake-up, and one gathering a burst only
            // once a batch is full; a busy one finds the item itself.
            wake = std::exchange(m_sleeping, false) || (m_gathering && m_items.size() == kBatch);
        }
        if (wake)
            m_wake.notify_one();
    }

    // Returns once every item posted before it has been handled. Not from the queue's thread.
    void sync()
    {
        std::unique_lock lock(m_mutex);
        const quint64 target = m_posted;
        ++m_syncing;
        if (m_gathering)
            m_wake.notify_one();
        m_idle.wait(lock, [&] { return m_done >= target; });
        --m_syncing;
    }

private:
    void run()
    {
        // Thread names are limited to 15 characters; the label's last component fits.
        const QByteArray name = m_label.section(u'.', -1).left(15).toUtf8();
        pthread_setname_np(pthread_self(), name.constData());

        std::vector<Item> batch;
        std::unique_lock lock(m_mutex);
        for (;;) {
            if (m_items.empty()) {
                if (m_stopping)
                    return;
                m_sleeping = true;
                m_wake.wait(lock, [&] { return !m_items.empty() || m_stopping; });
                m_sleeping = false;
                // Items come in bursts (a log line per engine signal): waiting a moment for the rest
                // of the burst makes one wake-up serve many items instead of one each.
                m_gathering = true;
                m_wake.wait_for(lock, kGatherWindow,
                                [&] { return m_items.size() >= kBatch || m_stopping || m_syncing > 0; });
                m_gathering = false;
                continue;
            }
            batch.swap(m_items);
            lock.unlock();
            for (auto &item : batch)
                m_handle(item);
            const auto count = batch.size();
            batch.clear();
            if (m_afterBatch)
                m_afterBatch();
            lock.lock();
            m_done += count;
            m_idle.notify_all();
        }
    }

    QString m_label;
    Handler m_handle;
    std::function<void()> m_afterBatch;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    std::vector<Item> m_items;
    quint64 m_posted = 0;
    quint64 m_done = 0;
    int m_syncing = 0;
    bool m_sleeping = false;
    bool m_gathering = false;
    bool m_stopping = false;
    std::thread m_thread;
};

} // namespace Lumora
