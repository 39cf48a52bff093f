#pragma once

#include "LumoraCore/Models/DTOs/ErrorInfo.h"
#include "LumoraCore/Models/DTOs/NodeType.h"
#include "LumoraCore/SynchroErrors/ErrorNodeID.h"

#include <QDateTime>
#include <QString>

#include <optional>

namespace Lumora {

// What the screens show of a synchronisation error. The engine's function and worker names
// and its conflict, cancel and inconsistency types are left out: only the kind reflects them.
struct SynchroErrorMetadata {
    qint64 dbId = 0;
    qint64 synchroDbId = 0;
    QDateTime date;
    QString path;
    QString destinationPath;
    std::optional<NodeType> nodeType; // absent for the engine's Unknown and any other value
    ErrorNodeID nodeId;
    bool isAutoResolved = false;
    LMC::ErrorLevel level = LMC::ErrorLevel::Unknown;
    LMC::ExitCode exitCode = LMC::ExitCode::Ok;
    LMC::ExitCause exitCause = LMC::ExitCause::Unknown;

    SynchroErrorMetadata() = default;
    SynchroErrorMetadata(qint64 dbId, qint64 synchroDbId, QDateTime date, QString path, QString destinationPath,
                         std::optional<NodeType> nodeType, ErrorNodeID nodeId, bool isAutoResolved,
                         LMC::ErrorLevel level, LMC::ExitCode exitCode, LMC::ExitCause exitCause);
    explicit SynchroErrorMetadata(const ErrorInfo &errorInfo);

    bool operator==(const SynchroErrorMetadata &) const = default;
};

} // namespace Lumora
