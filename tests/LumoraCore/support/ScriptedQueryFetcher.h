#pragma once

#include "LumoraCore/ServerBridge/XPC/DTOs/Messages/CallbackMessage.h"
#include "LumoraCore/ServerBridge/XPC/DTOs/Messages/EmptyResponse.h"
#include "LumoraCore/ServerBridge/XPC/QueryError.h"
#include "LumoraCore/ServerBridge/XPC/XPCQueryFetcherProtocol.h"
#include "LumoraCore/Utils/AutoIncrementIDGenerator.h"
#include "LumoraCore/Utils/Json/JsonTree.h"
#include "Platform/Async/OneShot.h"
#include "QuorvantixDI/SimpleResolver.h"

#include <QList>

#include <deque>
#include <functional>
#include <map>
#include <stdexcept>

namespace LumoraTest {

// A query fetcher that answers from a script keyed by request number and records every request
// it was given. Answers for one number are used in order and the last one stays for later
// requests until another is scripted; a request without a scripted answer fails (and so fails the test that sent it).
// Like the real fetcher, an engine error becomes CallbackError and an unreadable body QueryError.
class ScriptedQueryFetcher final : public Lumora::XPCQueryFetcherProtocol {
public:
    struct SentRequest {
        Lumora::RequestNum num;
        qint32 id;
        QByteArray json; // the whole request as it would go on the wire

        Lumora::Json parsed() const { return Lumora::Json::parse(json.toStdString()); }
        // The body, as compact JSON with its members in wire order.
        QString params() const { return QString::fromStdString(parsed().at("params").dump()); }
    };

    // A reply with this body and a success header.
    template <class Body>
    void reply(Lumora::RequestNum num, Body body)
    {
        answer(num).build = [body = std::move(body)](qint32 id) {
            return Lumora::encodeJson<Lumora::CallbackMessage<Body>>(
                Lumora::CallbackMessage<Body>{LMC::ExitCode::Ok, LMC::ExitCause::Unknown, id, body});
        };
    }
    void replyEmpty(Lumora::RequestNum num) { reply(num, Lumora::EmptyResponse{}); }
    // A success header with this JSON under "params", for bodies a test writes by hand.
    void replyParams(Lumora::RequestNum num, const QByteArray &params)
    {
        answer(num).build = [params](qint32 id) {
            return QByteArrayLiteral(R"({"cause":0,"code":0,"id":)") + QByteArray::number(id) +
                   QByteArrayLiteral(R"(,"params":)") + params + '}';
        };
    }
    // The engine refuses the request with this code and cause.
    void refuse(Lumora::RequestNum num, LMC::ExitCode code, LMC::ExitCause cause = LMC::ExitCause::Unknown)
    {
        answer(num).failure = std::make_exception_ptr(Lumora::CallbackError::serverError(code, cause));
    }
    // The request never reaches the engine (or its reply never comes back).
    void failTransport(Lumora::RequestNum num, const std::exception_ptr &error) { answer(num).failure = error; }
    // The next request of this number waits, after being recorded, until the gate is opened;
    // the answer is the one scripted next (or the one already scripted).
    Platform::OneShot<> holdNext(Lumora::RequestNum num)
    {
        Platform::OneShot<> gate;
        m_gates[num].push_back(gate);
        return gate;
    }

    const QList<SentRequest> &sent() const { return m_sent; }
    QList<Lumora::RequestNum> sentNumbers() const
    {
        QList<Lumora::RequestNum> numbers;
        for (const auto &request : m_sent)
            numbers.append(request.num);
        return numbers;
    }
    const SentRequest &last() const { return m_sent.constLast(); }

    // Runs when a request is recorded, before it is answered: lets a test look at the caches
    // while the request is under way.
    std::function<void(const SentRequest &)> onSend;

protected:
    QCoro::Task<> perform(Lumora::XPCQuery query,
                          std::function<void(const Lumora::JsonDocument &)> decodeReply) override;

private:
    struct Answer {
        std::function<QByteArray(qint32)> build;
        std::exception_ptr failure;
    };

    // Scripted answers are used once each, in order; the last one used answers any later
    // request of its number until a new one is scripted.
    struct Script {
        std::deque<Answer> pending;
        std::optional<Answer> lastUsed;
    };

    Answer &answer(Lumora::RequestNum num);
    Answer take(Lumora::RequestNum num);

    std::map<Lumora::RequestNum, Script> m_scripts;
    std::map<Lumora::RequestNum, std::deque<Platform::OneShot<>>> m_gates;
    QList<SentRequest> m_sent;
};

// What the jobs resolve to send a request: the scripted engine as the fetcher, and request ids.
void storeScriptedEngine(QuorvantixDI::SimpleResolver &container, std::shared_ptr<ScriptedQueryFetcher> engine);

} // namespace LumoraTest
