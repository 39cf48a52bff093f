/*
 * Merges an arriving user record into a stored one, field by field, and hashes whole records. The
 * merge builds a new User and leaves both inputs unchanged.
 */
#include "LumoraCore/Models/DTOs/User.h"

#include "Platform/Collections/Hashing.h"

namespace Lumora {

std::optional<User> User::updated(const User &newer, UpdateOptions updateOptions) const
{
    if (newer.dbId != dbId)
        return std::nullopt;
    // Picks one side for a single field and returns it by value, so the new User holds its own
    // copy.
    const auto take = [&](UpdateOptions option, const auto &stored, const auto &arrived) {
        return updateOptions.contains(option) ? arrived : stored;
    };
    using Options = UpdateOptions;
    // Filled by position in the order the struct declares its fields. Swapping two neighbours of
    // one type, such as name and firstName, would still compile.
    return User{newer.dbId,
                take(Options::userId, userId, newer.userId),
                take(Options::name, name, newer.name),
                take(Options::firstName, firstName, newer.firstName),
                take(Options::email, email, newer.email),
                take(Options::accounts, accounts, newer.accounts),
                take(Options::availableDrives, availableDrives, newer.availableDrives),
                take(Options::avatar, avatar, newer.avatar),
                take(Options::isConnected, isConnected, newer.isConnected),
                take(Options::isStaff, isStaff, newer.isStaff)};
}

size_t qHash(const User &user, size_t seed)
{
    return Platform::Hasher(seed)
        .add(user.dbId)
        .add(user.userId)
        .add(user.name)
        .add(user.firstName)
        .add(user.email)
        .add(user.accounts)
        .add(user.availableDrives)
        .add(user.avatar)
        .add(user.isConnected)
        .add(user.isStaff)
        .value();
}

} // namespace Lumora
