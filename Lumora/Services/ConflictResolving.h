#pragma once

#include "LumoraCore/Models/Engine/EngineEnumerations.h"
#include "QuorvantixDI/TypeName.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QObject>
#include <QPointer>

namespace Lumora {

// How a resolution ended for its caller.
enum class ConflictResolutionResult { accepted, refused };

// Who asks for a resolution, and where its refusal is shown.
struct ConflictResolutionCaller {
    // The view model asking: while it is there, it shows a refusal with its own alert.
    QPointer<const QObject> owner;
    // The widget a refusal is shown over once the owner has gone (the page or window its sheet
    // was over); none: the refusal is only logged and reported.
    QPointer<QObject> alertHost;
};

// Resolving conflicts, for both conflict screens: each request writes its line, sends the choices,
// writes the answer's line, reports a refusal once and, when the asking screen has gone meanwhile,
// alerts over what is still there, so a refusal is never only in the log. GUI thread only.
class ConflictResolving {
public:
    virtual ~ConflictResolving() = default;

    // One side kept per conflict, chosen one by one.
    virtual QCoro::Task<ConflictResolutionResult> resolve(QList<qint32> keepLocal, QList<qint32> keepRemote,
                                                          ConflictResolutionCaller caller) = 0;
    // One strategy for every conflict of a batch.
    virtual QCoro::Task<ConflictResolutionResult> resolveBatch(QList<qint32> errorDbIds,
                                                               LMC::ConflictResolutionStrategy strategy,
                                                               ConflictResolutionCaller caller) = 0;
};

} // namespace Lumora

QX_DI_TYPE_NAME(Lumora::ConflictResolving, "ConflictResolving");
