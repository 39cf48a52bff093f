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

#include <memory>

namespace Lumora {

// What the screens watch of the users tree, derived from a publisher of the whole tree (the
// coherent cache's usersPublisher). Each operation maps every tree to one entity, an event about
// it or a list of entities with their owners, and drops a value equal to the one before, so a
// subscriber hears only of changes to what it shows; a change anywhere below an entity counts
// as a change of it (the node lists excepted, as their publisher says). Each call builds an
// independent publisher that runs where the tree is delivered and emits nothing until the tree
// is next published.
//
// The forms taking one id search the tree depth first in stored order and take the first hit;
// the others follow the chain of keys.
//
// Identity first: the tree's values are shared handles, so an entity that did not change is the
// same object in the next tree and is recognised without comparing its contents. A list built
// for one tree is built once for all the subscribers of this observation, and kept as the same
// list while its contents stay equal, so each subscriber's de-duplication stops at identity. A
// list holds each user's records as one shared chunk: a change below one user builds that
// user's records again and leaves every other user's records the very same objects.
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
    static AvailableDriveContexts allAvailableDrives(const Users &users);
    static DriveContexts allDrives(const Users &users);
    static SynchroContexts allSynchros(const Users &users);
    static SynchroNodeContexts synchroNodes(const Users &users, qint32 synchroDbId);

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

    Platform::Publisher<AvailableDriveContexts> allAvailableDrivesPublisher() const;
    Platform::Publisher<DriveContexts> allDrivesPublisher() const;
    Platform::Publisher<SynchroContexts> allSynchrosPublisher() const;
    // The nodes of every synchronisation with that id (not only the first), newest first;
    // nodes of the same date keep their stored order. Republished only when what its records
    // show changes: the nodes, their synchronisations, or their owners' own fields. A change
    // elsewhere below an owner (another synchronisation's progress, say) keeps the list, its
    // records keeping owner handles whose own fields are still the current ones.
    Platform::Publisher<SynchroNodeContexts> synchroNodesPublisher(qint32 synchroDbId) const;

private:
    struct ListMemos;

    template <class T>
    using Handle = std::optional<Platform::Shared<T>>;

    // The tree's own handle of the entity that lookup finds, or none; a handle is passed on only
    // when it is another object than the one before.
    template <class T, class Lookup>
    Platform::Publisher<Handle<T>> handles(Lookup lookup) const
    {
        return m_users
            .map([lookup](const Users &users) {
                const Platform::Shared<T> *found = lookup(users);
                return found ? Handle<T>(*found) : Handle<T>();
            })
            .removeDuplicates();
    }

    // Both copy the entity once, from the tree's handle.
    template <class T>
    static Platform::Publisher<ObservationEvent<T>> events(const Platform::Publisher<Handle<T>> &handles)
    {
        return handles.map([](const Handle<T> &handle) {
            return handle ? ObservationEvent<T>::update(handle->get()) : ObservationEvent<T>::removed();
        });
    }
    template <class T>
    static Platform::Publisher<std::optional<T>> values(const Platform::Publisher<Handle<T>> &handles)
    {
        return handles.map(
            [](const Handle<T> &handle) { return handle ? std::optional<T>(handle->get()) : std::optional<T>(); });
    }

    Platform::Publisher<Handle<User>> userHandles(qint32 userDbId) const;
    Platform::Publisher<Handle<Account>> accountHandles(qint32 userDbId, qint32 accountDbId) const;
    Platform::Publisher<Handle<Account>> accountHandles(qint32 accountDbId) const;
    Platform::Publisher<Handle<Drive>> driveHandles(qint32 userDbId, qint32 accountDbId, qint32 driveDbId) const;
    Platform::Publisher<Handle<Drive>> driveHandles(qint32 driveDbId) const;
    Platform::Publisher<Handle<Synchro>> synchroHandles(qint32 userDbId, qint32 accountDbId, qint32 driveDbId,
                                                        qint32 synchroDbId) const;
    Platform::Publisher<Handle<Synchro>> synchroHandles(qint32 synchroDbId) const;

    template <class Record, class Gather, class Finish, class Keeps = decltype(&UsersListMemo<Record>::gathersAgain),
              class List = Platform::ChunkedList<Record>>
    Platform::Publisher<List> listPublisher(std::shared_ptr<UsersListMemo<Record>> memo, Gather gather, Finish finish,
                                            Keeps keeps = &UsersListMemo<Record>::gathersAgain) const
    {
        return m_users
            .map([memo, gather, finish, keeps](const Users &users) {
                memo->update(users, gather, finish, keeps);
                return memo->output();
            })
            .removeDuplicates([memo](const List &last, const List &value) {
                // Known without comparing: the list this subscriber holds was replaced by this one.
                if (value.isSharedWith(memo->output()) && last.isSharedWith(memo->replaced()) &&
                    !memo->output().isSharedWith(memo->replaced()))
                    return false;
                return last == value;
            });
    }

    Platform::Publisher<Users> m_users;
    std::shared_ptr<ListMemos> m_memos;
};

} // namespace Lumora

QX_DI_TYPE_NAME(Lumora::UsersObservation, "UsersObservation");
