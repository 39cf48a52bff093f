#include "LumoraCore/ServerBridge/Cache/Observation/UsersObservation.h"

#include "LumoraCore/ServerBridge/Cache/UsersTree.h"

#include <algorithm>

namespace Lumora {

namespace {

template <class T>
std::optional<T> copyOf(const T *found)
{
    return found ? std::optional<T>(*found) : std::nullopt;
}

QList<SynchroNodeContext> nodesNewestFirst(const UsersObservation::Users &users, qint32 synchroDbId)
{
    QList<SynchroNodeContext> nodes;
    for (const UsersTree::SynchroPath &path : UsersTree::synchroPaths(users))
        if (path.synchro == synchroDbId)
            nodes.append(UsersTree::synchroNodeContexts(UsersTree::synchroContext(users, path)));
    std::stable_sort(nodes.begin(), nodes.end(), [](const SynchroNodeContext &a, const SynchroNodeContext &b) {
        return a.node.date > b.node.date;
    });
    return nodes;
}

} // namespace

Platform::Publisher<ObservationEvent<User>> UsersObservation::userEventPublisher(qint32 userDbId) const
{
    return eventPublisher<User>([userDbId](const Users &users) { return users.value(userDbId); });
}

Platform::Publisher<std::optional<User>> UsersObservation::userPublisher(qint32 userDbId) const
{
    return valuePublisher(userEventPublisher(userDbId));
}

Platform::Publisher<ObservationEvent<Account>> UsersObservation::accountEventPublisher(qint32 userDbId,
                                                                                       qint32 accountDbId) const
{
    return eventPublisher<Account>([userDbId, accountDbId](const Users &users) {
        return copyOf(UsersTree::account(users, userDbId, accountDbId));
    });
}

Platform::Publisher<ObservationEvent<Account>> UsersObservation::accountEventPublisher(qint32 accountDbId) const
{
    return eventPublisher<Account>(
        [accountDbId](const Users &users) { return UsersTree::accountValue(users, accountDbId); });
}

Platform::Publisher<std::optional<Account>> UsersObservation::accountPublisher(qint32 userDbId,
                                                                               qint32 accountDbId) const
{
    return valuePublisher(accountEventPublisher(userDbId, accountDbId));
}

Platform::Publisher<std::optional<Account>> UsersObservation::accountPublisher(qint32 accountDbId) const
{
    return valuePublisher(accountEventPublisher(accountDbId));
}

Platform::Publisher<ObservationEvent<Drive>> UsersObservation::driveEventPublisher(qint32 userDbId, qint32 accountDbId,
                                                                                   qint32 driveDbId) const
{
    return eventPublisher<Drive>([userDbId, accountDbId, driveDbId](const Users &users) {
        return copyOf(UsersTree::drive(users, userDbId, accountDbId, driveDbId));
    });
}

Platform::Publisher<ObservationEvent<Drive>> UsersObservation::driveEventPublisher(qint32 driveDbId) const
{
    return eventPublisher<Drive>([driveDbId](const Users &users) { return UsersTree::driveValue(users, driveDbId); });
}

Platform::Publisher<std::optional<Drive>> UsersObservation::drivePublisher(qint32 userDbId, qint32 accountDbId,
                                                                           qint32 driveDbId) const
{
    return valuePublisher(driveEventPublisher(userDbId, accountDbId, driveDbId));
}

Platform::Publisher<std::optional<Drive>> UsersObservation::drivePublisher(qint32 driveDbId) const
{
    return valuePublisher(driveEventPublisher(driveDbId));
}

Platform::Publisher<ObservationEvent<Synchro>>
UsersObservation::synchroEventPublisher(qint32 userDbId, qint32 accountDbId, qint32 driveDbId, qint32 synchroDbId) const
{
    return eventPublisher<Synchro>([userDbId, accountDbId, driveDbId, synchroDbId](const Users &users) {
        return copyOf(UsersTree::synchro(users, userDbId, accountDbId, driveDbId, synchroDbId));
    });
}

Platform::Publisher<ObservationEvent<Synchro>> UsersObservation::synchroEventPublisher(qint32 synchroDbId) const
{
    return eventPublisher<Synchro>(
        [synchroDbId](const Users &users) { return UsersTree::synchroValue(users, synchroDbId); });
}

Platform::Publisher<std::optional<Synchro>>
UsersObservation::synchroPublisher(qint32 userDbId, qint32 accountDbId, qint32 driveDbId, qint32 synchroDbId) const
{
    return valuePublisher(synchroEventPublisher(userDbId, accountDbId, driveDbId, synchroDbId));
}

Platform::Publisher<std::optional<Synchro>> UsersObservation::synchroPublisher(qint32 dbId) const
{
    return valuePublisher(synchroEventPublisher(dbId));
}

Platform::Publisher<QList<AvailableDriveContext>> UsersObservation::allAvailableDrivesPublisher() const
{
    return listPublisher(&UsersTree::availableDriveContexts);
}

Platform::Publisher<QList<DriveContext>> UsersObservation::allDrivesPublisher() const
{
    return listPublisher(&UsersTree::driveContexts);
}

Platform::Publisher<QList<SynchroContext>> UsersObservation::allSynchrosPublisher() const
{
    return listPublisher<QList<SynchroContext>>(&UsersTree::synchroContexts);
}

Platform::Publisher<QList<SynchroNodeContext>> UsersObservation::synchroNodesPublisher(qint32 synchroDbId) const
{
    return m_users.map([synchroDbId](const Users &users) { return nodesNewestFirst(users, synchroDbId); })
        .removeDuplicates();
}

} // namespace Lumora
