#pragma once

#include "LumoraCore/Constants/BundleInfo.h"
#include "LumoraCore/Logging/Logger.h"
#include "LumoraCore/ServerBridge/XPC/XPCConnectionProvider.h"
#include "LumoraCore/ServerBridge/XPC/XPCExportedInterface.h"
#include "LumoraCore/ServerBridge/XPC/XPCGuiRemoteProtocol.h"
#include "LumoraCore/ServerBridge/XPC/XPCLoginItemRemoteProtocol.h"
#include "LumoraCore/ServerBridge/XPC/XPCRetryLoop.h"
#include "Platform/Async/OneShot.h"
#include "Platform/Async/SerialTaskQueue.h"
#include "Platform/Ipc/RuntimeDirectory.h"
#include "Platform/Reactive/Published.h"
#include "QuorvantixDI/LazyInjectService.h"

#include <QObject>
#include <QPointer>

#include <memory>
#include <optional>
#include <vector>

namespace Platform {
class IpcConnection;
}

namespace Lumora {

// The front end's only link to the engine: a connection to the login-item agent, which hands
// out the engine's endpoint, and a connection to that endpoint. It publishes a state per link,
// retries every 10 seconds when a link is lost or the engine has not registered yet, and after
// every new engine connection waits for its listener's work before reporting it connected; work
// that fails is tried again every 10 seconds while that link is up.
//
// Everything runs on the GUI thread. Connection handlers act only for the connection that is
// current on their link, so a late handler of a replaced connection never touches its
// successor. Engine states are applied through one ordered queue.
class XPCConnectionManager final : public QObject,
                                   public XPCConnectionProvider,
                                   public XPCLoginItemRemoteProtocol,
                                   public XPCGuiRemoteProtocol {
    Q_OBJECT

public:
    static constexpr Platform::Duration kRetryInterval = std::chrono::seconds(10);
    // The front end's process type in the engine's numbering.
    static constexpr qint64 kFrontEndProcessType = 2;

    struct Environment {
        BundleInfo info = BundleInfo::main();
        // Where the sockets live; by default the user's private runtime directory.
        std::optional<Platform::RuntimeDirectory> runtimeDirectory;
        // The container's clock when not given.
        std::shared_ptr<Platform::Clock> clock;
        QuorvantixDI::SimpleResolvable *container = nullptr;
    };

    // Reads the agent's service name (a missing one stops the process) and starts connecting.
    explicit XPCConnectionManager(Environment environment);
    ~XPCConnectionManager() override;

    QCoro::Task<QByteArray> sendQuery(QByteArray data) override;
    XPCConnectionState guiConnectionState() const override { return m_guiConnectionState; }
    Platform::Publisher<XPCConnectionState> guiConnectionStatePublisher() const override;
    XPCLoginItemAgentConnectionState loginItemAgentConnectionState() const override
    {
        return m_loginItemAgentConnectionState;
    }
    Platform::Publisher<XPCLoginItemAgentConnectionState> loginItemAgentConnectionStatePublisher() const override;
    QCoro::Task<> reconnectToLoginAgent() override;
    // Without a listener nothing is waited for and signals are dropped.
    void setEngineLinkListener(std::weak_ptr<EngineLinkListener> listener) override;

    void processType(std::function<void(qint64)> reply) override;
    void serverIsRunning(const std::optional<QString> &endpoint) override;
    void processSignal(const std::optional<QByteArray> &data) override;

private:
    struct Link {
        std::shared_ptr<Platform::IpcConnection> connection;
        // Tells this link's connections apart, so a handler can check it is still current.
        quint64 generation = 0;
    };
    // Callers that asked for the engine endpoint while a request for it was already out.
    struct EndpointFetch {
        std::vector<Platform::OneShot<>> waiters;
    };

    QCoro::Task<> connectToLoginAgent();
    QCoro::Task<QString> getServerEndpoint();
    QCoro::Task<> fetchServerEndpointFromLoginItemAgentAndConnectIfNeeded();
    QCoro::Task<> fetchServerEndpointAndConnect();
    void connectToServer(const QString &endpoint);

    using Handler = void (XPCConnectionManager::*)(quint64 generation);
    void setHandlers(Platform::IpcConnection &connection, quint64 generation, Handler onInterruption,
                     Handler onInvalidation);
    void loginItemAgentConnectionInterrupted(quint64 generation);
    void loginItemAgentConnectionInvalidated(quint64 generation);
    void loginItemAgentConnectionLost(quint64 generation, const char *message);
    // Whether the handler's connection is still the link's; a replaced one's handler says so in
    // the log (message: what it would have written) and does nothing.
    bool isCurrent(const Link &link, quint64 generation, const char *message) const;
    void serverConnectionInterrupted(quint64 generation);
    void serverConnectionInvalidated(quint64 generation);
    void serverConnectionDropped();
    std::shared_ptr<Platform::IpcConnection> takeConnection(Link &link);

    void notifyLoginItemAgentConnectionState(XPCLoginItemAgentConnectionState state);
    void publishGuiConnectionState(XPCConnectionState state, bool linkLost);
    void scheduleRetryToConnectToLoginAgent();
    void scheduleRetryToConnectToServer();
    void scheduleRetryToInitializeCaches();

    static QCoro::Task<> initialConnection(QPointer<XPCConnectionManager> self);
    static QCoro::Task<> prepareEngineLink(QPointer<XPCConnectionManager> self, quint64 generation);
    static QCoro::Task<> completeEngineLink(QPointer<XPCConnectionManager> self, quint64 generation,
                                            bool settingsReady);
    static QCoro::Task<> applyLoginItemAgentConnectionState(QPointer<XPCConnectionManager> self,
                                                            XPCLoginItemAgentConnectionState state);
    static QCoro::Task<> applyGuiConnectionState(QPointer<XPCConnectionManager> self, XPCConnectionState state,
                                                 bool linkLost);
    static QCoro::Task<bool> retryToConnectToLoginAgent(QPointer<XPCConnectionManager> self);
    static QCoro::Task<bool> retryToConnectToServer(QPointer<XPCConnectionManager> self);
    static QCoro::Task<bool> retryToInitializeCaches(QPointer<XPCConnectionManager> self);

    QuorvantixDI::SimpleResolvable *m_container;
    std::shared_ptr<Platform::Clock> m_clock;
    Logger m_logger;
    std::weak_ptr<EngineLinkListener> m_linkListener;
    Platform::Published<XPCConnectionState> m_guiConnectionState{XPCConnectionState::notConnected};
    Platform::Published<XPCLoginItemAgentConnectionState> m_loginItemAgentConnectionState{
        XPCLoginItemAgentConnectionState::connecting};
    XPCRetryLoop m_loginAgentRetry;
    XPCRetryLoop m_serverRetry;
    XPCRetryLoop m_cacheInitializationRetry;
    // State changes in the order they were decided, each after the work it waits for.
    Platform::SerialTaskQueue m_stateChanges;
    QString m_machServiceName;
    std::optional<Platform::RuntimeDirectory> m_runtimeDirectory;
    Link m_loginItemAgentConnection;
    Link m_appConnection;
    quint64 m_lastGeneration = 0;
    std::shared_ptr<EndpointFetch> m_endpointFetch;
    XPCExportedInterface m_loginItemRemoteInterface;
    XPCExportedInterface m_guiRemoteInterface;
};

} // namespace Lumora

QX_DI_TYPE_NAME(Lumora::XPCConnectionManager, "XPCConnectionManager");
