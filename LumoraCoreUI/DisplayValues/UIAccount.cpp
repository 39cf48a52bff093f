/*
 * Hashes an account over both fields its equality compares, so equal accounts hash alike.
 */
#include "LumoraCoreUI/DisplayValues/UIAccount.h"

#include "Platform/Collections/Hashing.h"

namespace Lumora {

size_t qHash(const UIAccount &account, size_t seed)
{
    return Platform::Hasher(seed).add(account.dbId).add(account.name).value();
}

} // namespace Lumora
