/*
 * Declares the service that carries out both kinds of conflict resolution through one shared
 * coroutine. The line builders are static and public, so the exact log texts can be had without an
 * instance. The two overrides differ in their request and their Lines, while perform() holds the
 * common handling of success and failure.
 */
#pragma once

#include "Lumora/Services/ConflictResolving.h"

#include <QString>

#include <exception>
#include <functional>

namespace QuorvantixDI {
class SimpleResolvable;
}

namespace Lumora {

// The conflict resolutions over the engine's two requests.
class ConflictResolutions final : public ConflictResolving {
public:
    // The log lines, exactly.
    static QString requestedLine(qsizetype keepLocalCount, qsizetype keepRemoteCount);
    static QString acceptedLine(qsizetype count);
    static QString failedLine(qsizetype count);
    static QString batchRequestedLine(LMC::ConflictResolutionStrategy strategy, qsizetype count);
    static QString batchAcceptedLine(qsizetype count);
    static QString batchFailedLine(qsizetype count);
    // What a refusal is reported as.
    static constexpr char kResolveFailedReport[] = "Failed to resolve conflicts";
    static constexpr char kBatchResolveFailedReport[] = "Failed to resolve conflicts in batch";

    // Keeps a reference only: the container must be alive whenever a resolution is started.
    explicit ConflictResolutions(QuorvantixDI::SimpleResolvable &container);

    QCoro::Task<ConflictResolutionResult> resolve(QList<qint32> keepLocal, QList<qint32> keepRemote,
                                                  ConflictResolutionCaller caller) override;
    QCoro::Task<ConflictResolutionResult> resolveBatch(QList<qint32> errorDbIds,
                                                       LMC::ConflictResolutionStrategy strategy,
                                                       ConflictResolutionCaller caller) override;

private:
    // The texts of one request, built up front so that perform() need not know which kind it runs.
    struct Lines {
        QString requested;
        QString accepted;
        QString failed;
        // Not owned: it must point to storage that outlives the coroutine, as the two constants
        // above do.
        const char *report;
    };

    // Takes its arguments by value, since a coroutine's reference parameters could dangle once it
    // is suspended.
    QCoro::Task<ConflictResolutionResult> perform(std::function<QCoro::Task<>()> request, Lines lines,
                                                  ConflictResolutionCaller caller);
    // Static because this object may already be gone when a refusal arrives.
    static void alertOver(QObject *host, QuorvantixDI::SimpleResolvable &container);

    QuorvantixDI::SimpleResolvable &m_container;
};

} // namespace Lumora
