/*
 * Asking for the lock path also prepares the runtime directory, so it can throw.
 */
#include "Lumora/Engine/EngineIdentity.h"

#include "Platform/Ipc/RuntimeDirectory.h"

namespace Lumora {

QString EngineIdentity::lockPath(const QString &runtimeDir)
{
    return Platform::RuntimeDirectory::prepare(runtimeDir).lockPath(bundleIdentifier());
}

} // namespace Lumora
