#pragma once

#include "LumoraCore/QuorvantixConcurrency/Serial/AsyncForEach.h"
#include "LumoraCore/ServerBridge/XPC/DTOs/Messages/CallbackMessage.h"
#include "LumoraCore/ServerBridge/XPC/DTOs/Messages/EmptyQuery.h"
#include "LumoraCore/ServerBridge/XPC/DTOs/Messages/EmptyResponse.h"
#include "LumoraCore/ServerBridge/XPC/DTOs/Messages/RequestMessage.h"
#include "LumoraCore/ServerBridge/XPC/XPCQueryFetcherProtocol.h"
#include "LumoraCore/Utils/AutoIncrementIDGenerator.h"
#include "QuorvantixDI/InjectService.h"
#include "QuorvantixDI/LazyInjectService.h"

#include <QCoro/QCoroTask>

#include <functional>
#include <type_traits>

namespace Lumora {

// The request steps every Jobs type shares: build the envelope with the next request id, send
// it through the container's query fetcher (resolved on first use) and hand back the body of
// the reply. Errors of the fetcher reach the caller unchanged; nothing is retried.
//
// Copies share the resolved fetcher. The operations' coroutines keep their own copy, so a Jobs
// value may be a temporary that is gone before the engine answers.
class JobQueryFetcher {
public:
    explicit JobQueryFetcher(QuorvantixDI::SimpleResolvable *container)
        : m_fetcher(std::nullopt, std::nullopt, container), m_ids(std::nullopt, std::nullopt, container)
    {
    }

    // The envelope; its id is the next of the container's request id generator.
    template <class Body>
    RequestMessage<Body> request(RequestNum num, Body body) const
    {
        return RequestMessage<Body>(num, std::move(body), *m_ids);
    }

    // Sends the request; Reply is the body type of the engine's answer (EmptyResponse when it
    // carries nothing).
    template <class Reply, class Body>
    QCoro::Task<Reply> send(RequestMessage<Body> request) const
    {
        return sendRequest<Reply>(m_fetcher, std::move(request));
    }

    template <class Reply, class Body>
    QCoro::Task<Reply> send(RequestNum num, Body body) const
    {
        return send<Reply>(request(num, std::move(body)));
    }

    // Sends a request whose reply carries no data (Reply is an empty body type).
    template <class Reply = EmptyResponse, class Body>
    QCoro::Task<> sendWithEmptyReply(RequestMessage<Body> request) const
    {
        return awaitEmptyReply<Reply>(m_fetcher, std::move(request));
    }

    template <class Reply = EmptyResponse, class Body>
    QCoro::Task<> sendWithEmptyReply(RequestNum num, Body body) const
    {
        return sendWithEmptyReply<Reply>(request(num, std::move(body)));
    }

    // Sends the request and returns what `take` makes of the reply's body: one of its fields
    // (a member pointer) or a value built from it.
    template <class Reply, class Body, class Take>
    auto send(RequestNum num, Body body, Take take) const
    {
        using Result = std::decay_t<std::invoke_result_t<Take, Reply &&>>;
        return sendAndTake<Reply, Body, Take, Result>(*this, request(num, std::move(body)), std::move(take));
    }

    // Sends a list request without parameters and, before returning the list, hands each item
    // to `store` (item -> QCoro::Task<>) one at a time in reply order, each write finished
    // before the next starts.
    template <class Reply, class Item, class Store>
    QCoro::Task<QList<Item>> sendAndStoreEach(RequestNum num, QList<Item> Reply::*list, Store store) const
    {
        return storeEach<Reply, Item, Store>(*this, num, list, std::move(store));
    }

private:
    template <class Reply, class Item, class Store>
    static QCoro::Task<QList<Item>> storeEach(JobQueryFetcher self, RequestNum num, QList<Item> Reply::*list,
                                              Store store)
    {
        Reply reply = co_await self.send<Reply>(num, EmptyQuery());
        QList<Item> items = std::move(reply.*list);
        co_await QuorvantixConcurrency::asyncForEach(items, std::move(store));
        co_return items;
    }

    template <class Reply, class Body>
    static QCoro::Task<Reply> sendRequest(QuorvantixDI::LazyInjectService<XPCQueryFetcherProtocol> fetcher,
                                          RequestMessage<Body> request)
    {
        CallbackMessage<Reply> reply = co_await fetcher->template query<CallbackMessage<Reply>>(std::move(request));
        co_return std::move(reply.body);
    }

    template <class Reply, class Body>
    static QCoro::Task<> awaitEmptyReply(QuorvantixDI::LazyInjectService<XPCQueryFetcherProtocol> fetcher,
                                         RequestMessage<Body> request)
    {
        co_await sendRequest<Reply>(std::move(fetcher), std::move(request));
    }

    template <class Reply, class Body, class Take, class Result>
    static QCoro::Task<Result> sendAndTake(JobQueryFetcher self, RequestMessage<Body> request, Take take)
    {
        Reply reply = co_await self.send<Reply>(std::move(request));
        co_return std::invoke(take, std::move(reply));
    }

    // Resolved on first use and then held, so a job whose coroutine outlives the container
    // never reaches into it again (a first use after it fails with containerGone).
    QuorvantixDI::LazyInjectService<XPCQueryFetcherProtocol> m_fetcher;
    QuorvantixDI::LazyInjectService<AutoIncrementIDGenerator> m_ids;
};

// The failure of an awaited request, if any.
struct RequestFailure {
    std::exception_ptr error;
    explicit operator bool() const { return bool(error); }
};

// Awaits the request and hands back its failure instead of throwing it: a coroutine cannot
// await its clean-up inside a catch block.
inline QCoro::Task<RequestFailure> failureOf(QCoro::Task<> request)
{
    try {
        co_await std::move(request);
    } catch (...) {
        co_return RequestFailure{std::current_exception()};
    }
    co_return RequestFailure{};
}

// Awaits a best-effort cache write: its failure is dropped (the cache logs its own failures).
inline QCoro::Task<> bestEffort(QCoro::Task<> write)
{
    try {
        co_await std::move(write);
    } catch (const std::exception &) {
    }
}

} // namespace Lumora
