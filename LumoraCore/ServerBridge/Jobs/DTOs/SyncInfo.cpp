#include "LumoraCore/ServerBridge/Jobs/DTOs/SyncInfo.h"

#include "LumoraCore/ServerBridge/XPC/DTOs/PropertyWrappers/Base64Codings.h"

namespace Lumora {

Synchro SyncInfo::asSynchro() const
{
    Synchro synchro;
    synchro.dbId = dbId;
    synchro.driveDbId = driveDbId;
    synchro.localPath = localPath;
    synchro.targetPath = targetPath;
    synchro.targetNodeId = targetNodeId;
    synchro.supportVfs = supportVfs;
    synchro.virtualFileMode = virtualFileMode;
    return synchro;
}

SyncInfo SyncInfo::decode(const JsonReader &json)
{
    return {json.read<qint32>("dbId"),
            json.read<qint32>("driveDbId"),
            json.read<Base64CodedString>("localPath"),
            json.read<bool>("supportVfs"),
            json.read<Base64CodedString>("targetNodeId"),
            json.read<Base64CodedString>("targetPath"),
            json.read<LMC::VirtualFileMode>("virtualFileMode")};
}

void SyncInfo::encode(JsonWriter &json) const
{
    json.write("dbId", dbId);
    json.write("driveDbId", driveDbId);
    json.write<Base64CodedString>("localPath", localPath);
    json.write("supportVfs", supportVfs);
    json.write<Base64CodedString>("targetNodeId", targetNodeId);
    json.write<Base64CodedString>("targetPath", targetPath);
    json.write("virtualFileMode", virtualFileMode);
}

} // namespace Lumora
