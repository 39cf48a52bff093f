/*
 * Decodes each drive signal into its typed body, then applies it to the cache. A body that cannot
 * be read throws the operation's own error code before the cache is touched.
 */
#include "LumoraCore/ServerBridge/Signal/DriveSignalHandler.h"

#include "LumoraCore/ServerBridge/Signal/CoherentCacheSignalUpdates.h"
#include "LumoraCore/ServerBridge/Signal/SignalBodyDecoding.h"

namespace Lumora {

DriveSignalHandler::DriveSignalHandler(QuorvantixDI::SimpleResolvable *container)
    : m_coherentCache(std::nullopt, std::nullopt, container)
{
}

QCoro::Task<> DriveSignalHandler::handleDriveAddedOrUpdated(SignalDocument document)
{
    // Not const, so that the drive description can be moved out below.
    auto signal = decodeSignalBody<DriveInfoSignal>(document, SignalError::Code::unableToGetDriveFromSignal);
    co_await CoherentCacheSignalUpdates::addOrUpdateDriveSignal(*m_coherentCache, std::move(signal.body.driveInfo));
}

QCoro::Task<> DriveSignalHandler::handleDriveRemoved(SignalDocument document)
{
    const auto signal =
        decodeSignalBody<DriveRemoveSignal>(document, SignalError::Code::unableToGetDriveDbIdFromSignal);
    // Only the drive's id is known here, so no account or user is passed.
    co_await m_coherentCache->removeDrive(signal.body.driveDbId);
}

} // namespace Lumora
