#include "Platform/Reactive/MainThreadDelivery.h"

#include <QCoreApplication>
#include <QPointer>

#include <mutex>
#include <vector>

namespace Platform {

namespace {

// The main thread's pending deliveries. Filled from any thread; emptied on the main thread.
struct Pending {
    std::mutex mutex;
    std::vector<MainThreadWork> work;
    // Where the event that will run them was posted; empty when none is on its way (or the
    // application it was posted to is gone with it).
    QPointer<QCoreApplication> postedTo;
};

Pending &pending()
{
    static Pending state;
    return state;
}

void runPending()
{
    std::vector<MainThreadWork> batch;
    {
        std::lock_guard lock(pending().mutex);
        batch.swap(pending().work);
        pending().postedTo = nullptr;
    }
    // Work handed over from here on waits for the next turn.
    for (auto &work : batch)
        work();
    // The emptied batch goes back for the next turn's work, with the room it grew to.
    batch.clear();
    std::lock_guard lock(pending().mutex);
    if (pending().work.empty())
        pending().work.swap(batch);
}

} // namespace

void deliverOnMainNextTurn(MainThreadWork work)
{
    QCoreApplication *application = QCoreApplication::instance();
    {
        std::lock_guard lock(pending().mutex);
        pending().work.push_back(std::move(work));
        if (pending().postedTo)
            return;
        pending().postedTo = application;
    }
    QMetaObject::invokeMethod(application, &runPending, Qt::QueuedConnection);
}

} // namespace Platform
