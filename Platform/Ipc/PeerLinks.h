#pragma once

#include "Platform/Ipc/IpcConnection.h"
#include "Platform/Ipc/IpcExportedObject.h"
#include "Platform/Ipc/IpcListener.h"

#include <functional>
#include <memory>
#include <vector>

namespace Platform {

// The accepting side of one socket: keeps the links its peers open and forgets those that go.
class PeerLinks {
public:
    using LinkHandler = std::function<void(IpcConnection &)>;

    PeerLinks(const QString &socketPath, IpcExportedObject &exported, LinkHandler onNewLink = {});

    std::size_t count() const { return m_links.size(); }
    const std::vector<std::unique_ptr<IpcConnection>> &links() const { return m_links; }
    void sendToAll(const QString &method, const QByteArray &payload);
    // Every peer sees its link go away, as when the process ends.
    void dropAll() { m_links.clear(); }

private:
    void forget(IpcConnection *link);

    IpcListener m_listener;
    IpcExportedObject *m_exported;
    LinkHandler m_onNewLink;
    std::vector<std::unique_ptr<IpcConnection>> m_links;
};

} // namespace Platform
