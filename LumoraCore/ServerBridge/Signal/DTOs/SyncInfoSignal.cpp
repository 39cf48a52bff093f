/*
 * Reads and writes the synchronisation description carried by a signal and turns it into a
 * Synchro. The conversion goes through SyncInfo, so a signal and the list reply give the same
 * result for the same values.
 */
#include "LumoraCore/ServerBridge/Signal/DTOs/SyncInfoSignal.h"

#include "LumoraCore/ServerBridge/Jobs/DTOs/SyncInfo.h"
#include "LumoraCore/ServerBridge/XPC/DTOs/PropertyWrappers/Base64Codings.h"

namespace Lumora {

// Members are set by name because SyncInfo declares them in another order; a positional list could
// put targetPath into targetNodeId unnoticed, as both are strings.
Synchro SyncInfoSignalMetadata::asSynchro() const
{
    // The same seven values as a synchronisation of the list reply.
    const SyncInfo asListed{.dbId = dbId,
                            .driveDbId = driveDbId,
                            .localPath = localPath,
                            .supportVfs = supportVfs,
                            .targetNodeId = targetNodeId,
                            .targetPath = targetPath,
                            .virtualFileMode = virtualFileMode};
    return asListed.asSynchro();
}

SyncInfoSignalMetadata SyncInfoSignalMetadata::decode(const JsonReader &json)
{
    // Positional, so the order follows this struct: two integers, then three strings, where a swap
    // within either group would still compile.
    return {json.read<qint32>("dbId"),
            json.read<qint32>("driveDbId"),
            json.read<Base64CodedString>("localPath"),
            json.read<Base64CodedString>("targetPath"),
            json.read<Base64CodedString>("targetNodeId"),
            json.read<bool>("supportVfs"),
            json.read<LMC::VirtualFileMode>("virtualFileMode")};
}

void SyncInfoSignalMetadata::encode(JsonWriter &json) const
{
    json.write("dbId", dbId);
    json.write("driveDbId", driveDbId);
    json.write<Base64CodedString>("localPath", localPath);
    json.write<Base64CodedString>("targetPath", targetPath);
    json.write<Base64CodedString>("targetNodeId", targetNodeId);
    json.write("supportVfs", supportVfs);
    json.write("virtualFileMode", virtualFileMode);
}

} // namespace Lumora
