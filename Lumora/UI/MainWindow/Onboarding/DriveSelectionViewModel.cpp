/*
 * Keeps one user's available, synchronized and ticked drives with the settings of each, and turns
 * the ticks into candidates for new synchronisations. A cache snapshot fills the lists at
 * construction, then publishers keep them current. Starting sorts the ticks, prepares a candidate
 * for each, settles folder clashes and hands the result to the coordinator before navigating. The
 * work runs in coroutines spawned for a later turn that hold a plain self pointer, so the guard
 * must be tested after a suspension before self is touched again. Failures in loading or preparing
 * end in the error flag.
 */
#include "Lumora/UI/MainWindow/Onboarding/DriveSelectionViewModel.h"

#include "Lumora/UI/MainWindow/Onboarding/OnboardingFlowCoordinator.h"
#include "Lumora/UI/MainWindow/Onboarding/OnboardingLinks.h"
#include "LumoraCore/Constants/ServiceHosts.h"
#include "LumoraCore/QuorvantixConcurrency/ConcurrentCompactMap.h"
#include "LumoraCore/Sentry/SentryDebug.h"
#include "LumoraCore/ServerBridge/Jobs/DriveJobs.h"
#include "LumoraCore/ServerBridge/Jobs/SyncJobs.h"
#include "LumoraCoreUI/Utils/MatomoUtils.h"
#include "Platform/Async/Spawn.h"
#include "Platform/Paths/PathText.h"
#include "Platform/Workspace/URLOpening.h"
#include "QuorvantixDI/SimpleResolver.h"

#include <QCollator>
#include <QDir>

#include <algorithm>
#include <stdexcept>

namespace Lumora {

namespace {

// Compares as text for people, ignoring case: alpha comes before Beta, where comparing character
// codes would reverse them. The sort is stable, so drives with equal names keep the order they
// came in. The list, the settings sheet and the creation share it and so agree on the order.
template <class T, class Name>
void sortDrivesByName(QList<T> &list, Name name)
{
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(list.begin(), list.end(),
                     [&](const T &lhs, const T &rhs) { return collator.compare(name(lhs), name(rhs)) < 0; });
}

// Looks at the id alone, because a drive with a new name no longer equals its old value. Returns
// -1 when there is no match.
qsizetype indexOfDriveId(const QList<UIAvailableDrive> &drives, qint64 driveId)
{
    const auto found = std::ranges::find_if(drives, [driveId](const UIAvailableDrive &d) { return d.id() == driveId; });
    return found == drives.end() ? -1 : qsizetype(found - drives.begin());
}

// A candidate with how its folder was chosen: a default one may give way to a free one.
struct PreparedCandidate {
    NewSyncCandidate candidate;
    // True when no folder was configured, and also when the configured one is itself marked as
    // default.
    bool isDefaultFolder = true;
};

// Cleaning drops trailing separators and dot segments, so /a/b/ and /a/b give the same text; the
// clash test compares these strings directly. A candidate without a folder gives an empty path.
QString candidateFolderPath(const NewSyncCandidate &candidate)
{
    return candidate.localFolder ? QDir::cleanPath(candidate.localFolder->toLocalFile()) : QString();
}

// Nesting is tried both ways because either folder may be the outer one: /a then /a/b clashes just
// as /a/b then /a does.
bool areSameOrNestedFolders(const QString &lhs, const QString &rhs)
{
    return Platform::PathText::isWithinFolder(lhs, rhs) || Platform::PathText::isWithinFolder(rhs, lhs);
}

// Two synchronisations never share a folder. A later default folder equal to an earlier default
// one is left to the creation, which finds a free one once the earlier folder exists; equal or
// nested folders where one was chosen by the user cannot be resolved and fail the preparation.
QList<NewSyncCandidate> withDistinctFolders(QList<PreparedCandidate> prepared)
{
    QList<NewSyncCandidate> candidates;
    for (qsizetype index = 0; index < prepared.size(); ++index) {
        PreparedCandidate &entry = prepared[index];
        const QString path = candidateFolderPath(entry.candidate);
        // Each entry is compared with the ones before it, so the first by position keeps its
        // folder. With three defaults at /d/L, the second and third both match the first and lose
        // theirs. If the third was chosen by the user, it throws instead. An entry without a path
        // has nothing to compare.
        for (qsizetype earlier = 0; earlier < index && !path.isEmpty(); ++earlier) {
            // Read again from the list, so an earlier entry whose folder was just reset gives an
            // empty path and is passed over.
            const QString earlierPath = candidateFolderPath(prepared.at(earlier).candidate);
            if (earlierPath.isEmpty() || !areSameOrNestedFolders(path, earlierPath))
                continue;
            // Only two defaults at exactly the same path can be settled later. Two defaults at
            // /d/A and /d/A/B are nested, not equal, and throw as well.
            if (!entry.isDefaultFolder || !prepared.at(earlier).isDefaultFolder || path != earlierPath)
                throw std::runtime_error("Two synchronisations would share a folder");
            entry.candidate.localFolder.reset();
            // The entry has no folder any more, so its old path must not be held against the
            // remaining ones.
            break;
        }
    }
    // Moved out in a second loop, because the first still reads the folders of earlier entries.
    for (PreparedCandidate &entry : prepared)
        candidates.append(std::move(entry.candidate));
    return candidates;
}

// Gives nothing for a drive that has left the list or the cache, or once the guard has lapsed, so
// such a drive is left out without an error. The parameters are values because the coroutine can
// outlive the call that started it, and with it the caller's reference to the drive.
QCoro::Task<std::optional<PreparedCandidate>>
prepareCandidate(Platform::TaskGuard guard, const DriveSelectionViewModel *self, std::shared_ptr<CoherentCache> cache,
                 std::shared_ptr<SyncCreator> creator, UIAvailableDrive drive)
{
    // Needed because a ticked drive that disappears from the available list is not removed from
    // the selection.
    if (indexOfDriveId(self->availableDrives(), drive.id()) < 0)
        co_return std::nullopt;
    const std::optional<AvailableDrive> cached = co_await cache->getAvailableDrive(qint32(drive.id()));
    if (!cached || !guard)
        co_return std::nullopt;
    const SyncOrigin origin = SyncOrigin::availableDrive(*cached);
    // A copy: the configurations may grow, or the model go, while the folder is asked for.
    const auto entry = self->synchroConfigurations().constFind(drive.id());
    const std::optional<SynchroConfiguration> configuration =
        entry != self->synchroConfigurations().constEnd() ? std::optional<SynchroConfiguration>(*entry) : std::nullopt;
    std::optional<QUrl> folder = configuration ? configuration->localFolder.url : std::nullopt;
    // Worked out before the preferred path is filled in, as afterwards a suggested folder would
    // look like a configured one.
    const bool isDefaultFolder = !folder || configuration->localFolder.isDefault;
    // Drives are prepared side by side, so two may be offered the same folder here;
    // withDistinctFolders settles that once they are all in.
    if (!folder)
        folder = co_await creator->preferredLocalPath(cached->name);
    // A drive without a stored configuration gets an empty black list and useNimbra on.
    co_return PreparedCandidate{NewSyncCandidate{origin, SyncRemoteFolder::lumoraRoot(), folder,
                                                 configuration ? configuration->blackList : QStringList(),
                                                 configuration ? configuration->useNimbra : true},
                                isDefaultFolder};
}

} // namespace

DriveSelectionViewModel::DriveSelectionViewModel(std::shared_ptr<OnboardingFlowCoordinator> flowCoordinator,
                                                 QuorvantixDI::SimpleResolvable &container)
    : m_syncCreator(&container), m_coherentCache(&container), m_flowCoordinator(std::move(flowCoordinator)),
      m_container(container)
{
    // The user whose drives are listed is the one signed in when the step is made.
    std::optional<qint64> userDbId;
    if (const std::optional<UIUser> &user = m_flowCoordinator->currentUser())
        userDbId = user->dbId;
    const std::shared_ptr<UsersObservation> users = container.resolve<UsersObservation>();
    // Both lists start from this one snapshot, so at first they describe the same moment.
    const UsersObservation::Users snapshot = container.resolve<CoherentCacheObservable>()->usersSnapshot();
    observeAvailableDrives(*users, userDbId, snapshot);
    observeSynchronizedDrives(*users, userDbId, snapshot);
}

// The contexts cover more than one user, so they are filtered by user id; without an id the list
// is empty. Sorting happens here, ahead of the duplicate check in the subscription, so contexts
// that merely arrive in another order do not count as a change when the names differ.
QList<UIAvailableDrive> DriveSelectionViewModel::availableDrivesOf(const AvailableDriveContexts &contexts,
                                                                   std::optional<qint64> userDbId)
{
    QList<UIAvailableDrive> drives;
    if (!userDbId)
        return drives;
    for (const AvailableDriveContext &context : contexts) {
        if (context.user->dbId == *userDbId)
            drives.append(UIAvailableDrive(context.availableDrive.get()));
    }
    sortDrivesByName(drives, [](const UIAvailableDrive &drive) { return drive.name; });
    return drives;
}

QList<UIDrive> DriveSelectionViewModel::synchronizedDrivesOf(const DriveContexts &contexts,
                                                             std::optional<qint64> userDbId)
{
    QList<UIDrive> drives;
    if (!userDbId)
        return drives;
    for (const DriveContext &context : contexts) {
        // A drive known to the cache but without a synchro is left out, which keeps it tickable on
        // the screen.
        if (context.user->dbId == *userDbId && !context.drive->synchros.isEmpty())
            drives.append(UIDrive(context.drive.get()));
    }
    return drives;
}

void DriveSelectionViewModel::observeAvailableDrives(const UsersObservation &users, std::optional<qint64> userDbId,
                                                     const UsersObservation::Users &snapshot)
{
    // What the mirror holds now comes first; the publisher brings the changes, repeats dropped.
    setAvailableDrives(availableDrivesOf(UsersObservation::allAvailableDrives(snapshot), userDbId));
    m_bindStore.push_back(
        users.allAvailableDrivesPublisher()
            .map([userDbId](const AvailableDriveContexts &contexts) { return availableDrivesOf(contexts, userDbId); })
            .removeDuplicates()
            .receiveOnMain()
            .sink([this](const QList<UIAvailableDrive> &drives) {
                // removeDuplicates compares published values with each other only. This test also
                // drops a first value that repeats the snapshot.
                if (drives != availableDrives())
                    setAvailableDrives(drives);
            }));
}

void DriveSelectionViewModel::observeSynchronizedDrives(const UsersObservation &users, std::optional<qint64> userDbId,
                                                        const UsersObservation::Users &snapshot)
{
    // Assigned directly, since neither configurations nor ticks depend on this list; the available
    // drives go through setAvailableDrives because both do.
    m_synchronizedDrives = synchronizedDrivesOf(UsersObservation::allDrives(snapshot), userDbId);
    m_bindStore.push_back(
        users.allDrivesPublisher()
            .map([userDbId](const DriveContexts &contexts) { return synchronizedDrivesOf(contexts, userDbId); })
            .removeDuplicates()
            .receiveOnMain()
            .sink([this](const QList<UIDrive> &drives) {
                if (drives != synchronizedDrives())
                    m_synchronizedDrives = drives;
            }));
}

// Configurations are made first, so a drive has its settings by the time it is in the list. The
// ticks are matched before the list is moved into the member, as the indexes point into drives. A
// ticked drive absent from the new list is kept as it was, and prepareCandidate passes over it
// later.
void DriveSelectionViewModel::setAvailableDrives(QList<UIAvailableDrive> drives)
{
    generateConfigurations(drives);
    // The ticks follow the drives by id: a drive renamed while ticked stays ticked as renamed.
    QList<UIAvailableDrive> selected = selectedDrives();
    bool remapped = false;
    for (UIAvailableDrive &drive : selected) {
        const qsizetype index = indexOfDriveId(drives, drive.id());
        if (index >= 0 && drives.at(index) != drive) {
            drive = drives.at(index);
            remapped = true;
        }
    }
    m_availableDrives = std::move(drives);
    // Assigned only after a real change, so a list update that leaves the ticked drives as they
    // were does not touch the selection.
    if (remapped)
        m_selectedDrives = std::move(selected);
}

// Adds defaults for new ids and removes nothing, so a drive that leaves the list and returns finds
// its earlier settings.
void DriveSelectionViewModel::generateConfigurations(const QList<UIAvailableDrive> &drives)
{
    for (const UIAvailableDrive &drive : drives) {
        auto entry = m_synchroConfigurations.find(drive.id());
        if (entry == m_synchroConfigurations.end())
            m_synchroConfigurations.insert(drive.id(), SynchroConfiguration::defaultFor(drive));
        else
            // The settings chosen stay; only what the drive is called follows the list.
            entry->drive = AnyDriveRepresentation(drive);
    }
}

void DriveSelectionViewModel::storeConfiguration(SynchroConfiguration configuration)
{
    // Taken before the configuration is moved from. The insert replaces the whole entry for that
    // drive, its default included.
    const qint64 driveId = configuration.id();
    m_synchroConfigurations.insert(driveId, std::move(configuration));
}

// Without a user it goes to the login step instead of failing. Exceptions from the jobs pass to
// load, and no result is read here: the lists change through the subscriptions.
QCoro::Task<> DriveSelectionViewModel::loadAvailableDrives()
{
    const std::optional<UIUser> user = m_flowCoordinator->currentUser();
    if (!user) {
        m_flowCoordinator->navigate(OnboardingStep::login());
        co_return;
    }
    const Platform::TaskGuard guard = this->guard();
    // Bound before the first suspension, so the second job is reached without going through this.
    QuorvantixDI::SimpleResolvable &container = m_container;
    co_await DriveJobs(&container).availableDrives(qint32(user->dbId));
    if (!guard)
        co_return;
    co_await SyncJobs(&container).availableSync();
}

// Covers both this object and the container. It needs the object to be owned by a shared pointer
// already, so it cannot be used from the constructor, where weak_from_this is still empty.
Platform::TaskGuard DriveSelectionViewModel::guard() const
{
    return Platform::TaskGuard(Platform::SharedOwner{weak_from_this()}, m_container.lifetime());
}

void DriveSelectionViewModel::refresh()
{
    Platform::spawnNextTurn([guard = guard(), self = this] { return load(guard, self); },
                            QStringLiteral("DriveSelectionViewModel.loadAvailableDrives"));
}

// The object may be gone when the turn comes, hence the guard test before self is used. After a
// failure the lists keep their last values and the error flag is raised.
QCoro::Task<> DriveSelectionViewModel::load(Platform::TaskGuard guard, DriveSelectionViewModel *self)
{
    if (!guard)
        co_return;
    try {
        co_await self->loadAvailableDrives();
    } catch (const std::exception &error) {
        // Tested again because the exception may arrive after a suspension, when self could have
        // gone.
        if (guard) {
            SentryDebug::captureError(QStringLiteral("[LM] Failed to load the available drives"), error,
                                      self->m_container);
            self->m_isShowingError = true;
        }
    }
}

// Edits a copy and assigns it whole, so a click makes one change to the selection. Drives are
// appended in click order: with A and B ticked, toggling A leaves B, and toggling it again gives
// B, A.
void DriveSelectionViewModel::toggleDriveSelection(const UIAvailableDrive &drive)
{
    QList<UIAvailableDrive> selected = selectedDrives();
    const qsizetype index = indexOfDriveId(selected, drive.id());
    if (index >= 0)
        selected.removeAt(index);
    else
        selected.append(drive);
    m_selectedDrives = std::move(selected);
}

// Can be repeated without effect, unlike a toggle, which would untick the drive on the second
// call.
void DriveSelectionViewModel::selectDrive(const UIAvailableDrive &drive)
{
    if (indexOfDriveId(selectedDrives(), drive.id()) < 0)
        toggleDriveSelection(drive);
}

// The selection is in click order, so the result is sorted to match the list. A drive without a
// stored configuration is left out.
QList<SynchroConfiguration> DriveSelectionViewModel::selectedSynchroConfigurations() const
{
    QList<SynchroConfiguration> configurations;
    for (const UIAvailableDrive &drive : selectedDrives()) {
        const auto entry = m_synchroConfigurations.constFind(drive.id());
        if (entry != m_synchroConfigurations.constEnd())
            configurations.append(*entry);
    }
    sortDrivesByName(configurations,
                     [](const SynchroConfiguration &configuration) { return configuration.drive.name(); });
    return configurations;
}

void DriveSelectionViewModel::track(const QString &eventName) const
{
    m_container.resolve<MatomoUtils>()->track(MatomoUtils::EventCategory::onboardingSyncConfigurationPage(),
                                              MatomoUtils::UserAction::click, eventName);
}

void DriveSelectionViewModel::openStartFreeWeb() const
{
    track(QString::fromLatin1(DriveSelectionEvents::kOpenStartFreeWeb));
    m_container.resolve<Platform::URLOpening>()->open(
        OnboardingLinks::shopDriveSelection(*m_container.resolve<ServiceHosts>()));
}

void DriveSelectionViewModel::openOffersWeb() const
{
    track(QString::fromLatin1(DriveSelectionEvents::kOpenOffersWeb));
    m_container.resolve<Platform::URLOpening>()->open(
        OnboardingLinks::myTessaroOffers(*m_container.resolve<ServiceHosts>()));
}

void DriveSelectionViewModel::startSynchronization()
{
    // Synchronized drives alone are enough to go on: nothing is then prepared, and an empty
    // candidate list goes to the coordinator.
    if (selectedDrives().isEmpty() && synchronizedDrives().isEmpty())
        return;
    Platform::spawnNextTurn([guard = guard(), self = this] { return prepareSynchronizations(guard, self); },
                            QStringLiteral("DriveSelectionViewModel.startSynchronization"));
}

QCoro::Task<> DriveSelectionViewModel::prepareSynchronizations(Platform::TaskGuard guard, DriveSelectionViewModel *self)
{
    if (!guard)
        co_return;
    self->m_isLoading = true;
    // By name, so the drives are created, and their folders resolved, in the order shown.
    QList<UIAvailableDrive> selected = self->selectedDrives();
    sortDrivesByName(selected, [](const UIAvailableDrive &drive) { return drive.name; });
    // Resolved up front and shared with the preparations, which can then keep using them across a
    // suspension without going through self.
    const std::shared_ptr<CoherentCache> cache = self->m_coherentCache.wrappedValue();
    const std::shared_ptr<SyncCreator> creator = self->m_syncCreator.wrappedValue();
    // Unset means the preparation failed, while an empty list is a valid result, so the two must
    // stay distinct.
    std::optional<QList<NewSyncCandidate>> candidates;
    try {
        // Named, not a temporary of the co_await expression: GCC 12 destroys a temporary closure's
        // captures twice there.
        auto prepare = [guard, self, cache, creator](const UIAvailableDrive &drive) {
            return prepareCandidate(guard, self, cache, creator, drive);
        };
        QList<PreparedCandidate> prepared =
            co_await QuorvantixConcurrency::concurrentCompactMap(selected, std::move(prepare));
        if (!guard)
            co_return;
        // Inside the try, so a folder clash is reported in the same way as a failed preparation.
        candidates = withDistinctFolders(std::move(prepared));
    } catch (const std::exception &error) {
        if (!guard)
            co_return;
        SentryDebug::captureError(QStringLiteral("[LM] Failed to prepare the synchronisations"), error,
                                  self->m_container);
    }
    // Loading ends before the error is raised, which unlocks the cells for another choice. On
    // success it stays set, so they remain locked until the page is replaced.
    if (!candidates) {
        self->m_isLoading = false;
        self->m_isShowingError = true;
        co_return;
    }
    // The move replaces this page; the coordinator guards its own move.
    self->m_flowCoordinator->setSynchronizations(std::move(*candidates));
    co_await self->m_flowCoordinator->navigateToNextStepOrFinish();
}

} // namespace Lumora
