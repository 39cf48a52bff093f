/*
 * Builds users tree values whose ids, names and paths are derived from the ids passed in, so a
 * wrong copy shows up in a comparison. The make functions fill single values and the with
 * functions nest them from the inside out. Parent ids are never adjusted while nesting, so the
 * caller must pass matching ones.
 */
#include "support/UsersTreeValues.h"

namespace LumoraTest {

Lumora::User makeUser(qint32 dbId, qint32 userId)
{
    Lumora::User user;
    user.dbId = dbId;
    // Zero means "derive it": makeUser(3) gets userId 1003, while makeUser(3, 8) keeps 8. The
    // offset keeps the two ids from being mistaken for each other.
    user.userId = userId ? userId : 1000 + dbId;
    user.name = QStringLiteral("user %1").arg(dbId);
    user.isConnected = true;
    return user;
}

Lumora::Account makeAccount(qint32 dbId, qint32 userDbId)
{
    return Lumora::Account(dbId, userDbId, QStringLiteral("account %1").arg(dbId), {}, 2000 + dbId);
}

Lumora::Drive makeDrive(qint32 driveDbId, qint32 accountDbId, qint32 userDbId)
{
    Lumora::Drive drive;
    drive.driveDbId = driveDbId;
    drive.driveId = 3000 + driveDbId;
    drive.accountDbId = accountDbId;
    // The account's database id is used here as well, without the 2000 offset that makeAccount
    // applies.
    drive.accountId = accountDbId;
    drive.userDbId = userDbId;
    drive.name = QStringLiteral("drive %1").arg(driveDbId);
    drive.color = Lumora::HexColor{0x12, 0x34, 0x56};
    return drive;
}

Lumora::AvailableDrive makeAvailableDrive(qint32 driveId, qint32 userDbId)
{
    Lumora::AvailableDrive drive;
    drive.driveId = driveId;
    drive.userDbId = userDbId;
    drive.name = QStringLiteral("available %1").arg(driveId);
    return drive;
}

Lumora::Synchro makeSynchro(qint32 dbId, qint32 driveDbId)
{
    Lumora::Synchro synchro;
    synchro.dbId = dbId;
    synchro.driveDbId = driveDbId;
    synchro.localPath = QStringLiteral("/home/me/Sync %1").arg(dbId);
    synchro.targetPath = QStringLiteral("/");
    synchro.targetNodeId = QStringLiteral("node-%1").arg(dbId);
    return synchro;
}

Lumora::SynchroNode makeNode(qint32 operationId, const QDateTime &date, qint32 status)
{
    Lumora::SynchroNode node;
    node.operationId = operationId;
    node.path = QStringLiteral("/file %1").arg(operationId);
    // The status number goes in as given, so the caller answers for it naming a real status.
    node.status = LMC::SyncFileStatus{status};
    node.date = date;
    return node;
}

Lumora::ErrorInfo makeError(qint32 dbId, qint32 synchroDbId, LMC::ErrorLevel level, LMC::ExitCause cause)
{
    Lumora::ErrorInfo error;
    error.dbId = dbId;
    error.synchroDbId = synchroDbId;
    error.level = level;
    error.exitCode = LMC::ExitCode::DataError;
    error.exitCause = cause;
    return error;
}

Lumora::Drive withSynchros(Lumora::Drive drive, std::initializer_list<Lumora::Synchro> synchros)
{
    // The drive was taken by value, so the caller's own copy stays as it was; each synchronisation
    // is keyed by its dbId.
    for (const auto &synchro : synchros)
        drive.synchros.set(synchro.dbId, synchro);
    return drive;
}

Lumora::Account withDrives(Lumora::Account account, std::initializer_list<Lumora::Drive> drives)
{
    for (const auto &drive : drives)
        account.drives.set(drive.driveDbId, drive);
    return account;
}

Lumora::User withAccounts(Lumora::User user, std::initializer_list<Lumora::Account> accounts)
{
    for (const auto &account : accounts)
        user.accounts.set(account.dbId, account);
    return user;
}

} // namespace LumoraTest
