#pragma once

#include "LumoraCore/Models/Engine/ConflictType.h"
#include "LumoraCore/Models/Engine/EngineEnumerations.h"
#include "LumoraCore/Models/Engine/ErrorLevel.h"
#include "LumoraCore/Models/Engine/ExitCause.h"
#include "LumoraCore/Models/Engine/ExitCode.h"
#include "LumoraCore/Models/Engine/NodeType.h"

#include <QString>

namespace Lumora {

// One error the engine reports, about a node, a synchronisation or the engine itself (level
// Server: then it belongs to no synchronisation).
struct ErrorInfo {
    qint32 dbId = 0;
    qint32 synchroDbId = 0;
    double time = 0; // seconds since 1970-01-01 UTC
    LMC::ErrorLevel level = LMC::ErrorLevel::Unknown;
    QString functionName;
    QString workerName;
    LMC::ExitCode exitCode = LMC::ExitCode::Ok;
    LMC::ExitCause exitCause = LMC::ExitCause::Unknown;
    QString localNodeId;
    QString remoteNodeId;
    LMC::NodeType nodeType = LMC::NodeType::Unknown;
    QString path;
    LMC::ConflictType conflictType = LMC::ConflictType::None;
    LMC::CancelType cancelType{};
    LMC::InconsistencyType inconsistencyType{};
    QString destinationPath;
    bool autoResolved = false;

    qint32 id() const { return dbId; }

    bool operator==(const ErrorInfo &) const = default;
};

size_t qHash(const ErrorInfo &error, size_t seed = 0);

} // namespace Lumora
