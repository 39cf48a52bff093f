/*
 * Runs coroutines that nobody awaits: spawnNextTurn queues a call that creates the task and passes
 * it to runDetached, which wraps it in guarded so that its exceptions end in the log.
 */
#include "Platform/Async/Spawn.h"

#include <QCoreApplication>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcAsync, "lumora.async")

namespace Platform {

namespace {

// Both parameters are taken by value so the coroutine frame owns them: runDetached may return, and
// its label reference end, while the task is suspended.
QCoro::Task<> guarded(QCoro::Task<> task, QString label)
{
    try {
        co_await std::move(task);
    } catch (const std::exception &error) {
        qCWarning(lcAsync, "Detached task %s failed: %s", qUtf8Printable(label), error.what());
    } catch (...) {
        qCWarning(lcAsync, "Detached task %s failed with an unknown error", qUtf8Printable(label));
    }
}

} // namespace

void runDetached(QCoro::Task<> task, const QString &label)
{
    // Dropping the returned task leaves the coroutine running to completion.
    (void)guarded(std::move(task), label);
}

void spawnNextTurn(std::function<QCoro::Task<>()> work, const QString &label)
{
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [work = std::move(work), label] { runDetached(work(), label); },
        Qt::QueuedConnection);
}

} // namespace Platform
