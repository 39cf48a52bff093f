#include "LumoraCore/ServerBridge/Jobs/DTOs/NewSyncQuery.h"

#include "LumoraCore/ServerBridge/XPC/DTOs/PropertyWrappers/Base64Codings.h"

namespace Lumora {

NewSyncQuery NewSyncQuery::make(qint32 userDbId, qint32 accountId, qint32 driveId, const NewSyncMetadata &metadata)
{
    return {userDbId,
            accountId,
            driveId,
            metadata.localFolderPath,
            metadata.serverFolderPath,
            metadata.serverFolderNodeId,
            metadata.nimbra,
            metadata.blackList};
}

NewSyncQuery NewSyncQuery::decode(const JsonReader &json)
{
    return {json.read<qint32>("userDbId"),
            json.read<qint32>("accountId"),
            json.read<qint32>("driveId"),
            json.read<Base64CodedString>("localFolderPath"),
            json.read<Base64CodedString>("serverFolderPath"),
            json.read<Base64CodedString>("serverFolderNodeId"),
            json.read<bool>("nimbra"),
            json.read<Base64CodedStrings>("blackList")};
}

void NewSyncQuery::encode(JsonWriter &json) const
{
    json.write("userDbId", userDbId);
    json.write("accountId", accountId);
    json.write("driveId", driveId);
    json.write<Base64CodedString>("localFolderPath", localFolderPath);
    json.write<Base64CodedString>("serverFolderPath", serverFolderPath);
    json.write<Base64CodedString>("serverFolderNodeId", serverFolderNodeId);
    json.write("nimbra", nimbra);
    json.write<Base64CodedStrings>("blackList", blackList);
}

NewSyncQueryAlternate NewSyncQueryAlternate::make(qint32 driveDbId, const NewSyncMetadata &metadata)
{
    return {driveDbId,       metadata.localFolderPath, metadata.serverFolderPath, metadata.serverFolderNodeId,
            metadata.nimbra, metadata.blackList};
}

NewSyncQueryAlternate NewSyncQueryAlternate::decode(const JsonReader &json)
{
    return {json.read<qint32>("driveDbId"),
            json.read<Base64CodedString>("localFolderPath"),
            json.read<Base64CodedString>("serverFolderPath"),
            json.read<Base64CodedString>("serverFolderNodeId"),
            json.read<bool>("nimbra"),
            json.read<Base64CodedStrings>("blackList")};
}

void NewSyncQueryAlternate::encode(JsonWriter &json) const
{
    json.write("driveDbId", driveDbId);
    json.write<Base64CodedString>("localFolderPath", localFolderPath);
    json.write<Base64CodedString>("serverFolderPath", serverFolderPath);
    json.write<Base64CodedString>("serverFolderNodeId", serverFolderNodeId);
    json.write("nimbra", nimbra);
    json.write<Base64CodedStrings>("blackList", blackList);
}

} // namespace Lumora
