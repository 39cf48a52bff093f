#include "LumoraCore/ServerBridge/Signal/DriveSignalHandler.h"

#include "LumoraCore/ServerBridge/Signal/CoherentCacheSignalUpdates.h"
#include "LumoraCore/ServerBridge/Signal/SignalBodyDecoding.h"

namespace Lumora {

DriveSignalHandler::DriveSignalHandler(QuorvantixDI::SimpleResolvable *container)
    : m_coherentCache(std::nullopt, std::nullopt, container)
{
}

QCoro::Task<> DriveSignalHandler::handleDriveAddedOrUpdated(QByteArray data)
{
    auto signal = decodeSignalBody<DriveInfoSignal>(data, SignalError::Code::unableToGetDriveFromSignal);
    co_await CoherentCacheSignalUpdates::addOrUpdateDriveSignal(*m_coherentCache, std::move(signal.body.driveInfo));
}

QCoro::Task<> DriveSignalHandler::handleDriveRemoved(QByteArray data)
{
    const auto signal = decodeSignalBody<DriveRemoveSignal>(data, SignalError::Code::unableToGetDriveDbIdFromSignal);
    co_await m_coherentCache->removeDrive(signal.body.driveDbId);
}

} // namespace Lumora
