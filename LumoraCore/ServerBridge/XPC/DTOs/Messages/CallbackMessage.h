#pragma once

#include "LumoraCore/Models/Engine/ExitCause.h"
#include "LumoraCore/Models/Engine/ExitCode.h"
#include "LumoraCore/ServerBridge/XPC/DTOs/Messages/CallbackError.h"
#include "LumoraCore/ServerBridge/XPC/Extensions/EngineEnumerationCoding.h"
#include "LumoraCore/Utils/Json/JsonDocument.h"

namespace Lumora {

// The engine's reply to one request: {"cause", "code", "id", "params"}. Read it in two
// passes over one JsonDocument: CallbackMessage<EmptyResponse> for the header, validate(),
// then CallbackMessage<Body> for the data.
template <class Body>
struct CallbackMessage {
    LMC::ExitCode code = LMC::ExitCode::Ok;
    LMC::ExitCause cause = LMC::ExitCause::Unknown;
    qint32 id = 0;
    Body body{};

    // Throws CallbackError::serverError unless code is Ok and cause is Unknown.
    void validate() const
    {
        if (code != LMC::ExitCode::Ok || cause != LMC::ExitCause::Unknown)
            throw CallbackError::serverError(code, cause);
    }

    static CallbackMessage decode(const JsonReader &json)
    {
        return CallbackMessage{json.read<LMC::ExitCode>("code"), json.read<LMC::ExitCause>("cause"),
                               json.read<qint32>("id"), json.read<Body>("params")};
    }
    void encode(JsonWriter &json) const
    {
        json.write("cause", cause);
        json.write("code", code);
        json.write("id", id);
        json.write("params", body);
    }

    // Secret fields of the body are redacted.
    QString description() const
    {
        return QStringLiteral("CallbackMessage(cause: %1, code: %2, id: %3, body: %4)")
            .arg(Lumora::description(cause), Lumora::description(code), QString::number(id), describeJson<Body>(body));
    }
};

} // namespace Lumora
