/*
 * Answers endpoint and engine requests at once, or parks their callbacks while holdReplies is set
 * so a test picks the moment of the answer.
 */
#include "support/TestEnginePeers.h"

namespace LumoraTest {

void TestAgent::serverGuiEndpoint(EndpointReply reply)
{
    ++guiEndpointRequests;
    if (holdReplies)
        heldReplies.push_back(std::move(reply));
    else
        reply(guiEndpoint);
}

void TestAgent::releaseHeldReplies()
{
    holdReplies = false;
    // The list is emptied before the first reply runs, so a request made from inside a reply
    // cannot disturb this loop.
    for (auto &reply : std::exchange(heldReplies, {}))
        reply(guiEndpoint);
}

void TestAgent::pushServerIsRunning(const std::optional<QString> &endpoint)
{
    m_links.sendToAll(Lumora::XPCLoginItemRemoteProtocol::kServerIsRunningMethod, endpointPayload(endpoint));
}

void TestEngine::processQuery(const QByteArray &data, Callback callback)
{
    queries.push_back(data);
    if (holdReplies)
        heldReplies.push_back(std::move(callback));
    else
        callback(reply(data));
}

void TestEngine::pushSignal(const QByteArray &signal)
{
    m_links.sendToAll(Lumora::XPCGuiRemoteProtocol::kProcessSignalMethod, signal);
}

} // namespace LumoraTest
