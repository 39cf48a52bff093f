#pragma once

#include "LumoraCore/Models/DTOs/Drive.h"

#include "Platform/Collections/OrderedDictionary.h"

namespace Lumora {

// An account of a user, with its synchronised drives.
struct Account {
    qint32 dbId = 0;
    qint32 accountId = 0; // the account's cloud identifier
    qint32 userDbId = 0;
    QString name;
    Platform::OrderedDictionary<qint32, Drive> drives; // by Drive::driveDbId

    Account() = default;
    // The engine's parameter order: accountId comes last.
    Account(qint32 aDbId, qint32 aUserDbId, QString aName, Platform::OrderedDictionary<qint32, Drive> aDrives,
            qint32 aAccountId)
        : dbId(aDbId), accountId(aAccountId), userDbId(aUserDbId), name(std::move(aName)), drives(std::move(aDrives))
    {
    }

    qint32 id() const { return dbId; }

    bool operator==(const Account &) const = default;
};

size_t qHash(const Account &account, size_t seed = 0);

} // namespace Lumora
