/*
 * Plays the engine for queries: perform records the request, waits for a gate if one is queued for
 * its number, then passes the scripted reply through parsing, validation and the caller's decoder.
 * Gates and answers are queued per request number.
 */
#include "support/ScriptedQueryFetcher.h"

namespace LumoraTest {

QCoro::Task<> ScriptedQueryFetcher::perform(Lumora::XPCQuery query,
                                            std::function<void(const Lumora::JsonDocument &)> decodeReply)
{
    m_sent.append(
        {query.requestNum.value_or(Lumora::RequestNum::Unknown), query.requestId.value_or(-1), query.encode()});
    // A copy, since onSend may cause another query that appends to m_sent.
    const SentRequest request = m_sent.constLast();
    if (onSend)
        onSend(request);
    if (auto gates = m_gates.find(request.num); gates != m_gates.end() && !gates->second.empty()) {
        const Platform::OneShot<> gate = gates->second.front();
        gates->second.pop_front();
        co_await gate;
    }
    // Taken after the gate, so a test can script the answer while the request is held.
    const Answer answer = take(request.num);
    if (answer.failure)
        std::rethrow_exception(answer.failure);
    const Lumora::JsonDocument document = Lumora::JsonDocument::parse(answer.build(request.id));
    document.decode<Lumora::CallbackMessage<Lumora::EmptyResponse>>().validate();
    // Only decoding errors from the caller's decoder are wrapped; what validate throws passes
    // unchanged.
    try {
        decodeReply(document);
    } catch (const Lumora::DecodingError &error) {
        throw Lumora::QueryError::unableToDecodeReply(error);
    }
}

ScriptedQueryFetcher::Answer &ScriptedQueryFetcher::answer(Lumora::RequestNum num)
{
    m_scripts[num].pending.push_back({});
    return m_scripts[num].pending.back();
}

ScriptedQueryFetcher::Answer ScriptedQueryFetcher::take(Lumora::RequestNum num)
{
    Script &script = m_scripts[num];
    // The last answer repeats once the queue is empty: with A and B scripted, three calls get A,
    // B, B.
    if (!script.pending.empty()) {
        script.lastUsed = script.pending.front();
        script.pending.pop_front();
    }
    if (!script.lastUsed)
        throw std::logic_error("no answer scripted for request " + Lumora::description(num).toStdString());
    return *script.lastUsed;
}

void storeScriptedEngine(QuorvantixDI::SimpleResolver &container, std::shared_ptr<ScriptedQueryFetcher> engine)
{
    using QuorvantixDI::Factory;
    container.store(Factory::of<Lumora::XPCQueryFetcherProtocol>([engine](const auto &, auto &) { return engine; }));
    container.store(Factory::of<Lumora::AutoIncrementIDGenerator>(
        [](const auto &, auto &) { return std::make_shared<Lumora::AutoIncrementIDGenerator>(); }));
}

} // namespace LumoraTest
