#pragma once

#include "LumoraCore/Models/DTOs/SynchroContext.h"
#include "LumoraCore/Models/DTOs/User.h"
#include "LumoraCore/ServerBridge/Cache/Observation/AvailableDriveContext.h"
#include "LumoraCore/ServerBridge/Cache/Observation/DriveContext.h"
#include "LumoraCore/ServerBridge/Cache/Protocols/SynchroNodeContext.h"

#include <QList>

#include <optional>

// Walks of the users tree shared by the coherent cache and its observers. A walk goes users,
// then each user's accounts, each account's drives and each drive's synchronisations, all in
// stored order; the single-id searches stop at the first hit.
namespace Lumora::UsersTree {

using Users = Platform::OrderedDictionary<qint32, User>;

// Where a value sits: the dictionary key at each level. Keys are unique within their
// dictionary, so a path names exactly one place.
struct AccountPath {
    qint32 user = 0;
    qint32 account = 0;
    bool operator==(const AccountPath &) const = default;
};
struct DrivePath {
    AccountPath owner;
    qint32 drive = 0;
    bool operator==(const DrivePath &) const = default;
};
struct SynchroPath {
    DrivePath owner;
    qint32 synchro = 0;
    bool operator==(const SynchroPath &) const = default;
};

std::optional<AccountPath> findAccount(const Users &users, qint32 accountDbId);
std::optional<DrivePath> findDrive(const Users &users, qint32 driveDbId);
std::optional<SynchroPath> findSynchro(const Users &users, qint32 synchroDbId);
// The first synchronisation whose errors hold the error.
std::optional<SynchroPath> findSynchroHoldingError(const Users &users, qint32 errorDbId);
std::optional<qint32> findUserHoldingAvailableDrive(const Users &users, qint32 driveId);

// The value at a path that a search or a snapshot of the same tree gave. The mutable forms
// detach the path from every other holder of the tree, and only the path.
const Account &at(const Users &users, const AccountPath &path);
Account &at(Users &users, const AccountPath &path);
const Drive &at(const Users &users, const DrivePath &path);
Drive &at(Users &users, const DrivePath &path);
const Synchro &at(const Users &users, const SynchroPath &path);
Synchro &at(Users &users, const SynchroPath &path);

// The tree's own handles, for sharing values rather than copying them: by a chain of keys (none
// at the first missing link), or the first that a search finds.
const Platform::Shared<User> *sharedUser(const Users &users, qint32 userDbId);
const Platform::Shared<Account> *sharedAccount(const Users &users, qint32 userDbId, qint32 accountDbId);
const Platform::Shared<Drive> *sharedDrive(const Users &users, qint32 userDbId, qint32 accountDbId, qint32 driveDbId);
const Platform::Shared<Synchro> *sharedSynchro(const Users &users, qint32 userDbId, qint32 accountDbId,
                                               qint32 driveDbId, qint32 synchroDbId);
const Platform::Shared<Account> *sharedAccount(const Users &users, qint32 accountDbId);
const Platform::Shared<Drive> *sharedDrive(const Users &users, qint32 driveDbId);
const Platform::Shared<Synchro> *sharedSynchro(const Users &users, qint32 synchroDbId);
// The first within one user.
const Platform::Shared<Synchro> *sharedSynchro(const User &user, qint32 synchroDbId);

// Lookups by a chain of keys; none at the first missing link.
const Account *account(const Users &users, qint32 userDbId, qint32 accountDbId);
const Drive *drive(const Users &users, qint32 userDbId, qint32 accountDbId, qint32 driveDbId);
const Synchro *synchro(const Users &users, qint32 userDbId, qint32 accountDbId, qint32 driveDbId, qint32 synchroDbId);

// Copies of the value a search finds.
std::optional<Account> accountValue(const Users &users, qint32 accountDbId);
std::optional<Drive> driveValue(const Users &users, qint32 driveDbId);
std::optional<Synchro> synchroValue(const Users &users, qint32 synchroDbId);

// Every synchronisation, drive or available drive with its owners, in stored order.
QList<SynchroPath> synchroPaths(const Users &users);
QList<SynchroContext> synchroContexts(const Users &users);
std::optional<SynchroContext> synchroContext(const Users &users, qint32 synchroDbId);
SynchroContext synchroContext(const Users &users, const SynchroPath &path);
QList<DriveContext> driveContexts(const Users &users);
QList<AvailableDriveContext> availableDriveContexts(const Users &users);
// One user's records of those lists, appended in stored order: the whole-tree lists are these,
// user after user, and a list kept from tree to tree gathers only the users that changed.
void appendSynchroContexts(const Platform::Shared<User> &user, QList<SynchroContext> &records);
void appendDriveContexts(const Platform::Shared<User> &user, QList<DriveContext> &records);
void appendAvailableDriveContexts(const Platform::Shared<User> &user, QList<AvailableDriveContext> &records);
// The nodes of the user's synchronisations with that id (every one, not only the first).
void appendSynchroNodeContexts(const Platform::Shared<User> &user, qint32 synchroDbId,
                               QList<SynchroNodeContext> &records);
// Whether records that appendSynchroNodeContexts gathered from an earlier version of the user
// still show what a gathering from this version would: the very same synchronisations, and
// owners whose own fields (their dictionaries of children aside) are unchanged.
bool showsSameSynchroNodes(const Platform::Shared<User> &user, qint32 synchroDbId,
                           const QList<SynchroNodeContext> &records);
// An owner's own fields, what a record's owner is shown by: equal apart from its children.
bool sameOwnFields(const User &a, const User &b);
bool sameOwnFields(const Account &a, const Account &b);
bool sameOwnFields(const Drive &a, const Drive &b);
// One record per node of the synchronisation's activity, in stored order.
QList<SynchroNodeContext> synchroNodeContexts(const SynchroContext &context);

} // namespace Lumora::UsersTree
