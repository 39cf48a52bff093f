#pragma once

#include "LumoraCore/ServerBridge/XPC/XPCQuery.h"
#include "QuorvantixDI/TypeName.h"

#include <QCoro/QCoroTask>

namespace Lumora {

// Typed requests to the engine. The jobs hold the fetcher through this interface; test fakes
// answer perform() from a script keyed by request number.
class XPCQueryFetcherProtocol {
public:
    virtual ~XPCQueryFetcherProtocol() = default;

    // Sends request and returns the reply decoded as Reply, the reply envelope of the request
    // (e.g. CallbackMessage<AccountListResponse>). Throws what the transport throws,
    // CallbackError::serverError for an engine error, and QueryError when the reply's body
    // cannot be read.
    template <JsonDecodableRecord Reply, class Request>
    QCoro::Task<Reply> query(Request request)
    {
        std::optional<Reply> reply;
        co_await perform(XPCQuery::of(std::move(request)),
                         [&reply](const JsonDocument &document) { reply.emplace(document.decode<Reply>()); });
        co_return std::move(*reply);
    }

protected:
    // Sends query; once the reply's header says success, hands the parsed reply to decodeReply,
    // whose DecodingError is turned into QueryError.
    virtual QCoro::Task<> perform(XPCQuery query, std::function<void(const JsonDocument &)> decodeReply) = 0;
};

} // namespace Lumora

QX_DI_TYPE_NAME(Lumora::XPCQueryFetcherProtocol, "XPCQueryFetcherProtocol");
