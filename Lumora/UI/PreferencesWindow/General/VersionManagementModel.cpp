/*
 * Follows the updater while the row is shown and turns its answers into the state and version the
 * row draws. appear() subscribes to the pushed states and to the stored channel, whose first value
 * and later changes run queryState(). Both routes meet in handleUpdateState(), which stores the
 * state and, unless it is up to date, starts fetchVersion(). The coroutines are static and test a
 * weak pointer after each wait, so the model may be destroyed while an answer is pending.
 */
#include "Lumora/UI/PreferencesWindow/General/VersionManagementModel.h"

#include "Lumora/UI/MainWindow/ScreenServices/UpdaterRequesting.h"
#include "Lumora/UI/PreferencesWindow/Data/PreferencesRepository.h"
#include "LumoraCore/Extensions/PublisherExtensions.h"
#include "LumoraCore/ServerBridge/Cache/UpdaterCacheObservable.h"
#include "LumoraCoreUI/Utils/MatomoUtils.h"
#include "Platform/Async/Spawn.h"
#include "QuorvantixDI/SimpleResolver.h"

namespace Lumora {

// The updater must not be null, as the coroutines call it unchecked.
VersionManagementModel::VersionManagementModel(std::shared_ptr<UpdaterRequesting> updater,
                                               PreferencesRepository &repository,
                                               QuorvantixDI::SimpleResolvable &container, QObject *parent)
    : QObject(parent), m_updater(std::move(updater)), m_repository(&repository), m_container(container)
{
    // A refused start is announced as the row's alert, shown until the person dismisses it.
    connect(this, &VersionManagementModel::installerFailed, this, [this] { setShowingInstallerError(true); });
}

Binding<bool> VersionManagementModel::isShowingInstallerErrorBinding()
{
    // Writes go through the setter, so a dismissal made through the binding also sends changed().
    return Binding<bool>(
        this, [this] { return m_isShowingInstallerError; },
        [this](const bool &value) { setShowingInstallerError(value); });
}

void VersionManagementModel::setShowingInstallerError(bool value)
{
    // changed() makes the view refresh the alert bound to this flag; stopping on an equal value
    // keeps a repeated write from starting that round again.
    if (m_isShowingInstallerError == value)
        return;
    m_isShowingInstallerError = value;
    Q_EMIT changed();
}

VersionManagementModel::~VersionManagementModel() = default;

void VersionManagementModel::appear()
{
    // A filled bag means the row is already followed, so a second call without disappear() adds no
    // double subscriptions.
    if (!m_whileShown.empty() || !m_repository)
        return;
    QPointer<VersionManagementModel> self(this);
    // The state stream replays nothing, so the row asks for the state itself.
    if (const auto updaterCache = m_container.resolve<UpdaterCacheObservable>()) {
        receiveOnMain(updaterCache->updateStatePublisher(), m_whileShown, [self](LMC::UpdateState state) {
            if (self)
                self->handleUpdateState(UIUpdateState(state, self->m_container));
        });
    }
    // The mirror gives its value at once: that first value is the query on showing, every
    // change of channel after it queries again.
    std::optional<UIDistributionChannel> channel;
    m_repository->parametersInfoPublisher()
        .sink([self, channel](const UIParametersInfo &info) mutable {
            // The captured channel starts empty, so the first value passes. A later change to
            // another setting carries the same channel and is skipped. Each appear() makes a new
            // capture, so showing the row again queries again.
            if (!self || (channel && *channel == info.distributionChannel))
                return;
            channel = info.distributionChannel;
            Platform::runDetached(queryState(self), QStringLiteral("VersionManagementModel.queryState"));
        })
        .store(m_whileShown);
}

void VersionManagementModel::disappear()
{
    // Ends the subscriptions only: the state and version held stay, and a fetch already under way
    // may still apply.
    m_whileShown.clear();
}

void VersionManagementModel::handleUpdateState(UIUpdateState state)
{
    m_updateState = state;
    // Sent before the version is known. On a first offer showsUpdate() is still false here and
    // turns true with the second changed(), sent by fetchVersion().
    Q_EMIT changed();
    if (state == UIUpdateState::upToDate)
        return;
    // Each fetch carries its own number. If fetches 1 and 2 are both pending and 1 answers last, 1
    // no longer equals the current 2 and its answer is dropped.
    Platform::runDetached(fetchVersion(QPointer<VersionManagementModel>(this), ++m_versionGeneration),
                          QStringLiteral("VersionManagementModel.fetchVersion"));
}

void VersionManagementModel::updateApp()
{
    if (const auto matomo = m_container.resolve<MatomoUtils>())
        matomo->track(MatomoUtils::EventCategory::generalSettingsPage(), MatomoUtils::UserAction::click,
                      QStringLiteral("startUpdate"));
    Platform::runDetached(startInstaller(QPointer<VersionManagementModel>(this)),
                          QStringLiteral("VersionManagementModel.startInstaller"));
}

QCoro::Task<> VersionManagementModel::queryState(QPointer<VersionManagementModel> self)
{
    // A QCoro task runs at once up to its first wait, so self is still the pointer the caller
    // tested. The local copy keeps the updater alive if the model goes during the wait.
    const std::shared_ptr<UpdaterRequesting> updater = self->m_updater;
    try {
        const LMC::UpdateState state = co_await updater->updaterState();
        // A query already sent still applies after the row went, as long as its model lives.
        if (self)
            self->handleUpdateState(UIUpdateState(state, self->m_container));
    } catch (...) {
        // The state shown stays as it was.
    }
}

QCoro::Task<> VersionManagementModel::fetchVersion(QPointer<VersionManagementModel> self, quint64 generation)
{
    if (!self->m_repository)
        co_return;
    const std::shared_ptr<UpdaterRequesting> updater = self->m_updater;
    // Read before the wait, so the version belongs to the channel stored when the fetch began.
    const LMC::DistributionChannel channel =
        self->m_repository->parametersInfo().distributionChannel.toLMCDistributionChannel();
    try {
        const VersionInfo info = co_await updater->versionInfo(channel);
        if (!self || generation != self->m_versionGeneration)
            co_return;
        self->m_newVersionInfo = UIVersionInfo(info, self->m_container);
        Q_EMIT self->changed();
    } catch (...) {
        // Nothing changes: the version held stays.
    }
}

QCoro::Task<> VersionManagementModel::startInstaller(QPointer<VersionManagementModel> self)
{
    const std::shared_ptr<UpdaterRequesting> updater = self->m_updater;
    try {
        co_await updater->startInstaller();
    } catch (...) {
        // The signal reaches the connection made in the constructor, which raises the alert flag.
        if (self)
            Q_EMIT self->installerFailed();
    }
}

} // namespace Lumora
