/*
 * Carries the engine's account signals into the coherent cache. Each handler decodes the body
 * before it awaits the cache, so a body that fails to decode throws and leaves the cache as it
 * was.
 */
#include "LumoraCore/ServerBridge/Signal/AccountSignalHandler.h"

#include "LumoraCore/ServerBridge/Signal/DTOs/AccountInfoSignal.h"
#include "LumoraCore/ServerBridge/Signal/SignalBodyDecoding.h"

namespace Lumora {

AccountSignalHandler::AccountSignalHandler(QuorvantixDI::SimpleResolvable *container)
    : m_coherentCache(std::nullopt, std::nullopt, container)
{
}

QCoro::Task<> AccountSignalHandler::handleAccountAddedOrUpdated(SignalDocument document)
{
    const auto signal = decodeSignalBody<AccountInfoSignal>(document, SignalError::Code::unableToGetAccountFromSignal);
    co_await m_coherentCache->addOrUpdateAccount(makeAccount(signal.body.accountInfo));
}

QCoro::Task<> AccountSignalHandler::handleAccountRemoved(SignalDocument document)
{
    // Removal needs just the id, so it has its own body type and error code.
    const auto signal =
        decodeSignalBody<AccountRemoveSignal>(document, SignalError::Code::unableToGetAccountDbIdFromSignal);
    co_await m_coherentCache->removeAccount(signal.body.accountDbId);
}

} // namespace Lumora
