#pragma once

#include "LumoraCore/Models/DTOs/Account.h"

#include <QString>

namespace Lumora {

// The display copy of an account: its id and name.
struct UIAccount {
    qint64 dbId = 0;
    QString name;

    UIAccount() = default;
    UIAccount(qint64 aDbId, QString aName) : dbId(aDbId), name(std::move(aName)) {}
    explicit UIAccount(const Account &account) : UIAccount(account.dbId, account.name) {}

    bool operator==(const UIAccount &) const = default;
};

size_t qHash(const UIAccount &account, size_t seed = 0);

} // namespace Lumora
