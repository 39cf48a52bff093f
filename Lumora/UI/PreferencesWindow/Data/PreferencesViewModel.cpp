/*
 * Turns the cached users, with their accounts and drives, into three published values: the users,
 * the synchronized drives by user, and the drives still available to each. Users arrive as a
 * snapshot at construction, through a subscription while following, or from one cache read during
 * the initial fetch; updateUsers rebuilds the lists from any of these. Once followed data has come
 * in, m_hasLiveUsers keeps the cache read from replacing it. Drive requests only prompt the
 * engine: their answers come back through the subscription.
 */
#include "Lumora/UI/PreferencesWindow/Data/PreferencesViewModel.h"

#include "LumoraCore/ServerBridge/Jobs/DriveJobs.h"
#include "Platform/Async/Spawn.h"
#include "QuorvantixDI/SimpleResolver.h"

#include <QSet>

#include <algorithm>
#include <utility>
#include <vector>

namespace Lumora {

namespace {

// Ascending by name in Unicode scalar order of the canonically composed forms: case-sensitive,
// independent of the locale, and stable, so equal names keep the order they came in.
template <class T, class Name>
void sortByName(QList<T> &list, Name name)
{
    // Keys are made once per entry rather than at each comparison. As code points, "Zoe" (Z is 90)
    // comes before "anna" (a is 97), and U+1F600 follows U+FF5E, although its first UTF-16 unit,
    // D83D, is the smaller one.
    std::vector<std::pair<QList<uint>, T>> keyed;
    keyed.reserve(std::size_t(list.size()));
    // std::move is only a cast here; the entry is moved inside emplace_back, after its key has
    // been made.
    for (T &entry : list)
        keyed.emplace_back(name(entry).normalized(QString::NormalizationForm_C).toUcs4(), std::move(entry));
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    list.clear();
    for (auto &entry : keyed)
        list.append(std::move(entry.second));
}

template <class T>
void assignIfChanged(Platform::Published<T> &published, T value)
{
    // Assigning publishes, so an equal value is held back to spare the subscribers a pointless
    // rebuild.
    if (value != published.value())
        published = std::move(value);
}

} // namespace

PreferencesViewModel::PreferencesViewModel(QuorvantixDI::SimpleResolvable &container, QObject *parent)
    : QObject(parent), m_container(container), m_cache(&container), m_cacheObservable(&container)
{
    // What the mirror holds now is shown before anything else arrives.
    m_followedUsers = m_cacheObservable->usersSnapshot();
    // m_hasLiveUsers is not set here, so the initial fetch may still replace this snapshot with a
    // cache read.
    updateUsers(m_followedUsers);
}

PreferencesViewModel::~PreferencesViewModel() = default;

QList<UIAvailableDrive> PreferencesViewModel::availableDrive(qint64 userDbId) const
{
    // An unknown user gives an empty list, the same as a user without available drives.
    return availableDrive().value(userDbId).value_or(QList<UIAvailableDrive>());
}

QList<UIDriveContext> PreferencesViewModel::synchronizedDrive(qint64 userDbId) const
{
    return synchronizedDrive().value(userDbId).value_or(QList<UIDriveContext>());
}

PreferencesViewModel::Lists PreferencesViewModel::lists(const Users &users)
{
    Lists result;
    for (const auto &[userDbId, user] : users) {
        const UIUser uiUser(user);
        result.users.append(uiUser);
        QList<UIDriveContext> synchronized;
        QSet<qint32> synchronizedDriveIds;
        // Every drive of every account counts, whatever its synchronisations.
        for (const auto &[accountDbId, account] : user.accounts) {
            for (const auto &[driveDbId, drive] : account.drives) {
                synchronized.append(UIDriveContext(drive, account));
                synchronizedDriveIds.insert(drive.driveId);
            }
        }
        sortByName(synchronized, [](const UIDriveContext &context) { return context.drive.name; });
        // Needs the finished set from the loop above: with drives 7 and 9 available and 7 in one
        // of the accounts, only 9 is listed.
        QList<UIAvailableDrive> available;
        for (const auto &[driveId, drive] : user.availableDrives) {
            if (!synchronizedDriveIds.contains(drive.driveId))
                available.append(UIAvailableDrive(drive));
        }
        sortByName(available, [](const UIAvailableDrive &drive) { return drive.name; });
        // Set even when empty, so each listed user has an entry in both maps.
        result.synchronizedDrive.set(uiUser.id(), std::move(synchronized));
        result.availableDrive.set(uiUser.id(), std::move(available));
    }
    return result;
}

void PreferencesViewModel::startFollowing()
{
    // A second call while following changes nothing and adds no second subscription.
    if (m_usersSubscription.isActive())
        return;
    const Users snapshot = m_cacheObservable->usersSnapshot();
    // Catches up on what changed since construction or the last stop. The test is for shared data,
    // not equal contents; a snapshot that is still shared leaves m_hasLiveUsers as it was.
    if (!snapshot.isSharedWith(m_followedUsers)) {
        m_hasLiveUsers = true;
        m_followedUsers = snapshot;
        updateUsers(snapshot);
    }
    // A value may be delivered after this object has gone, so the callback holds no bare this.
    const QPointer<PreferencesViewModel> self(this);
    m_usersSubscription = m_cacheObservable->usersPublisher().receiveOnMain().sink([self](const Users &users) {
        if (!self)
            return;
        self->m_hasLiveUsers = true;
        self->m_followedUsers = users;
        self->updateUsers(users);
    });
}

void PreferencesViewModel::stopFollowing()
{
    // The lists and m_followedUsers stay, so the next startFollowing compares with the last value
    // followed.
    m_usersSubscription.cancel();
}

void PreferencesViewModel::updateUsers(const Users &users)
{
    Lists rebuilt = lists(users);
    // The three are assigned one after the other, not in one step; code that reacts to the users
    // must not count on the drive maps being renewed already.
    assignIfChanged(m_users, std::move(rebuilt.users));
    assignIfChanged(m_availableDrive, std::move(rebuilt.availableDrive));
    assignIfChanged(m_synchronizedDrive, std::move(rebuilt.synchronizedDrive));
}

void PreferencesViewModel::fetchInitialData()
{
    // Taken now although the work starts on a later turn; the object may go in between, which is
    // why runFetchInitialData asks first.
    const Platform::GuardedOwner<PreferencesViewModel> self = guarded();
    Platform::spawnNextTurn([self] { return runFetchInitialData(self); },
                            QStringLiteral("PreferencesViewModel initial data"));
}

QCoro::Task<> PreferencesViewModel::refreshData()
{
    // Collected before the first request, since a publication may replace the users while the
    // requests run.
    std::vector<qint32> userDbIds;
    for (const UIUser &user : users())
        userDbIds.push_back(qint32(user.id()));
    co_await requestAvailableDrives(guarded(), std::move(userDbIds));
}

QCoro::Task<> PreferencesViewModel::runFetchInitialData(Platform::GuardedOwner<PreferencesViewModel> self)
{
    if (!self)
        co_return;
    if (self->m_hasLiveUsers) {
        // The lists already show the mirror's users: a cache read would be dropped anyway.
        co_await self->refreshData();
        co_return;
    }
    const std::shared_ptr<CoherentCache> cache = self->m_cache.wrappedValue();
    const Users users = co_await cache->getUsers();
    if (!self)
        co_return;
    // Asked again because a publication may have arrived during the read, and the read must not
    // put older users over it.
    if (!self->m_hasLiveUsers)
        self->updateUsers(users);
    co_await requestAvailableDrives(self, users.keys());
}

QCoro::Task<> PreferencesViewModel::requestAvailableDrives(Platform::GuardedOwner<PreferencesViewModel> self,
                                                           std::vector<qint32> userDbIds)
{
    // One user at a time, with the guard asked before the container is used. For users 4, 5 and 6,
    // a failure on 5 still lets 6 be asked.
    for (const qint32 userDbId : userDbIds) {
        if (!self)
            co_return;
        // The answer reaches the lists through the mirror's next publication.
        const DriveJobs jobs(&self->m_container);
        try {
            co_await jobs.availableDrives(userDbId);
        } catch (...) {
            // A user whose drives could not be listed keeps what the mirror holds.
        }
    }
}

Platform::GuardedOwner<PreferencesViewModel> PreferencesViewModel::guarded()
{
    return Platform::GuardedOwner<PreferencesViewModel>(this, m_container.lifetime());
}

} // namespace Lumora
