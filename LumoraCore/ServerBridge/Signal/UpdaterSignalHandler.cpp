/*
 * Decodes the two updater signals, logs them and passes their content to the updater cache. In
 * both methods the log line is written before the cache call, so the event is on record even if
 * that call fails.
 */
#include "LumoraCore/ServerBridge/Signal/UpdaterSignalHandler.h"

#include "LumoraCore/ServerBridge/Signal/DTOs/UpdaterShowDialogSignal.h"
#include "LumoraCore/ServerBridge/Signal/SignalBodyDecoding.h"

namespace Lumora {

UpdaterSignalHandler::UpdaterSignalHandler(QuorvantixDI::SimpleResolvable *container)
    : m_updaterCache(std::nullopt, std::nullopt, container), m_logger(Logger::xpcCategory(), *container)
{
}

QCoro::Task<> UpdaterSignalHandler::handleShowDialog(SignalDocument document)
{
    const auto signal =
        decodeSignalBody<UpdaterShowDialogSignal>(document, SignalError::Code::unableToGetVersionInfoFromSignal);
    VersionInfo versionInfo = signal.body.versionInfo.asVersionInfo();
    // The message is built first because versionInfo is moved into the cache call below and its
    // tag may be gone afterwards.
    m_logger.info(QLatin1String(kUpdateAvailable) + versionInfo.tag + QStringLiteral(" (build: ") +
                  QString::number(versionInfo.buildVersion) + u')');
    co_await m_updaterCache->requestShowUpdateDialog(std::move(versionInfo));
}

QCoro::Task<> UpdaterSignalHandler::handleStateChanged(SignalDocument document)
{
    const auto signal =
        decodeSignalBody<UpdaterStateChangedSignal>(document, SignalError::Code::unableToGetUpdateStateFromSignal);
    const LMC::UpdateState state = signal.body.updateState;
    const QString message = QLatin1String(kStateChanged) + Lumora::description(state);
    // Switching on the number also covers states without a case here; they are logged as
    // information.
    switch (qint32(state)) {
    case 7: // download error
    case 8: // update error
        m_logger.error(message);
        break;
    case 6: // check error
        m_logger.warning(message);
        break;
    default:
        m_logger.info(message);
    }
    // The error states are stored like the others; the switch affects only the log level.
    co_await m_updaterCache->setUpdateState(state);
}

} // namespace Lumora
