/*
 * Hashes an account over the same five fields its equality compares, including every drive it
 * holds.
 */
#include "LumoraCore/Models/DTOs/Account.h"

#include "Platform/Collections/Hashing.h"

namespace Lumora {

size_t qHash(const Account &account, size_t seed)
{
    return Platform::Hasher(seed)
        .add(account.dbId)
        .add(account.accountId)
        .add(account.userDbId)
        .add(account.name)
        .add(account.drives)
        .value();
}

} // namespace Lumora
