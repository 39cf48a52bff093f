/*
 * Ties the state of the engine link to the front end's caches. The transport calls the session as
 * its listener, and the readiness returned from engineLinkUp tells it how far loading got. The
 * caches and the signal processor are injected lazily, so building the session does not yet need
 * them.
 */
#include "LumoraCore/Session/EngineSession.h"

#include "LumoraCore/ServerBridge/XPC/XPCLogMessages.h"
#include "Platform/Async/FailureText.h"

namespace Lumora {

using namespace XPCLog;

EngineSession::EngineSession(QuorvantixDI::SimpleResolvable *container)
    : m_logger(Logger::xpcCategory(), *container), m_signalProcessor(std::nullopt, std::nullopt, container),
      m_coherentCache(std::nullopt, std::nullopt, container), m_settingsCache(std::nullopt, std::nullopt, container),
      m_vfsConversionCache(std::nullopt, std::nullopt, container)
{
}

std::shared_ptr<EngineSession> EngineSession::start(QuorvantixDI::SimpleResolvable &container)
{
    auto session = std::make_shared<EngineSession>(&container);
    session->m_transport = container.resolve<XPCConnectionProvider>();
    // Registered last, so a callback finds the session complete, with its transport already set.
    session->m_transport->setEngineLinkListener(session);
    return session;
}

QCoro::Task<EngineLinkReadiness> EngineSession::engineLinkUp()
{
    // Logger and caches are taken into locals before the first co_await, so the rest of the
    // coroutine reads no member of the session.
    const Logger logger = m_logger;
    const auto coherentCache = m_coherentCache.wrappedValue();
    const auto settingsCache = m_settingsCache.wrappedValue();
    logger.info(QString::fromUtf8(kCacheInitializationStarted));
    std::optional<QString> coherentCacheFailure;
    try {
        co_await coherentCache->clearAndRefresh();
    } catch (...) {
        // The text is taken inside the handler because std::current_exception is null once it has
        // been left.
        coherentCacheFailure = Platform::failureText(std::current_exception());
    }
    if (coherentCacheFailure) {
        // The engine stays reported as not connected until a load succeeds.
        logger.error(QString::fromUtf8(kCacheInitializationFailed) + QString::fromUtf8(kFailureCause) +
                     *coherentCacheFailure);
        // The settings are not tried after a failed cache load, so both flags are false.
        co_return EngineLinkReadiness{false, false};
    }
    std::optional<QString> settingsFailure;
    try {
        co_await settingsCache->refresh();
    } catch (...) {
        settingsFailure = Platform::failureText(std::current_exception());
    }
    const bool settingsReady = !settingsFailure;
    // A settings failure alone is only a warning: the link still counts as ready, with the second
    // flag false.
    if (settingsFailure)
        logger.warning(QString::fromUtf8(kSettingsRefreshFailed) + QString::fromUtf8(kFailureCause) + *settingsFailure);
    co_return EngineLinkReadiness{true, settingsReady};
}

QCoro::Task<> EngineSession::engineLinkLost()
{
    // Conversions in flight are void once the engine link is gone, before anyone hears of it.
    const auto conversions = m_vfsConversionCache.wrappedValue();
    // The local keeps the cache alive while the clearing is awaited.
    co_await conversions->clear();
}

void EngineSession::engineSignalReceived(const QByteArray &data)
{
    m_signalProcessor->enqueue(data);
}

} // namespace Lumora
