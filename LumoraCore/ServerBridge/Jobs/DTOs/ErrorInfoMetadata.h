#pragma once

#include "LumoraCore/Models/DTOs/ErrorInfo.h"
#include "LumoraCore/ServerBridge/XPC/Extensions/EngineEnumerationCoding.h"
#include "LumoraCore/Utils/Json/JsonCoding.h"

#include <QString>

namespace Lumora {

// One synchronisation error as the engine stores it: an element of the error list and the
// payload of the error-added signal. Its texts travel as Base64.
struct ErrorInfoMetadata {
    qint32 dbId = 0;
    qint32 syncDbId = 0;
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

    static ErrorInfoMetadata decode(const JsonReader &json);
    void encode(JsonWriter &json) const;
};

// The domain error of a record: field for field, syncDbId becoming synchroDbId.
ErrorInfo makeErrorInfo(const ErrorInfoMetadata &errorInfoMetadata);

} // namespace Lumora
