/*
 * Decodes the user signals and awaits the matching change in the coherent cache; a body that
 * cannot be decoded throws before the cache is touched.
 */
#include "LumoraCore/ServerBridge/Signal/UserSignalHandler.h"

#include "LumoraCore/ServerBridge/Signal/DTOs/UserInfoSignal.h"
#include "LumoraCore/ServerBridge/Signal/SignalBodyDecoding.h"

namespace Lumora {

UserSignalHandler::UserSignalHandler(QuorvantixDI::SimpleResolvable *container)
    : m_coherentCache(std::nullopt, std::nullopt, container)
{
}

QCoro::Task<> UserSignalHandler::handleUser(SignalDocument document)
{
    const auto signal = decodeSignalBody<UserInfoSignal>(document, SignalError::Code::unableToGetUserFromSignal);
    // The updateSignal option tells the cache that the user comes from a signal.
    co_await m_coherentCache->updateUser(makeUser(signal.body.userInfo), User::UpdateOptions::updateSignal);
}

QCoro::Task<> UserSignalHandler::handleUserRemoved(SignalDocument document)
{
    // A removal carries only the user's database id, hence its own body type and error code.
    const auto signal = decodeSignalBody<UserRemoveSignal>(document, SignalError::Code::unableToGetUserDbIdFromSignal);
    co_await m_coherentCache->removeUser(signal.body.userDbId);
}

} // namespace Lumora
