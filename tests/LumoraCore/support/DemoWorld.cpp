/*
 * Builds a fixed set of users, accounts, drives, synchronisations, errors and settings, linked by
 * database ids, and serves it in two ways. script() loads the replies into a fake fetcher, while
 * answer() parses a request buffer and encodes the matching reply. Both wrap the same lists in the
 * same response types, so a new request kind has to be added to both to be served alike.
 */
#include "support/DemoWorld.h"

namespace LumoraTest {

Lumora::DriveResponse DemoWorld::drive(qint32 dbId, qint32 accountDbId, const char *name)
{
    Lumora::DriveResponse drive;
    drive.driveDbId = dbId;
    // Kept different from the database id, so that a mix-up of the two shows: drive 100 has
    // driveId 5100.
    drive.driveId = 5000 + dbId;
    drive.accountDbId = accountDbId;
    drive.color = Lumora::HexColor{0x20, 0x60, 0xa0};
    drive.name = QString::fromUtf8(name);
    return drive;
}

Lumora::SyncInfo DemoWorld::synchro(qint32 dbId, qint32 driveDbId)
{
    Lumora::SyncInfo info;
    info.dbId = dbId;
    info.driveDbId = driveDbId;
    info.localPath = QStringLiteral("/home/demo/Sync %1").arg(dbId);
    info.targetNodeId = QStringLiteral("root-%1").arg(dbId);
    info.targetPath = QStringLiteral("/");
    return info;
}

Lumora::ErrorInfoMetadata DemoWorld::error(qint32 dbId, qint32 syncDbId, LMC::ErrorLevel level)
{
    Lumora::ErrorInfoMetadata error;
    error.dbId = dbId;
    error.syncDbId = syncDbId;
    error.level = level;
    error.exitCode = LMC::ExitCode::NetworkError;
    error.functionName = QStringLiteral("demo");
    return error;
}

DemoWorld DemoWorld::standard()
{
    DemoWorld world;
    Lumora::UserInfoResponse ada;
    ada.dbId = 1;
    ada.userId = 101;
    ada.name = QStringLiteral("Ada Demo");
    ada.email = QStringLiteral("ada@demo.example");
    ada.isConnected = true;
    // Starts as a copy, so whatever is not set below, such as the email and the connected state,
    // is the same for both users.
    Lumora::UserInfoResponse bo = ada;
    bo.dbId = 2;
    bo.userId = 102;
    bo.name = QStringLiteral("Bo Demo");
    world.users = {ada, bo};
    world.accounts = {{1, 10, 1010, QStringLiteral("Ada's team")}, {2, 20, 2020, QStringLiteral("Bo's team")}};
    // The second argument is the parent's id: drives 100 and 101 belong to account 10, drive 200
    // to account 20. The synchronisations name their drive in the same way, so changing an id
    // means changing its children too.
    world.drives = {drive(100, 10, "Projects"), drive(101, 10, "Archive"), drive(200, 20, "Family")};
    world.synchros = {synchro(1000, 100), synchro(1001, 100), synchro(1010, 101), synchro(2000, 200)};
    // The server error has 0 as its synchronisation, an id that none in this world has; the other
    // belongs to synchronisation 1000.
    world.errors = {error(1, 0, LMC::ErrorLevel::Server), error(2, 1000, LMC::ErrorLevel::SyncPal)};
    world.parameters.useLog = true;
    world.parameters.logLevel = LMC::LogLevel{1};
    return world;
}

void DemoWorld::script(ScriptedQueryFetcher &engine) const
{
    using Lumora::RequestNum;
    engine.reply(RequestNum::USER_INFOLIST, Lumora::UserInfoListResponse{users});
    engine.reply(RequestNum::ACCOUNT_INFOLIST, Lumora::AccountListResponse{accounts});
    engine.reply(RequestNum::DRIVE_INFOLIST, Lumora::DriveInfoListResponse{drives});
    engine.reply(RequestNum::SYNC_INFOLIST, Lumora::SyncInfoList{synchros});
    engine.reply(RequestNum::ERROR_INFOLIST, Lumora::ErrorInfoListResponse{errors});
    engine.reply(RequestNum::PARAMETERS_INFO, Lumora::ParametersInfoResponse{parameters});
}

QByteArray DemoWorld::answer(const QByteArray &request) const
{
    // Malformed text makes parse throw, and a missing id or num makes at() throw, so a bad request
    // ends in an exception rather than a reply.
    const Lumora::Json json = Lumora::Json::parse(request.toStdString());
    // Goes back unchanged in the reply, which ties it to its request.
    const qint32 id = json.at("id").get<qint32>();
    using Lumora::RequestNum;
    switch (RequestNum(json.at("num").get<qint32>())) {
    case RequestNum::USER_INFOLIST:
        return reply(id, Lumora::UserInfoListResponse{users});
    case RequestNum::ACCOUNT_INFOLIST:
        return reply(id, Lumora::AccountListResponse{accounts});
    case RequestNum::DRIVE_INFOLIST:
        return reply(id, Lumora::DriveInfoListResponse{drives});
    case RequestNum::SYNC_INFOLIST:
        return reply(id, Lumora::SyncInfoList{synchros});
    case RequestNum::ERROR_INFOLIST:
        return reply(id, Lumora::ErrorInfoListResponse{errors});
    case RequestNum::PARAMETERS_INFO:
        return reply(id, Lumora::ParametersInfoResponse{parameters});
    // Numbers not listed above also arrive here, since the cast to RequestNum checks nothing.
    default:
        return reply(id, Lumora::EmptyResponse{});
    }
}

} // namespace LumoraTest
