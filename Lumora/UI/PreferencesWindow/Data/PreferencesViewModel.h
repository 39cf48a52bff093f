#pragma once

#include "LumoraCore/ServerBridge/Cache/CoherentCacheObservable.h"
#include "LumoraCore/ServerBridge/Cache/Protocols/CoherentCache.h"
#include "LumoraCoreUI/DisplayValues/UIAvailableDrive.h"
#include "LumoraCoreUI/DisplayValues/UIDriveContext.h"
#include "LumoraCoreUI/DisplayValues/UIUser.h"
#include "Platform/Async/TaskGuard.h"
#include "Platform/Collections/OrderedDictionary.h"
#include "Platform/Reactive/Cancellable.h"
#include "Platform/Reactive/Published.h"
#include "QuorvantixDI/LazyInjectService.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>

#include <vector>

namespace Lumora {

// The preferences window's picture of the signed-in users: for each user, the drives already
// synchronised (every drive under the user's accounts) and the drives still available (those
// the engine offers, minus the remote drive ids already synchronised), each list sorted by name.
// It starts from the mirror's snapshot, follows every users tree the mirror publishes while the
// window is on screen, and only asks the engine to refresh each user's available drives; the
// answers come back through the mirror. A list is assigned only when its value changed. GUI
// thread only.
class PreferencesViewModel final : public QObject {
    Q_OBJECT

public:
    using Users = CoherentCacheObservable::Users;
    // Keyed by the user's database id, in the users' order.
    using AvailableDrives = Platform::OrderedDictionary<qint64, QList<UIAvailableDrive>>;
    using SynchronizedDrives = Platform::OrderedDictionary<qint64, QList<UIDriveContext>>;

    // The mirror is resolved at once, the cache on first use.
    explicit PreferencesViewModel(QuorvantixDI::SimpleResolvable &container, QObject *parent = nullptr);
    ~PreferencesViewModel() override;

    const QList<UIUser> &users() const { return m_users.value(); }
    const AvailableDrives &availableDrive() const { return m_availableDrive.value(); }
    const SynchronizedDrives &synchronizedDrive() const { return m_synchronizedDrive.value(); }
    // One user's lists; empty for a user not listed.
    QList<UIAvailableDrive> availableDrive(qint64 userDbId) const;
    QList<UIDriveContext> synchronizedDrive(qint64 userDbId) const;

    // Each gives its value at once, then every value assigned; a rebuild assigns the three in
    // this order.
    Platform::Publisher<QList<UIUser>> usersPublisher() const { return m_users.publisher(); }
    Platform::Publisher<AvailableDrives> availableDrivePublisher() const { return m_availableDrive.publisher(); }
    Platform::Publisher<SynchronizedDrives> synchronizedDrivePublisher() const
    {
        return m_synchronizedDrive.publisher();
    }

    // The window came on screen: the lists catch up with the mirror's snapshot at once, then
    // follow every tree it publishes until the window goes.
    void startFollowing();
    void stopFollowing();

    // Returns at once. On the next turn: reads the cache's users (shown only when no publication
    // came first), then asks for each of those users' available drives, one at a time; once a
    // publication has come, only refreshes.
    void fetchInitialData();
    // Asks for the available drives of each user listed, one at a time; failures are dropped.
    QCoro::Task<> refreshData();

    // The lists of a users tree, as a rebuild assigns them.
    struct Lists {
        QList<UIUser> users;
        AvailableDrives availableDrive;
        SynchronizedDrives synchronizedDrive;
    };
    static Lists lists(const Users &users);

private:
    // This object with the guard its tasks ask after every answer.
    Platform::GuardedOwner<PreferencesViewModel> guarded();
    void updateUsers(const Users &users);
    static QCoro::Task<> runFetchInitialData(Platform::GuardedOwner<PreferencesViewModel> self);
    static QCoro::Task<> requestAvailableDrives(Platform::GuardedOwner<PreferencesViewModel> self,
                                                std::vector<qint32> userDbIds);

    QuorvantixDI::SimpleResolvable &m_container;
    QuorvantixDI::LazyInjectService<CoherentCache> m_cache;
    QuorvantixDI::LazyInjectService<CoherentCacheObservable> m_cacheObservable;
    Platform::Published<QList<UIUser>> m_users;
    Platform::Published<AvailableDrives> m_availableDrive;
    Platform::Published<SynchronizedDrives> m_synchronizedDrive;
    // A publication is newer than any cache read still under way.
    bool m_hasLiveUsers = false;
    // The mirror's tree the lists were last built from: another one at the next start means
    // trees were published while nobody followed.
    Users m_followedUsers;
    Platform::Cancellable m_usersSubscription;
};

} // namespace Lumora
