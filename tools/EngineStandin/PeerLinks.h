#pragma once

#include "Platform/Ipc/IpcConnection.h"
#include "Platform/Ipc/IpcExportedObject.h"
#include "Platform/Ipc/IpcListener.h"

#include <functional>
#include <memory>
#include <vector>

namespace LumoraStandin {

// The accepting side of one socket: keeps the links its peers open and forgets those that go.
class PeerLinks {
public:
    using LinkHandler = std::function<void(Platform::IpcConnection &)>;

    PeerLinks(const QString &socketPath, Platform::IpcExportedObject &exported, LinkHandler onNewLink = {});

    const std::vector<std::unique_ptr<Platform::IpcConnection>> &links() const { return m_links; }
    void sendToAll(const QString &method, const QByteArray &payload);
    // Every peer sees its link go away, as when the process ends.
    void dropAll() { m_links.clear(); }

private:
    void forget(Platform::IpcConnection *link);

    Platform::IpcListener m_listener;
    Platform::IpcExportedObject *m_exported;
    LinkHandler m_onNewLink;
    std::vector<std::unique_ptr<Platform::IpcConnection>> m_links;
};

} // namespace LumoraStandin
