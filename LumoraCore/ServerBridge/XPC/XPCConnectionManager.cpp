/*
 * Keeps two connections: one to the login item agent, which knows the engine's endpoint, and one
 * to the engine itself, which carries queries and signals. Each connection has a generation
 * number, so a late callback from a replaced one is recognized and dropped. Losses and missing
 * endpoints start retry loops, while state changes go through one queue that keeps them in order.
 * The engine is published as connected only once the listener reports the client ready. Coroutines
 * may outlive the manager, so after a co_await they test a QPointer before touching members.
 */
#include "LumoraCore/ServerBridge/XPC/XPCConnectionManager.h"

#include "LumoraCore/ServerBridge/XPC/XPCError.h"
#include "LumoraCore/ServerBridge/XPC/XPCGuiProtocol.h"
#include "LumoraCore/ServerBridge/XPC/XPCLogMessages.h"
#include "LumoraCore/ServerBridge/XPC/XPCLoginItemProtocol.h"
#include "Platform/Async/Spawn.h"
#include "Platform/Ipc/IpcConnection.h"
#include "QuorvantixDI/FatalStop.h"

namespace Lumora {

using namespace XPCLog;
using Platform::IpcConnection;

namespace {

QString boolText(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

QString errorText(const std::exception &error)
{
    return QString::fromUtf8(error.what());
}

// Tells an agent that answers but has no engine registered yet from a real failure. Callers treat
// the first as waiting and leave it to the server retry loop.
bool isEndpointMissing(const XPCError &error)
{
    return error.code() == XPCError::Code::serverGUIEndpointWasNil;
}

} // namespace

// Members are initialized in declaration order, so m_container has to be declared before the clock
// and logger that read it, and m_clock before the retry loops that take it.
XPCConnectionManager::XPCConnectionManager(Environment environment)
    : m_container(environment.container),
      m_clock(environment.clock ? std::move(environment.clock) : m_container->resolve<Platform::Clock>()),
      m_logger(Logger::xpcCategory(), *m_container), m_loginAgentRetry(m_clock, kRetryInterval, m_logger),
      m_serverRetry(m_clock, kRetryInterval, m_logger), m_cacheInitializationRetry(m_clock, kRetryInterval, m_logger),
      m_stateChanges(QStringLiteral("engine connection states"), this),
      m_loginItemRemoteInterface(XPCLoginItemRemoteProtocol::exportedInterface(*this)),
      m_guiRemoteInterface(XPCGuiRemoteProtocol::exportedInterface(*this))
{
    const std::optional<QString> machName =
        environment.info.string(QString::fromUtf8(BundleInfo::kLoginItemAgentMachNameKey));
    // Without the service name there is no agent to reach, so the process stops here instead of
    // running unconnected.
    if (!machName)
        QuorvantixDI::fatalStop(kMalformedInfo);
    m_runtimeDirectory = environment.runtimeDirectory
                             ? std::move(environment.runtimeDirectory)
                             : Platform::RuntimeDirectory::prepare(Platform::RuntimeDirectory::defaultPath());
    m_logger.log(QString::fromUtf8(kMachName) + *machName);
    m_machServiceName = *machName;
    // Connecting waits for a later turn, when the constructor has finished. If the manager is gone
    // by then, the coroutine sees a null pointer and returns.
    Platform::spawnNextTurn([self = QPointer(this)] { return initialConnection(self); },
                            QStringLiteral("initial connection to the login item agent"));
}

XPCConnectionManager::~XPCConnectionManager()
{
    // Their handlers find no current connection any more and do nothing.
    for (Link *link : {&m_loginItemAgentConnection, &m_appConnection})
        if (auto connection = takeConnection(*link))
            connection->invalidate();
}

// Held weakly, so the listener's owner decides its lifetime. With no live listener, the engine
// link counts as ready and signals are dropped.
void XPCConnectionManager::setEngineLinkListener(std::weak_ptr<EngineLinkListener> listener)
{
    m_linkListener = std::move(listener);
}

Platform::Publisher<XPCConnectionState> XPCConnectionManager::guiConnectionStatePublisher() const
{
    return m_guiConnectionState.publisher();
}

Platform::Publisher<XPCLoginItemAgentConnectionState>
XPCConnectionManager::loginItemAgentConnectionStatePublisher() const
{
    return m_loginItemAgentConnectionState.publisher();
}

QCoro::Task<> XPCConnectionManager::initialConnection(QPointer<XPCConnectionManager> self)
{
    if (!self)
        co_return;
    // A copy, because the manager may be destroyed during the await and the failure still has to
    // be logged.
    const Logger logger = self->m_logger;
    logger.log(QString::fromUtf8(kInitialConnection));
    try {
        co_await self->connectToLoginAgent();
    } catch (const XPCError &error) {
        // Only a log line is needed: connectToLoginAgent has already started the server retry loop
        // for this case.
        if (isEndpointMissing(error))
            logger.log(QString::fromUtf8(kWaitingForServerRegistration));
        else
            logger.error(QString::fromUtf8(kInitialConnectFailed) + errorText(error));
    } catch (const std::exception &error) {
        logger.error(QString::fromUtf8(kInitialConnectFailed) + errorText(error));
    }
}

// Opens the agent link and then fetches the engine endpoint through it. A missing endpoint
// publishes connecting and starts the server loop before the error is passed on; other errors are
// passed on as they are. It throws if an agent link exists, which is why
// retryToConnectToLoginAgent and reconnectToLoginAgent test for one first.
QCoro::Task<> XPCConnectionManager::connectToLoginAgent()
{
    if (m_loginItemAgentConnection.connection) {
        m_logger.log(QString::fromUtf8(kAlreadyConnectedToAgent));
        throw XPCError(XPCError::Code::alreadyConnected);
    }
    m_logger.log(QString::fromUtf8(kInitializeAgentConnection));
    auto connection = std::make_shared<IpcConnection>(m_runtimeDirectory->socketPath(m_machServiceName));
    // One counter serves both links. If the agent gets 1 and the engine 2, a new agent connection
    // gets 3, and a late callback carrying 1 no longer matches.
    const quint64 generation = ++m_lastGeneration;
    m_loginItemAgentConnection = {connection, generation};

    m_logger.log(QString::fromUtf8(kSetAgentExportedInterface));
    connection->setExportedObject(&m_loginItemRemoteInterface);
    // The agent's methods are called by name; there is no interface object to set up.
    m_logger.log(QString::fromUtf8(kSetAgentRemoteInterface));
    m_logger.log(QString::fromUtf8(kSetAgentHandlers));
    setHandlers(*connection, generation, &XPCConnectionManager::loginItemAgentConnectionInterrupted,
                &XPCConnectionManager::loginItemAgentConnectionInvalidated);
    m_logger.log(QString::fromUtf8(kResumeAgentConnection));
    // Comes after the exported object and both handlers are set, so that incoming messages and a
    // drop find them in place.
    connection->resume();

    QPointer self(this);
    try {
        co_await fetchServerEndpointFromLoginItemAgentAndConnectIfNeeded();
    } catch (const XPCError &error) {
        if (self && isEndpointMissing(error)) {
            notifyLoginItemAgentConnectionState(XPCLoginItemAgentConnectionState::connecting);
            scheduleRetryToConnectToServer();
        }
        throw;
    }
    if (self)
        notifyLoginItemAgentConnectionState(XPCLoginItemAgentConnectionState::connected);
}

// Fails in two distinct ways: IpcError when the call itself fails, and serverGUIEndpointWasNil
// when the agent answers without an endpoint. The retry logic depends on the difference.
QCoro::Task<QString> XPCConnectionManager::getServerEndpoint()
{
    // This shared copy keeps the connection alive through the call even if the manager drops its
    // own.
    const auto connection = m_loginItemAgentConnection.connection;
    if (!connection)
        throw XPCError(XPCError::Code::noLoginItemAgentConnection);
    const Logger logger = m_logger;
    logger.log(QString::fromUtf8(kGetServerGuiEndpoint));
    QByteArray payload;
    try {
        payload = co_await connection->call(QString::fromUtf8(XPCLoginItemProtocol::kServerGuiEndpointMethod), {});
    } catch (const Platform::IpcError &error) {
        logger.error(QString::fromUtf8(kFailedToGetServerGuiEndpoint) + errorText(error));
        throw;
    }
    const auto received = XPCLoginItemProtocol::endpointFromPayload(payload);
    logger.log(QString::fromUtf8(kServerGuiEndpointReceived) + boolText(received.has_value()));
    if (!received) {
        logger.log(QString::fromUtf8(kServerEndpointNotRegistered));
        throw XPCError(XPCError::Code::serverGUIEndpointWasNil);
    }
    co_return *received;
}

// Makes sure there is an engine connection, or throws. When two queries start without one, the
// first runs the fetch and the second joins its waiters; both then continue on the same connection
// or get the same exception.
QCoro::Task<> XPCConnectionManager::fetchServerEndpointFromLoginItemAgentAndConnectIfNeeded()
{
    if (m_appConnection.connection)
        co_return;
    // One request for the endpoint at a time: later callers share its outcome, so two first
    // requests end up on one engine connection.
    if (m_endpointFetch) {
        Platform::OneShot<> outcome;
        m_endpointFetch->waiters.push_back(outcome);
        co_await outcome;
        co_return;
    }
    // Shared with the local variable, so the waiters can still be settled if the manager is
    // destroyed during the fetch.
    auto fetch = std::make_shared<EndpointFetch>();
    m_endpointFetch = fetch;
    QPointer self(this);
    std::exception_ptr failure;
    try {
        co_await fetchServerEndpointAndConnect();
    } catch (...) {
        // Kept instead of thrown at once, because the waiters must hear of the failure first;
        // otherwise they would stay suspended.
        failure = std::current_exception();
    }
    // Cleared before the waiters are settled, so one that asks again starts a new fetch rather
    // than joining a finished one.
    if (self && m_endpointFetch == fetch)
        m_endpointFetch.reset();
    for (const auto &waiter : fetch->waiters)
        failure ? waiter.fail(failure) : waiter.resolve();
    if (failure)
        std::rethrow_exception(failure);
}

QCoro::Task<> XPCConnectionManager::fetchServerEndpointAndConnect()
{
    QPointer self(this);
    const QString endpoint = co_await getServerEndpoint();
    // Thrown rather than returned, so that callers sharing this fetch do not take it for a
    // success.
    if (!self)
        throw XPCError(XPCError::Code::noAppConnectionAvailable);
    // The agent may have handed the endpoint over on its own while we asked.
    if (!m_appConnection.connection)
        connectToServer(endpoint);
}

// Sets up the engine link without suspending. On return sendQuery can already use it, although the
// published state is still not connected: that lets the listener send queries while it prepares,
// before connected is announced.
void XPCConnectionManager::connectToServer(const QString &endpoint)
{
    if (m_appConnection.connection) {
        m_logger.log(QString::fromUtf8(kAlreadyConnectedToApp));
        throw XPCError(XPCError::Code::alreadyConnected);
    }
    // An endpoint name that could leave the private directory is refused before anything changes.
    const QString socketPath = m_runtimeDirectory->socketPath(endpoint);
    // False because no link was lost here, so the listener gets no engineLinkLost call.
    publishGuiConnectionState(XPCConnectionState::notConnected, false);

    m_logger.log(QString::fromUtf8(kSetupAppConnection));
    auto connection = std::make_shared<IpcConnection>(socketPath);
    const quint64 generation = ++m_lastGeneration;
    m_appConnection = {connection, generation};
    m_logger.log(QString::fromUtf8(kSetServerToGuiInterface));
    connection->setExportedObject(&m_guiRemoteInterface);
    m_logger.log(QString::fromUtf8(kSetGuiToServerInterface));
    m_logger.log(QString::fromUtf8(kSetupAppHandlers));
    setHandlers(*connection, generation, &XPCConnectionManager::serverConnectionInterrupted,
                &XPCConnectionManager::serverConnectionInvalidated);
    connection->resume();
    // Carries the generation along, so that the outcome counts only for this connection.
    Platform::spawnNextTurn([self = QPointer(this), generation] { return prepareEngineLink(self, generation); },
                            QStringLiteral("engine link preparation"));
}

QCoro::Task<> XPCConnectionManager::prepareEngineLink(QPointer<XPCConnectionManager> self, quint64 generation)
{
    if (!self)
        co_return;
    // Both default to ready, so without a listener the link goes straight on to completion.
    EngineLinkReadiness readiness{true, true};
    // The locked pointer lives until the awaited call ends, which keeps the listener alive during
    // it.
    if (const auto listener = self->m_linkListener.lock())
        readiness = co_await listener->engineLinkUp();
    if (!self)
        co_return;
    // Not ready (an engine still starting may refuse the load): the engine stays reported as not
    // connected, and the load is tried again every retry interval while this link is up.
    if (!readiness.clientReady) {
        self->scheduleRetryToInitializeCaches();
        co_return;
    }
    // Decided in turn with the other state changes, against the connection current by then.
    self->m_stateChanges.enqueue([self, generation, settingsReady = readiness.settingsReady] {
        return completeEngineLink(self, generation, settingsReady);
    });
}

// Runs in the state queue and publishes connected only for the link that was prepared. If
// generation 2 becomes ready after 4 has replaced it, the result is logged as discarded and the
// state stays as it is. Settings that are not ready change only the log line.
QCoro::Task<> XPCConnectionManager::completeEngineLink(QPointer<XPCConnectionManager> self, quint64 generation,
                                                       bool settingsReady)
{
    if (!self)
        co_return;
    if (self->m_appConnection.connection && self->m_appConnection.generation == generation) {
        self->m_logger.info(QString::fromUtf8(kCacheInitializationCompleted) + boolText(settingsReady));
        self->m_guiConnectionState = XPCConnectionState::connected;
    } else {
        self->m_logger.log(QString::fromUtf8(kCacheInitializationDiscarded));
    }
}

void XPCConnectionManager::setHandlers(IpcConnection &connection, quint64 generation, Handler onInterruption,
                                       Handler onInvalidation)
{
    // Both hold the manager weakly and name their connection, so they can tell it was replaced.
    connection.setInterruptionHandler([self = QPointer(this), generation, onInterruption] {
        if (self)
            (self->*onInterruption)(generation);
    });
    connection.setInvalidationHandler([self = QPointer(this), generation, onInvalidation] {
        if (self)
            (self->*onInvalidation)(generation);
    });
}

void XPCConnectionManager::loginItemAgentConnectionInterrupted(quint64 generation)
{
    loginItemAgentConnectionLost(generation, kAgentInterrupted);
}

void XPCConnectionManager::loginItemAgentConnectionInvalidated(quint64 generation)
{
    loginItemAgentConnectionLost(generation, kAgentInvalidated);
}

// Both tests are needed. takeConnection empties the pointer but leaves the number, so after
// generation 5 is taken, a late callback with 5 still matches the number and is stopped only by
// the null pointer.
bool XPCConnectionManager::isCurrent(const Link &link, quint64 generation, const char *message) const
{
    if (link.connection && link.generation == generation)
        return true;
    m_logger.debug(QString::fromUtf8(kReplacedConnectionHandler) + QString::fromUtf8(message));
    return false;
}

// Handles interruption and invalidation alike. Whichever comes first empties the link, so the
// other fails isCurrent and a single loss is not handled twice.
void XPCConnectionManager::loginItemAgentConnectionLost(quint64 generation, const char *message)
{
    if (!isCurrent(m_loginItemAgentConnection, generation, message))
        return;
    m_logger.warning(QString::fromUtf8(message));
    // Dropped, not invalidated: its calls have failed already and it stays down.
    takeConnection(m_loginItemAgentConnection);
    notifyLoginItemAgentConnectionState(XPCLoginItemAgentConnectionState::disconnected);
    scheduleRetryToConnectToLoginAgent();
}

void XPCConnectionManager::serverConnectionInterrupted(quint64 generation)
{
    if (!isCurrent(m_appConnection, generation, kServerInterrupted))
        return;
    m_logger.warning(QString::fromUtf8(kServerInterrupted));
    // Invalidated here, its own invalidation handler will find it replaced: the steps it would
    // take are taken right away, so serverCrashed and error always come in that order.
    takeConnection(m_appConnection)->invalidate();
    publishGuiConnectionState(XPCConnectionState::serverCrashed, true);
    serverConnectionDropped();
}

// Acts only when no interruption came first; after one, the link is already empty and isCurrent
// turns this call away.
void XPCConnectionManager::serverConnectionInvalidated(quint64 generation)
{
    if (!isCurrent(m_appConnection, generation, kServerInvalidated))
        return;
    takeConnection(m_appConnection)->invalidate();
    serverConnectionDropped();
}

// Common end of both ways to lose the engine. The agent link is left alone, because the retry loop
// asks it for the endpoint again.
void XPCConnectionManager::serverConnectionDropped()
{
    m_logger.warning(QString::fromUtf8(kServerInvalidated));
    scheduleRetryToConnectToServer();
    publishGuiConnectionState(XPCConnectionState::error, true);
}

// Empties the link before the caller can invalidate the connection, so handlers fired by that find
// nothing current. Ownership passes to the caller, an ignored result just releases this reference,
// and an empty link gives null.
std::shared_ptr<IpcConnection> XPCConnectionManager::takeConnection(Link &link)
{
    auto connection = std::exchange(link.connection, nullptr);
    // Messages still queued for it must not reach this object once it is gone.
    if (connection)
        connection->setExportedObject(nullptr);
    return connection;
}

void XPCConnectionManager::notifyLoginItemAgentConnectionState(XPCLoginItemAgentConnectionState state)
{
    m_stateChanges.enqueue([self = QPointer(this), state] { return applyLoginItemAgentConnectionState(self, state); });
}

QCoro::Task<> XPCConnectionManager::applyLoginItemAgentConnectionState(QPointer<XPCConnectionManager> self,
                                                                       XPCLoginItemAgentConnectionState state)
{
    if (self)
        self->m_loginItemAgentConnectionState = state;
    co_return;
}

void XPCConnectionManager::publishGuiConnectionState(XPCConnectionState state, bool linkLost)
{
    m_stateChanges.enqueue(
        [self = QPointer(this), state, linkLost] { return applyGuiConnectionState(self, state, linkLost); });
}

// With linkLost set, the listener finishes its engineLinkLost work before the new state is
// published. Since this runs in the queue, a later completeEngineLink waits for it as well and
// cannot announce connected in between.
QCoro::Task<> XPCConnectionManager::applyGuiConnectionState(QPointer<XPCConnectionManager> self,
                                                            XPCConnectionState state, bool linkLost)
{
    if (!self)
        co_return;
    if (linkLost) {
        if (const auto listener = self->m_linkListener.lock()) {
            co_await listener->engineLinkLost();
            if (!self)
                co_return;
        }
    }
    self->m_guiConnectionState = state;
}

// The first callback logs a pass and the second performs it; a pass returning true ends the loop.
// While a loop is running, start refuses a second one, so repeated losses do not pile up timers.
void XPCConnectionManager::scheduleRetryToConnectToLoginAgent()
{
    const bool started = m_loginAgentRetry.start(
        [self = QPointer(this)] {
            if (self)
                self->m_logger.log(QString::fromUtf8(kAgentRetryTimer));
        },
        [self = QPointer(this)] { return retryToConnectToLoginAgent(self); });
    if (!started)
        m_logger.log(QString::fromUtf8(kAgentRetryAlreadyRunning));
}

void XPCConnectionManager::scheduleRetryToConnectToServer()
{
    const bool started = m_serverRetry.start(
        [self = QPointer(this)] {
            if (self)
                self->m_logger.log(QString::fromUtf8(kServerRetryTimer));
        },
        [self = QPointer(this)] { return retryToConnectToServer(self); });
    if (!started)
        m_logger.log(QString::fromUtf8(kServerRetryAlreadyRunning));
}

void XPCConnectionManager::scheduleRetryToInitializeCaches()
{
    // Already running: it goes on with whichever engine connection is current at its next pass.
    (void)m_cacheInitializationRetry.start(
        [self = QPointer(this)] {
            if (self)
                self->m_logger.log(QString::fromUtf8(kCacheInitializationRetryTimer));
        },
        [self = QPointer(this)] { return retryToInitializeCaches(self); });
}

QCoro::Task<bool> XPCConnectionManager::retryToInitializeCaches(QPointer<XPCConnectionManager> self)
{
    // Ends with the link: a new engine connection loads the caches on its own.
    if (!self || !self->m_appConnection.connection || self->m_guiConnectionState == XPCConnectionState::connected)
        co_return true;
    // Read before the await, so readiness gained on an old link cannot mark a newer one as
    // connected.
    const quint64 generation = self->m_appConnection.generation;
    EngineLinkReadiness readiness{true, true};
    if (const auto listener = self->m_linkListener.lock())
        readiness = co_await listener->engineLinkUp();
    if (!self)
        co_return true;
    // The listener wrote the failure to the log.
    if (!readiness.clientReady)
        co_return false;
    self->m_stateChanges.enqueue([self, generation, settingsReady = readiness.settingsReady] {
        return completeEngineLink(self, generation, settingsReady);
    });
    co_return true;
}

QCoro::Task<bool> XPCConnectionManager::retryToConnectToLoginAgent(QPointer<XPCConnectionManager> self)
{
    // An existing agent link, perhaps opened by reconnectToLoginAgent, leaves nothing to do and
    // ends the loop.
    if (!self || self->m_loginItemAgentConnection.connection)
        co_return true;
    const Logger logger = self->m_logger;
    std::optional<QString> failure;
    try {
        co_await self->connectToLoginAgent();
    } catch (const XPCError &error) {
        // Without an endpoint the agent is up: the server loop takes over.
        if (!isEndpointMissing(error))
            failure = errorText(error);
    } catch (const std::exception &error) {
        failure = errorText(error);
    }
    if (!failure)
        co_return true;
    logger.log(QString::fromUtf8(kAgentStillUnreachable) + *failure);
    // False while the manager lives, which asks for another pass; true once it is gone, which ends
    // the loop.
    co_return !self;
}

// Tries for an engine connection until one exists. Any failure, including a missing agent link,
// leads to another pass.
QCoro::Task<bool> XPCConnectionManager::retryToConnectToServer(QPointer<XPCConnectionManager> self)
{
    if (!self)
        co_return true;
    const Logger logger = self->m_logger;
    std::optional<QString> failure;
    try {
        co_await self->fetchServerEndpointFromLoginItemAgentAndConnectIfNeeded();
    } catch (const std::exception &error) {
        failure = errorText(error);
    }
    if (failure) {
        logger.log(QString::fromUtf8(kServerStillUnreachable) + *failure);
        co_return !self;
    }
    if (!self)
        co_return true;
    logger.info(QString::fromUtf8(kServerTransportRestored));
    // Moves the agent state on from connecting, which was published while the endpoint was
    // missing.
    self->notifyLoginItemAgentConnectionState(XPCLoginItemAgentConnectionState::connected);
    co_return true;
}

// Connects on request and reports failures through the log and the published state instead of
// throwing them. An agent link that is still open is reused and only the endpoint is fetched;
// otherwise connectToLoginAgent does the whole work and publishes connected itself.
QCoro::Task<> XPCConnectionManager::reconnectToLoginAgent()
{
    m_logger.info(QString::fromUtf8(kReconnectRequested));
    QPointer self(this);
    const Logger logger = m_logger;
    std::optional<QString> failure;
    bool endpointMissing = false;
    try {
        if (m_loginItemAgentConnection.connection) {
            co_await fetchServerEndpointFromLoginItemAgentAndConnectIfNeeded();
            if (self)
                notifyLoginItemAgentConnectionState(XPCLoginItemAgentConnectionState::connected);
        } else {
            co_await connectToLoginAgent();
        }
    } catch (const XPCError &error) {
        // Kept apart from failure: a missing endpoint ends in connecting with a retry, other
        // errors in disconnected.
        endpointMissing = isEndpointMissing(error);
        if (!endpointMissing)
            failure = errorText(error);
    } catch (const std::exception &error) {
        failure = errorText(error);
    }
    if (endpointMissing) {
        logger.log(QString::fromUtf8(kReconnectServerNotReady));
        if (self) {
            notifyLoginItemAgentConnectionState(XPCLoginItemAgentConnectionState::connecting);
            // Needed when the open agent link was reused. After connectToLoginAgent the loop may
            // already be running, and this call then only logs that.
            scheduleRetryToConnectToServer();
        }
    } else if (failure) {
        logger.error(QString::fromUtf8(kReconnectFailed) + *failure);
        if (self)
            notifyLoginItemAgentConnectionState(XPCLoginItemAgentConnectionState::disconnected);
    }
}

// Connects on demand, sends the bytes and returns the raw reply undecoded. The data is taken by
// value because it must survive the suspension while the connection is made.
QCoro::Task<QByteArray> XPCConnectionManager::sendQuery(QByteArray data)
{
    QPointer self(this);
    co_await fetchServerEndpointFromLoginItemAgentAndConnectIfNeeded();
    // Tested again because the link may have dropped, or the manager gone, between the end of the
    // fetch and this point.
    if (!self || !m_appConnection.connection)
        throw XPCError(XPCError::Code::noAppConnectionAvailable);
    // Held for the call: a connection that drops fails the call, it never leaves it waiting.
    const auto connection = m_appConnection.connection;
    const Logger logger = m_logger;
    try {
        const QByteArray bytes =
            co_await connection->call(QString::fromUtf8(XPCGuiProtocol::kProcessQueryMethod), std::move(data));
        logger.log(QString::fromUtf8(kReceivedRawCallbackLength) + QString::number(bytes.size()));
        co_return bytes;
    } catch (const Platform::IpcError &error) {
        logger.error(QString::fromUtf8(kFailedToSendQuery) + errorText(error));
        throw;
    }
}

void XPCConnectionManager::processType(std::function<void(qint64)> reply)
{
    m_logger.log(QString::fromUtf8(kQueryProcessType));
    reply(kFrontEndProcessType);
}

// The agent's way of handing over an endpoint unasked. It may overtake a running fetch, which then
// finds the link set and leaves it alone. Connection errors are logged here and not passed back to
// the agent.
void XPCConnectionManager::serverIsRunning(const std::optional<QString> &endpoint)
{
    m_logger.log(QString::fromUtf8(kServerIsRunning));
    if (!endpoint) {
        m_logger.error(QString::fromUtf8(kNilEndpoint));
        return;
    }
    try {
        connectToServer(*endpoint);
    } catch (const XPCError &error) {
        // Already connected: said by its own line. The loops and requests find the engine.
        if (error.code() != XPCError::Code::alreadyConnected)
            m_logger.warning(QString::fromUtf8(kEndpointRefused) + errorText(error));
    } catch (const std::exception &error) {
        // A name that could leave the private directory, say: support must be able to see why.
        m_logger.warning(QString::fromUtf8(kEndpointRefused) + errorText(error));
    }
}

// Absent data reaches the listener as an empty array, so it cannot tell the two apart.
void XPCConnectionManager::processSignal(const std::optional<QByteArray> &data)
{
    if (const auto listener = m_linkListener.lock())
        listener->engineSignalReceived(data.value_or(QByteArray()));
}

} // namespace Lumora
