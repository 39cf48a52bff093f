/*
 * Takes both node ids from an engine error, or neither without a remote id.
 */
#include "LumoraCore/SynchroErrors/ErrorNodeID.h"

namespace Lumora {

ErrorNodeID::ErrorNodeID(const ErrorInfo &errorInfo)
{
    if (errorInfo.remoteNodeId.isEmpty())
        return;
    local = errorInfo.localNodeId;
    remote = errorInfo.remoteNodeId;
}

} // namespace Lumora
