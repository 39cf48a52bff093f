/*
 * Carries out the start and pause requests for a synchronisation and reports how they ended. Both
 * public methods pass through one coroutine, which tracks the click when the origin names a
 * category, sends the engine request and waits for it. An exception from that request becomes a
 * failed result, with the report made here.
 */
#include "Lumora/Services/SynchroActions.h"

#include "LumoraCore/Sentry/SentryDebug.h"
#include "Platform/Async/FailureText.h"

namespace Lumora {

SynchroActions::SynchroActions(QuorvantixDI::SimpleResolvable &container)
    : m_container(container), m_matomo(&container), m_jobs(&container), m_logger(Logger::generalCategory(), container)
{
}

QCoro::Task<SynchroActionResult> SynchroActions::start(std::optional<qint32> syncDbId, SynchroActionOrigin origin)
{
    return perform(Action::start, syncDbId, std::move(origin));
}

QCoro::Task<SynchroActionResult> SynchroActions::pause(qint32 syncDbId, SynchroActionOrigin origin)
{
    return perform(Action::pause, syncDbId, std::move(origin));
}

QCoro::Task<SynchroActionResult> SynchroActions::perform(Action action, std::optional<qint32> syncDbId,
                                                         SynchroActionOrigin origin)
{
    const bool starts = action == Action::start;
    if (const MatomoUtils::EventCategory *category = origin.category())
        m_matomo->track(*category, MatomoUtils::UserAction::click,
                        starts ? QStringLiteral("startSync") : QStringLiteral("pauseSync"));
    // A start without an id counts as done: the click has been tracked, but no request goes out.
    if (!syncDbId)
        co_return SynchroActionResult::done;

    // Nothing of this object is touched once the request is under way: the service may go with
    // the container while the engine answers.
    const SyncJobs jobs = m_jobs;
    const Logger logger = m_logger;
    QuorvantixDI::SimpleResolvable *container = &m_container;
    // The container is held only by address, so this is what tells, after the wait, whether that
    // address may still be used.
    const std::weak_ptr<const void> containerLifetime = m_container.lifetime();
    std::exception_ptr failure;
    try {
        if (starts)
            co_await jobs.startSync(*syncDbId);
        else
            co_await jobs.stopSync(*syncDbId);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!failure)
        co_return SynchroActionResult::done;
    // Only the capture needs the container. With no failure line and the container gone, the
    // failure is told by the result alone.
    if (!origin.failureLine().isEmpty())
        logger.error(origin.failureLine() + Platform::failureText(failure));
    else if (!containerLifetime.expired())
        SentryDebug::captureError(QString::fromLatin1(starts ? kSynchroStartFailedReport : kSynchroPauseFailedReport),
                                  failure, *container);
    co_return SynchroActionResult::failed;
}

} // namespace Lumora
