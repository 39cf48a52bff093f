#include "LumoraCore/ServerBridge/Cache/CacheReconciler.h"

#include "Platform/Async/Spawn.h"

namespace Lumora {

CacheReconciler::CacheReconciler(quint64 delayNanoseconds, std::shared_ptr<Platform::Clock> clock,
                                 QuorvantixDI::SimpleResolvable *container)
    : m_delay(std::chrono::ceil<Platform::Duration>(std::chrono::nanoseconds(delayNanoseconds))),
      m_state(std::make_shared<State>(
          State{QuorvantixDI::LazyInjectService<CoherentCache>(std::nullopt, std::nullopt, container), std::move(clock),
                Logger(Logger::cacheCategory(), *container), Logger(Logger::xpcCategory(), *container)}))
{
}

QCoro::Task<> CacheReconciler::scheduleRefresh()
{
    // Absorbed by the refresh that is waiting or running; nothing to log.
    if (m_state->pendingRefresh)
        co_return;
    m_state->pendingRefresh = true;
    m_state->sleep = m_state->clock->schedule(m_delay, [weakState = std::weak_ptr(m_state)] {
        Platform::runDetached(performRefresh(weakState), QStringLiteral("CacheReconciler.performRefresh"));
    });
}

QCoro::Task<> CacheReconciler::performRefresh(std::weak_ptr<State> weakState)
{
    std::shared_ptr<State> state = weakState.lock();
    if (!state)
        co_return;
    // Measured on the monotonic clock: a wall clock set meanwhile must not distort the duration.
    const std::chrono::nanoseconds start = state->clock->monotonicTime();
    state->cacheLogger.info(QLatin1String(kStarted));
    try {
        co_await state->coherentCache->refresh();
        const qint64 durationMs = std::max<qint64>(
            0, std::chrono::duration_cast<Platform::Duration>(state->clock->monotonicTime() - start).count());
        state->cacheLogger.info(QLatin1String(kCompleted) + QString::number(durationMs));
    } catch (const std::exception &error) {
        state->xpcLogger.error(QLatin1String(kFailed) + QString::fromUtf8(error.what()));
    } catch (...) {
        state->xpcLogger.error(QLatin1String(kFailed) + QStringLiteral("unknown error"));
    }
    // Back to idle whatever the outcome; the next request waits the full delay again.
    state->pendingRefresh = false;
}

} // namespace Lumora
