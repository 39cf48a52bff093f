#pragma once

#include "LumoraCore/ServerBridge/XPC/DTOs/Messages/XPCLoggableRequest.h"
#include "LumoraCore/ServerBridge/XPC/Extensions/RequestNum.h"
#include "LumoraCore/Utils/AutoIncrementIDGenerator.h"
#include "LumoraCore/Utils/Json/JsonDocument.h"

namespace Lumora {

// A request to the engine: {"id", "num", "params"}.
template <class Body>
struct RequestMessage {
    qint32 id = 0;
    RequestNum num = RequestNum::Unknown;
    Body body{};

    RequestMessage() = default;
    RequestMessage(qint32 aId, RequestNum aNum, Body aBody) : id(aId), num(aNum), body(std::move(aBody)) {}
    // Takes the next identifier of `ids`, so identifiers follow the order requests are built in.
    RequestMessage(RequestNum aNum, Body aBody, AutoIncrementIDGenerator &ids)
        : RequestMessage(ids.nextID(), aNum, std::move(aBody))
    {
    }

    RequestNum requestNum() const { return num; }
    qint32 requestId() const { return id; }

    static RequestMessage decode(const JsonReader &json)
    {
        return RequestMessage{json.read<qint32>("id"), json.read<RequestNum>("num"), json.read<Body>("params")};
    }
    void encode(JsonWriter &json) const
    {
        json.write("id", id);
        json.write("num", num);
        json.write("params", body);
    }

    // Secret fields of the body are redacted.
    QString description() const
    {
        return QStringLiteral("RequestMessage(id: %1, num: %2, body: %3)")
            .arg(QString::number(id), Lumora::description(num), describeJson<Body>(body));
    }
};

} // namespace Lumora
