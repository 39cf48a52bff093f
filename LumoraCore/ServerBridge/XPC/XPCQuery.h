#pragma once

#include "LumoraCore/ServerBridge/XPC/DTOs/Messages/XPCLoggableRequest.h"
#include "LumoraCore/Utils/Json/JsonDocument.h"

#include <functional>
#include <optional>

namespace Lumora {

// One request as the query fetcher handles it: its number and id when it has them (for the
// log lines) and the encoding of its JSON, run when the request leaves.
struct XPCQuery {
    std::optional<RequestNum> requestNum;
    std::optional<qint32> requestId;
    std::function<QByteArray()> encode;

    template <class Request>
    static XPCQuery of(Request request)
    {
        XPCQuery query;
        if constexpr (XPCLoggableRequest<Request>) {
            query.requestNum = request.requestNum();
            query.requestId = request.requestId();
        }
        query.encode = [request = std::move(request)] { return encodeJson<Request>(request); };
        return query;
    }
};

} // namespace Lumora
