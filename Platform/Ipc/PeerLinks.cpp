/*
 * Owns the connections one listener accepts. Each link gets the exported object and an
 * interruption handler that erases it, is resumed and stored, and only then shown to onNewLink.
 */
#include "Platform/Ipc/PeerLinks.h"

#include <algorithm>

namespace Platform {

PeerLinks::PeerLinks(const QString &socketPath, IpcExportedObject &exported, LinkHandler onNewLink)
    : m_listener(socketPath), m_exported(&exported), m_onNewLink(std::move(onNewLink))
{
    m_listener.setConnectionHandler([this](std::unique_ptr<IpcConnection> connection) {
        IpcConnection *link = connection.get();
        link->setExportedObject(m_exported);
        // Handlers run on a later event-loop turn, so the link is already in m_links when forget()
        // looks for it.
        link->setInterruptionHandler([this, link] { forget(link); });
        link->resume();
        m_links.push_back(std::move(connection));
        if (m_onNewLink)
            m_onNewLink(*link);
    });
    m_listener.listen();
}

void PeerLinks::sendToAll(const QString &method, const QByteArray &payload)
{
    for (const auto &link : m_links)
        link->send(method, payload);
}

void PeerLinks::forget(IpcConnection *link)
{
    std::erase_if(m_links, [link](const auto &held) { return held.get() == link; });
}

} // namespace Platform
