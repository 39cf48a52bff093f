#pragma once

#include "LumoraCore/Models/DTOs/SynchroContext.h"
#include "LumoraCore/Models/DTOs/User.h"
#include "LumoraCore/ServerBridge/Cache/Observation/AvailableDriveContext.h"
#include "LumoraCore/ServerBridge/Cache/Observation/DriveContext.h"
#include "LumoraCore/ServerBridge/Cache/Observation/ObservationEvent.h"
#include "LumoraCore/ServerBridge/Cache/Observation/UsersListMemo.h"
#include "LumoraCore/ServerBridge/Cache/Protocols/SynchroNodeContext.h"
#include "Platform/Reactive/Publisher.h"
#include "QuorvantixDI/TypeName.h"

#include <QHash>
#include <QList>

#include <memory>

namespace Lumora {

// What the screens watch of the users tree, derived from a publisher of the whole tree (the
// coherent cache's usersPublisher). Each operation maps every tree to one entity, an event about
// it or a list of entities with their owners, and drops a value equal to the one before, so a
// subscriber hears only of changes to what it shows; a change anywhere below an entity counts
// as a change of it. Each call builds an independent publisher that runs where the tree is
// delivered and emits nothing until the tree is next published.
//
// The forms taking one id search the tree depth first in stored order and take the first hit;
// the others follow the chain of keys.
//
// Identity first: the tree's values are shared handles, so an entity that did not change is the
// same object in the next tree and is recognised without comparing its contents. A list built
// for one tree is built once for all the subscribers of this observation, and kept as the same
// list while its contents stay equal, so each subscriber's de-duplication stops at identity.
class UsersObservation {
public:
    using Users = Platform::OrderedDictionary<qint32, User>;

    explicit UsersObservation(Platform::Publisher<Users> users);

    // The lookups the publishers map each tree with, for a first value taken from a snapshot.
    static std::optional<User> user(const Users &users, qint32 userDbId);
    static std::optional<Account> account(const Users &users, qint32 userDbId, qint32 accountDbId);
    static std::optional<Account> account(const Users &users, qint32 accountDbId);
    static std::optional<Drive> drive(const Users &users, qint32 userDbId, qint32 accountDbId, qint32 driveDbId);
    static std::optional<Drive> drive(const Users &users, qint32 driveDbId);
    static std::optional<Synchro> synchro(const Users &users, qint32 userDbId, qint32 accountDbId, qint32 driveDbId,
                                          qint32 synchroDbId);
    static std::optional<Synchro> synchro(const Users &users, qint32 synchroDbId);
    static QList<AvailableDriveContext> allAvailableDrives(const Users &users);
    static QList<DriveContext> allDrives(const Users &users);
    static QList<SynchroContext> allSynchros(const Users &users);
    static QList<SynchroNodeContext> synchroNodes(const Users &users, qint32 synchroDbId);

    Platform::Publisher<std::optional<User>> userPublisher(qint32 userDbId) const;
    Platform::Publisher<ObservationEvent<User>> userEventPublisher(qint32 userDbId) const;

    Platform::Publisher<std::optional<Account>> accountPublisher(qint32 userDbId, qint32 accountDbId) const;
    Platform::Publisher<std::optional<Account>> accountPublisher(qint32 accountDbId) const;
    Platform::Publisher<ObservationEvent<Account>> accountEventPublisher(qint32 userDbId, qint32 accountDbId) const;
    Platform::Publisher<ObservationEvent<Account>> accountEventPublisher(qint32 accountDbId) const;

    Platform::Publisher<std::optional<Drive>> drivePublisher(qint32 userDbId, qint32 accountDbId,
                                                             qint32 driveDbId) const;
    Platform::Publisher<std::optional<Drive>> drivePublisher(qint32 driveDbId) const;
    Platform::Publisher<ObservationEvent<Drive>> driveEventPublisher(qint32 userDbId, qint32 accountDbId,
                                                                     qint32 driveDbId) const;
    Platform::Publisher<ObservationEvent<Drive>> driveEventPublisher(qint32 driveDbId) const;

    Platform::Publisher<std::optional<Synchro>> synchroPublisher(qint32 userDbId, qint32 accountDbId, qint32 driveDbId,
                                                                 qint32 synchroDbId) const;
    Platform::Publisher<std::optional<Synchro>> synchroPublisher(qint32 dbId) const;
    Platform::Publisher<ObservationEvent<Synchro>> synchroEventPublisher(qint32 userDbId, qint32 accountDbId,
                                                                         qint32 driveDbId, qint32 synchroDbId) const;
    Platform::Publisher<ObservationEvent<Synchro>> synchroEventPublisher(qint32 synchroDbId) const;

    Platform::Publisher<QList<AvailableDriveContext>> allAvailableDrivesPublisher() const;
    Platform::Publisher<QList<DriveContext>> allDrivesPublisher() const;
    Platform::Publisher<QList<SynchroContext>> allSynchrosPublisher() const;
    // The nodes of every synchronisation with that id (not only the first), newest first;
    // nodes of the same date keep their stored order.
    Platform::Publisher<QList<SynchroNodeContext>> synchroNodesPublisher(qint32 synchroDbId) const;

private:
    struct ListMemos;

    // lookup gives the tree's own handle of the entity, or none.
    template <class T, class Lookup>
    Platform::Publisher<ObservationEvent<T>> eventPublisher(Lookup lookup) const
    {
        using Handle = std::optional<Platform::Shared<T>>;
        return m_users
            .map([lookup](const Users &users) {
                const Platform::Shared<T> *found = lookup(users);
                return found ? Handle(*found) : Handle();
            })
            .removeDuplicates()
            .map([](const Handle &handle) {
                return handle ? ObservationEvent<T>::update(handle->get()) : ObservationEvent<T>::removed();
            });
    }

    template <class T>
    static Platform::Publisher<std::optional<T>> valuePublisher(const Platform::Publisher<ObservationEvent<T>> &events)
    {
        // The events are already free of repeats, and an event is nothing but its value.
        return events.map([](const ObservationEvent<T> &event) { return event.value(); });
    }

    template <class List, class Gather, class Finish>
    Platform::Publisher<List> listPublisher(std::shared_ptr<UsersListMemo<List>> memo, Gather gather,
                                            Finish finish) const
    {
        return m_users
            .map([memo, gather, finish](const Users &users) {
                memo->update(users, gather, finish);
                return memo->output();
            })
            .removeDuplicates([memo](const List &last, const List &value) {
                // Known without comparing: the list this subscriber holds was replaced by this one.
                if (sameStorage(value, memo->output()) && sameStorage(last, memo->replaced()) &&
                    !sameStorage(memo->output(), memo->replaced()))
                    return false;
                return last == value;
            });
    }

    template <class List>
    static bool sameStorage(const List &a, const List &b)
    {
        return a.size() == b.size() && a.constData() == b.constData();
    }

    Platform::Publisher<Users> m_users;
    std::shared_ptr<ListMemos> m_memos;
};

} // namespace Lumora

QX_DI_TYPE_NAME(Lumora::UsersObservation, "UsersObservation");
