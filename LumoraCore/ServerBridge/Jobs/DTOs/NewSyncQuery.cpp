/*
 * Builds, decodes and encodes the two bodies that create a synchronisation. Each body handles its
 * own drive ids and then hands over to shared helpers for the folder fields, so those keys and
 * codings exist once for both. Building and decoding first fill the ids of a local query, then
 * move it through withFolders, which returns the completed object.
 */
#include "LumoraCore/ServerBridge/Jobs/DTOs/NewSyncQuery.h"

#include "LumoraCore/ServerBridge/XPC/DTOs/PropertyWrappers/Base64Codings.h"

namespace Lumora {

namespace {

// The two creation bodies differ only in how they name the drive; the folder fields that follow
// are the same in both, in the same order.
template <class Query>
Query withFolders(Query query, const NewSyncMetadata &metadata)
{
    // Assignment by member name lets one helper serve both query types, although their leading ids
    // differ.
    query.localFolderPath = metadata.localFolderPath;
    query.serverFolderPath = metadata.serverFolderPath;
    query.serverFolderNodeId = metadata.serverFolderNodeId;
    query.nimbra = metadata.nimbra;
    query.blackList = metadata.blackList;
    return query;
}

// Chosen over the other overload by its second argument: a JsonReader here, a NewSyncMetadata
// there. Its keys and codings must match writeFolders.
template <class Query>
Query withFolders(Query query, const JsonReader &json)
{
    query.localFolderPath = json.read<Base64CodedString>("localFolderPath");
    query.serverFolderPath = json.read<Base64CodedString>("serverFolderPath");
    query.serverFolderNodeId = json.read<Base64CodedString>("serverFolderNodeId");
    query.nimbra = json.read<bool>("nimbra");
    query.blackList = json.read<Base64CodedStrings>("blackList");
    return query;
}

template <class Query>
void writeFolders(JsonWriter &json, const Query &query)
{
    json.write<Base64CodedString>("localFolderPath", query.localFolderPath);
    json.write<Base64CodedString>("serverFolderPath", query.serverFolderPath);
    json.write<Base64CodedString>("serverFolderNodeId", query.serverFolderNodeId);
    json.write("nimbra", query.nimbra);
    // Each node id in the list is coded by the plural form, which decoding also names.
    json.write<Base64CodedStrings>("blackList", query.blackList);
}

} // namespace

NewSyncQuery NewSyncQuery::make(qint32 userDbId, qint32 accountId, qint32 driveId, const NewSyncMetadata &metadata)
{
    NewSyncQuery query;
    query.userDbId = userDbId;
    query.accountId = accountId;
    query.driveId = driveId;
    // The ids must be set before this call, since the query is moved into the helper and only the
    // returned object reaches the caller.
    return withFolders(std::move(query), metadata);
}

NewSyncQuery NewSyncQuery::decode(const JsonReader &json)
{
    NewSyncQuery query;
    query.userDbId = json.read<qint32>("userDbId");
    query.accountId = json.read<qint32>("accountId");
    query.driveId = json.read<qint32>("driveId");
    return withFolders(std::move(query), json);
}

void NewSyncQuery::encode(JsonWriter &json) const
{
    json.write("userDbId", userDbId);
    json.write("accountId", accountId);
    json.write("driveId", driveId);
    writeFolders(json, *this);
}

NewSyncQueryAlternate NewSyncQueryAlternate::make(qint32 driveDbId, const NewSyncMetadata &metadata)
{
    NewSyncQueryAlternate query;
    // The drive comes from the argument alone: with driveDbId 7 and a metadata driveId of 3, the
    // body carries 7 and the 3 is not used.
    query.driveDbId = driveDbId;
    return withFolders(std::move(query), metadata);
}

NewSyncQueryAlternate NewSyncQueryAlternate::decode(const JsonReader &json)
{
    NewSyncQueryAlternate query;
    query.driveDbId = json.read<qint32>("driveDbId");
    return withFolders(std::move(query), json);
}

void NewSyncQueryAlternate::encode(JsonWriter &json) const
{
    json.write("driveDbId", driveDbId);
    // Writes the five folder fields after the single drive id, just as for NewSyncQuery.
    writeFolders(json, *this);
}

} // namespace Lumora
