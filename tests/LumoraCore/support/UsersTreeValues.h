#pragma once

#include "LumoraCore/Models/DTOs/User.h"

#include <QDateTime>

// Small builders for the users tree the caches hold: each value is tagged by its ids so a
// test can tell the copies apart.
namespace LumoraTest {

Lumora::User makeUser(qint32 dbId, qint32 userId = 0);

Lumora::Account makeAccount(qint32 dbId, qint32 userDbId);

Lumora::Drive makeDrive(qint32 driveDbId, qint32 accountDbId, qint32 userDbId);

Lumora::AvailableDrive makeAvailableDrive(qint32 driveId, qint32 userDbId);

Lumora::Synchro makeSynchro(qint32 dbId, qint32 driveDbId);

Lumora::SynchroNode makeNode(qint32 operationId, const QDateTime &date, qint32 status = 2);

Lumora::ErrorInfo makeError(qint32 dbId, qint32 synchroDbId, LMC::ErrorLevel level = LMC::ErrorLevel::Node,
                            LMC::ExitCause cause = LMC::ExitCause::Unknown);

// A drive with its synchronisations, an account with its drives, a user with its accounts.
Lumora::Drive withSynchros(Lumora::Drive drive, std::initializer_list<Lumora::Synchro> synchros);
Lumora::Account withDrives(Lumora::Account account, std::initializer_list<Lumora::Drive> drives);
Lumora::User withAccounts(Lumora::User user, std::initializer_list<Lumora::Account> accounts);

} // namespace LumoraTest
