/*
 * Sends conflict choices to the engine and turns the outcome into accepted or refused. Both public
 * requests prepare their log lines and a closure holding the data, then hand them to perform(),
 * which awaits the closure, logs, reports a failure and, if the asker has gone, shows an alert. An
 * exception from the request is what counts as a refusal; it does not reach the caller. After the
 * await, perform() relies on its own locals and parameters, not on the object.
 */
#include "Lumora/Services/ConflictResolutions.h"

#include "LumoraCore/Logging/Logger.h"
#include "LumoraCore/Sentry/SentryDebug.h"
#include "LumoraCore/ServerBridge/Jobs/ErrorJobs.h"
#include "LumoraCoreUI/Widgets/Alerts/GenericErrorAlert.h"
#include "LumoraResources/Symbols/LocalizedTextLookup.h"
#include "LumoraResources/Symbols/LumoraLocalizable.h"
#include "Platform/Async/TaskGuard.h"
#include "QuorvantixDI/SimpleResolver.h"

#include <QWidget>

#include <memory>

namespace Lumora {

QString ConflictResolutions::requestedLine(qsizetype keepLocalCount, qsizetype keepRemoteCount)
{
    return QStringLiteral("[LM] Conflict resolution requested keepLocalCount=") + QString::number(keepLocalCount) +
           QStringLiteral(" keepRemoteCount=") + QString::number(keepRemoteCount);
}

QString ConflictResolutions::acceptedLine(qsizetype count)
{
    return QStringLiteral("[LM] Conflict resolution accepted count=") + QString::number(count);
}

QString ConflictResolutions::failedLine(qsizetype count)
{
    return QStringLiteral("[LM] Conflict resolution failed count=") + QString::number(count);
}

QString ConflictResolutions::batchRequestedLine(LMC::ConflictResolutionStrategy strategy, qsizetype count)
{
    // The strategy is written as its number, not its name.
    return QStringLiteral("[LM] Batch conflict resolution requested strategy=") + QString::number(qint32(strategy)) +
           QStringLiteral(" count=") + QString::number(count);
}

QString ConflictResolutions::batchAcceptedLine(qsizetype count)
{
    return QStringLiteral("[LM] Batch conflict resolution accepted count=") + QString::number(count);
}

QString ConflictResolutions::batchFailedLine(qsizetype count)
{
    return QStringLiteral("[LM] Batch conflict resolution failed count=") + QString::number(count);
}

ConflictResolutions::ConflictResolutions(QuorvantixDI::SimpleResolvable &container) : m_container(container)
{
}

QCoro::Task<ConflictResolutionResult> ConflictResolutions::resolve(QList<qint32> keepLocal, QList<qint32> keepRemote,
                                                                   ConflictResolutionCaller caller)
{
    // Counted before the lists are moved into the closure below. With 3 local and 2 remote
    // choices, the requested line shows 3 and 2, and the accepted or failed line shows count=5.
    const qsizetype count = keepLocal.size() + keepRemote.size();
    Lines lines{requestedLine(keepLocal.size(), keepRemote.size()), acceptedLine(count), failedLine(count),
                kResolveFailedReport};
    ErrorJobs jobs(&m_container);
    // The closure owns copies of the jobs object and the lists, because this function returns
    // while the request may still be waiting. perform() keeps the closure in its coroutine frame
    // until the answer is in.
    return perform([jobs, keepLocal = std::move(keepLocal),
                    keepRemote = std::move(keepRemote)] { return jobs.resolveConflicts(keepLocal, keepRemote); },
                   std::move(lines), std::move(caller));
}

QCoro::Task<ConflictResolutionResult> ConflictResolutions::resolveBatch(QList<qint32> errorDbIds,
                                                                        LMC::ConflictResolutionStrategy strategy,
                                                                        ConflictResolutionCaller caller)
{
    // Read before errorDbIds is moved from.
    const qsizetype count = errorDbIds.size();
    Lines lines{batchRequestedLine(strategy, count), batchAcceptedLine(count), batchFailedLine(count),
                kBatchResolveFailedReport};
    ErrorJobs jobs(&m_container);
    return perform([jobs, ids = std::move(errorDbIds), strategy] { return jobs.resolveConflictsQuick(ids, strategy); },
                   std::move(lines), std::move(caller));
}

QCoro::Task<ConflictResolutionResult> ConflictResolutions::perform(std::function<QCoro::Task<>()> request, Lines lines,
                                                                   ConflictResolutionCaller caller)
{
    // Nothing of this object is touched once the request is under way: the service may go with
    // the container while the engine answers.
    QuorvantixDI::SimpleResolvable &container = m_container;
    const Logger logger(Logger::generalCategory(), container);
    // Taken before the await, so that it can tell afterwards whether the container is still there.
    const Platform::TaskGuard containerAlive(container.lifetime());
    logger.info(lines.requested);
    std::exception_ptr failure;
    try {
        // The call is inside the try as well as the await, so an exception thrown while the
        // request is being started is also a refusal.
        co_await request();
    } catch (...) {
        // Kept beyond the handler, because the result is needed both for the early return and for
        // the error report.
        failure = std::current_exception();
    }
    // With the container gone, neither the logger nor the error report nor the alert can be used,
    // so the caller just gets the result and no closing line is written.
    if (!containerAlive)
        co_return failure ? ConflictResolutionResult::refused : ConflictResolutionResult::accepted;
    if (!failure) {
        logger.info(lines.accepted);
        co_return ConflictResolutionResult::accepted;
    }
    logger.warning(lines.failed);
    SentryDebug::captureError(QString::fromLatin1(lines.report), failure, container);
    // The owner pointer clears itself when the view model is destroyed; a caller passed without an
    // owner is treated the same way. While the owner lives, it shows the refusal itself, and a
    // second alert here would double it.
    if (!caller.owner && caller.alertHost)
        alertOver(caller.alertHost, container);
    co_return ConflictResolutionResult::refused;
}

void ConflictResolutions::alertOver(QObject *host, QuorvantixDI::SimpleResolvable &container)
{
    // A host that is not a widget gets no alert; the failure has already been logged and reported
    // by then.
    auto *widget = qobject_cast<QWidget *>(host);
    if (!widget)
        return;
    const LumoraLocalizable texts(*container.resolve<LocalizedTextLookup>());
    // Nobody else holds this alert: it ends itself once dismissed.
    auto presented = std::make_shared<bool>(true);
    // The binding is created before the alert exists, so its setter reaches the alert through this
    // shared cell, filled in after construction. The QPointer does not own the alert and becomes
    // null if something else destroys it first.
    auto self = std::make_shared<QPointer<GenericErrorAlert>>();
    auto *alert = new GenericErrorAlert(Binding<bool>([presented] { return *presented; },
                                                      [presented, self](const bool &value) {
                                                          *presented = value;
                                                          // Deletion is deferred because the setter may be
                                                          // running from the alert's own code, which must be
                                                          // able to return first.
                                                          if (!value && *self)
                                                              (*self)->deleteLater();
                                                      }),
                                        texts, widget);
    *self = alert;
}

} // namespace Lumora
