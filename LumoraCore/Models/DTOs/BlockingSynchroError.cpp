/*
 * Reduces an engine error to the condition that blocks a synchronisation, looking at the exit code
 * first and the cause second.
 */
#include "LumoraCore/Models/DTOs/BlockingSynchroError.h"

#include "LumoraCore/Models/DTOs/ErrorInfo.h"

namespace Lumora {

std::optional<BlockingSynchroError> BlockingSynchroError::fromErrorInfo(const ErrorInfo &errorInfo)
{
    // The code wins over the cause: InvalidToken with DriveMaintenance gives loggingError, not
    // maintenance.
    if (errorInfo.exitCode == LMC::ExitCode::InvalidToken)
        return loggingError;
    switch (errorInfo.exitCause) {
    case LMC::ExitCause::DriveAccessError:
        return accessDenied;
    case LMC::ExitCause::LoginError:
        return loggingError;
    case LMC::ExitCause::DriveMaintenance:
        return maintenance;
    case LMC::ExitCause::DriveNotRenew:
        return notRenew;
    case LMC::ExitCause::DriveAsleep:
        return asleep;
    case LMC::ExitCause::DriveWakingUp:
        return wakingUp;
    default:
        return std::nullopt;
    }
}

} // namespace Lumora
