/*
 * Keeps the two endpoints an engine registers and passes them on to front ends. Whichever comes
 * first, a GUI endpoint reaches a connected front end: registering it sends the running message to
 * the open links, and greet() sends it to a link that arrives later. An extension endpoint is only
 * stored until someone asks for it.
 */
#include "tools/EngineStandin/StandinAgent.h"

#include "LumoraCore/ServerBridge/XPC/XPCLoginItemRemoteProtocol.h"
#include "tools/EngineStandin/StandinLog.h"

namespace LumoraStandin {

using Remote = Lumora::XPCLoginItemRemoteProtocol;

StandinAgent::StandinAgent(const QString &socketPath)
    : m_interface(exportedInterface(*this)), m_links(socketPath, m_interface, [this](auto &link) { greet(link); })
{
    qCInfo(standinLog) << "agent listening on" << socketPath;
}

void StandinAgent::setServerExtEndpoint(const QString &endpoint)
{
    m_extEndpoint = endpoint;
}

void StandinAgent::setServerGuiEndpoint(const QString &endpoint)
{
    m_guiEndpoint = endpoint;
    qCInfo(standinLog) << "engine registered its endpoint" << endpoint;
    m_links.sendToAll(QString::fromLatin1(Remote::kServerIsRunningMethod), endpointPayload(m_guiEndpoint));
}

void StandinAgent::dropLinks()
{
    qCInfo(standinLog) << "closing the front ends' links to the agent";
    m_links.dropAll();
}

void StandinAgent::greet(Platform::IpcConnection &link)
{
    qCInfo(standinLog) << "a front end connected to the agent";
    link.call(
        QString::fromLatin1(Remote::kProcessTypeMethod), {},
        [](const QByteArray &answer) { qCInfo(standinLog) << "front end process type:" << answer; },
        [](const Platform::IpcError &error) { qCWarning(standinLog) << "process type not answered:" << error.what(); });
    // Before registration there is nothing to announce; this link is then told by
    // setServerGuiEndpoint().
    if (m_guiEndpoint)
        link.send(QString::fromLatin1(Remote::kServerIsRunningMethod), endpointPayload(m_guiEndpoint));
}

} // namespace LumoraStandin
