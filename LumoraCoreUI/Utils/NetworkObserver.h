#pragma once

#include "LumoraCoreUI/Utils/Network/NetworkPathSource.h"
#include "Platform/Reactive/Published.h"

#include <QObject>

#include <memory>

namespace Lumora {

// Whether the computer has a usable network path, for screens that show an offline state.
// Each such screen makes its own observer. The flag is true from construction until the first
// path arrives, and is written on the GUI thread only. Every path report assigns it, so its
// observers hear of each report even when the value stays the same.
class NetworkObserver : public QObject {
    Q_OBJECT

public:
    // Starts monitoring at once; the default source is Qt's network information backend.
    explicit NetworkObserver(QObject *parent = nullptr);
    NetworkObserver(std::unique_ptr<NetworkPathSource> source, QObject *parent = nullptr);
    // Stops the monitor.
    ~NetworkObserver() override;

    bool isConnected() const { return m_isConnected.value(); }
    // The current value at once, then every assignment (sent before it is stored).
    Platform::Publisher<bool> isConnectedPublisher() const { return m_isConnected.publisher(); }

    static bool isUsablePath(NetworkPathStatus status);

private:
    void update(NetworkPathStatus status);

    std::unique_ptr<NetworkPathSource> m_monitor;
    Platform::Published<bool> m_isConnected{true};
};

} // namespace Lumora
