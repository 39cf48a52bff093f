#pragma once

#include "LumoraCore/Models/DTOs/SynchroContext.h"
#include "LumoraCore/Models/DTOs/User.h"
#include "LumoraCore/ServerBridge/Cache/Observation/AvailableDriveContext.h"
#include "LumoraCore/ServerBridge/Cache/Observation/DriveContext.h"
#include "LumoraCore/ServerBridge/Cache/Observation/ObservationEvent.h"
#include "LumoraCore/ServerBridge/Cache/Protocols/SynchroNodeContext.h"
#include "Platform/Reactive/Publisher.h"

#include <QList>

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
class UsersObservation {
public:
    using Users = Platform::OrderedDictionary<qint32, User>;

    explicit UsersObservation(Platform::Publisher<Users> users) : m_users(std::move(users)) {}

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
    template <class T, class Lookup>
    Platform::Publisher<ObservationEvent<T>> eventPublisher(Lookup lookup) const
    {
        return m_users.map([lookup](const Users &users) { return ObservationEvent<T>::of(lookup(users)); })
            .removeDuplicates();
    }

    template <class T>
    static Platform::Publisher<std::optional<T>> valuePublisher(const Platform::Publisher<ObservationEvent<T>> &events)
    {
        // The events are already free of repeats, and an event is nothing but its value.
        return events.map([](const ObservationEvent<T> &event) { return event.value(); });
    }

    template <class List>
    Platform::Publisher<List> listPublisher(List (*build)(const Users &)) const
    {
        return m_users.map(build).removeDuplicates();
    }

    Platform::Publisher<Users> m_users;
};

} // namespace Lumora
