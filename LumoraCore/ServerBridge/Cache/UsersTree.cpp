#include "LumoraCore/ServerBridge/Cache/UsersTree.h"

namespace Lumora::UsersTree {

namespace {

// Calls visit(path, synchro) for every synchronisation until it returns true.
template <class Visit>
std::optional<SynchroPath> firstSynchro(const Users &users, Visit visit)
{
    for (const auto &[userKey, user] : users)
        for (const auto &[accountKey, account] : user.accounts)
            for (const auto &[driveKey, drive] : account.drives)
                for (const auto &[synchroKey, synchro] : drive.synchros) {
                    const SynchroPath path{{{userKey, accountKey}, driveKey}, synchroKey};
                    if (visit(path, synchro))
                        return path;
                }
    return std::nullopt;
}

} // namespace

std::optional<AccountPath> findAccount(const Users &users, qint32 accountDbId)
{
    for (const auto &[userKey, user] : users)
        if (user.accounts.contains(accountDbId))
            return AccountPath{userKey, accountDbId};
    return std::nullopt;
}

std::optional<DrivePath> findDrive(const Users &users, qint32 driveDbId)
{
    for (const auto &[userKey, user] : users)
        for (const auto &[accountKey, account] : user.accounts)
            if (account.drives.contains(driveDbId))
                return DrivePath{{userKey, accountKey}, driveDbId};
    return std::nullopt;
}

std::optional<SynchroPath> findSynchro(const Users &users, qint32 synchroDbId)
{
    for (const auto &[userKey, user] : users)
        for (const auto &[accountKey, account] : user.accounts)
            for (const auto &[driveKey, drive] : account.drives)
                if (drive.synchros.contains(synchroDbId))
                    return SynchroPath{{{userKey, accountKey}, driveKey}, synchroDbId};
    return std::nullopt;
}

std::optional<SynchroPath> findSynchroHoldingError(const Users &users, qint32 errorDbId)
{
    return firstSynchro(
        users, [errorDbId](const SynchroPath &, const Synchro &synchro) { return synchro.errors.contains(errorDbId); });
}

std::optional<qint32> findUserHoldingAvailableDrive(const Users &users, qint32 driveId)
{
    for (const auto &[userKey, user] : users)
        if (user.availableDrives.contains(driveId))
            return userKey;
    return std::nullopt;
}

const Account &at(const Users &users, const AccountPath &path)
{
    return *users.find(path.user)->accounts.find(path.account);
}

Account &at(Users &users, const AccountPath &path)
{
    return *users.find(path.user)->accounts.find(path.account);
}

const Drive &at(const Users &users, const DrivePath &path)
{
    return *at(users, path.owner).drives.find(path.drive);
}

Drive &at(Users &users, const DrivePath &path)
{
    return *at(users, path.owner).drives.find(path.drive);
}

const Synchro &at(const Users &users, const SynchroPath &path)
{
    return *at(users, path.owner).synchros.find(path.synchro);
}

Synchro &at(Users &users, const SynchroPath &path)
{
    return *at(users, path.owner).synchros.find(path.synchro);
}

const Account *account(const Users &users, qint32 userDbId, qint32 accountDbId)
{
    const User *user = users.find(userDbId);
    return user ? user->accounts.find(accountDbId) : nullptr;
}

const Drive *drive(const Users &users, qint32 userDbId, qint32 accountDbId, qint32 driveDbId)
{
    const Account *found = account(users, userDbId, accountDbId);
    return found ? found->drives.find(driveDbId) : nullptr;
}

const Synchro *synchro(const Users &users, qint32 userDbId, qint32 accountDbId, qint32 driveDbId, qint32 synchroDbId)
{
    const Drive *found = drive(users, userDbId, accountDbId, driveDbId);
    return found ? found->synchros.find(synchroDbId) : nullptr;
}

std::optional<Account> accountValue(const Users &users, qint32 accountDbId)
{
    const auto path = findAccount(users, accountDbId);
    return path ? std::optional(at(users, *path)) : std::nullopt;
}

std::optional<Drive> driveValue(const Users &users, qint32 driveDbId)
{
    const auto path = findDrive(users, driveDbId);
    return path ? std::optional(at(users, *path)) : std::nullopt;
}

std::optional<Synchro> synchroValue(const Users &users, qint32 synchroDbId)
{
    const auto path = findSynchro(users, synchroDbId);
    return path ? std::optional(at(users, *path)) : std::nullopt;
}

QList<SynchroPath> synchroPaths(const Users &users)
{
    QList<SynchroPath> paths;
    firstSynchro(users, [&paths](const SynchroPath &path, const Synchro &) {
        paths.append(path);
        return false;
    });
    return paths;
}

SynchroContext synchroContext(const Users &users, const SynchroPath &path)
{
    const User &user = *users.find(path.owner.owner.user);
    const Account &account = at(users, path.owner.owner);
    const Drive &drive = at(users, path.owner);
    return SynchroContext{*drive.synchros.find(path.synchro), drive, account, user};
}

QList<SynchroContext> synchroContexts(const Users &users)
{
    QList<SynchroContext> contexts;
    for (const SynchroPath &path : synchroPaths(users))
        contexts.append(synchroContext(users, path));
    return contexts;
}

std::optional<SynchroContext> synchroContext(const Users &users, qint32 synchroDbId)
{
    const auto path = findSynchro(users, synchroDbId);
    return path ? std::optional(synchroContext(users, *path)) : std::nullopt;
}

QList<DriveContext> driveContexts(const Users &users)
{
    QList<DriveContext> contexts;
    for (const auto &[userKey, user] : users)
        for (const auto &[accountKey, account] : user.accounts)
            for (const auto &[driveKey, drive] : account.drives)
                contexts.append(DriveContext{drive, account, user});
    return contexts;
}

QList<AvailableDriveContext> availableDriveContexts(const Users &users)
{
    QList<AvailableDriveContext> contexts;
    for (const auto &[userKey, user] : users)
        for (const auto &[driveKey, availableDrive] : user.availableDrives)
            contexts.append(AvailableDriveContext{availableDrive, user});
    return contexts;
}

QList<SynchroNodeContext> synchroNodeContexts(const SynchroContext &context)
{
    QList<SynchroNodeContext> contexts;
    contexts.reserve(qsizetype(context.synchro.synchNodes.size()));
    for (const auto &[nodeKey, node] : context.synchro.synchNodes)
        contexts.append(SynchroNodeContext{node, context.synchro, context.drive, context.account, context.user});
    return contexts;
}

} // namespace Lumora::UsersTree
