/*
 * Loads the excluded folder ids of one synchronisation, lets the tree edit a copy through a
 * binding, and writes the whole copy back. load() has to succeed before saveChanges() does
 * anything, since m_hasLoaded is raised only by a successful fetch. Both coroutines can outlive
 * the page, so they test a guard after a wait before they touch members. A finished load and a
 * failed save announce themselves with changed(); a successful save and goBack() both end in
 * leave(), which pops the page from the router.
 */
#include "Lumora/UI/PreferencesWindow/SyncedDrive/BlacklistPreferencesViewModel.h"

#include "Lumora/Routers/PreferencesViewTab.h"
#include "Lumora/Routers/ViewRouter.h"
#include "LumoraCore/Sentry/SentryDebug.h"
#include "LumoraCore/ServerBridge/Jobs/BlacklistJobs.h"
#include "LumoraCoreUI/Utils/MatomoUtils.h"
#include "Platform/Async/Spawn.h"
#include "QuorvantixDI/SimpleResolver.h"

namespace Lumora {

BlacklistPreferencesViewModel::BlacklistPreferencesViewModel(QuorvantixDI::SimpleResolvable &container,
                                                             qint32 synchroDbId, QObject *parent)
    : QObject(parent), m_container(container), m_synchroDbId(synchroDbId), m_matomo(container.resolve<MatomoUtils>())
{
}

// The setter only stores the value and emits nothing, so an edit coming from the tree does not by
// itself make the changed() listeners run.
Binding<QSet<QString>> BlacklistPreferencesViewModel::blackListBinding()
{
    return Binding<QSet<QString>>(
        this, [this] { return m_blackList; }, [this](const QSet<QString> &value) { m_blackList = value; });
}

Binding<bool> BlacklistPreferencesViewModel::isLoadingButtonBinding()
{
    return Binding<bool>(
        this, [this] { return m_isLoadingButton; }, [this](const bool &value) { m_isLoadingButton = value; });
}

Binding<bool> BlacklistPreferencesViewModel::isShowingGenericErrorAlertBinding()
{
    return Binding<bool>(
        this, [this] { return m_isShowingGenericErrorAlert; },
        [this](const bool &value) { m_isShowingGenericErrorAlert = value; });
}

void BlacklistPreferencesViewModel::load()
{
    if (m_loadStarted)
        return;
    // Raised before the task starts and not lowered on failure: a second load() returns at once,
    // even after an error.
    m_loadStarted = true;
    Platform::runDetached(
        fetchBlacklistedNodes(Platform::GuardedOwner<BlacklistPreferencesViewModel>(this, m_container.lifetime())),
        QStringLiteral("BlacklistPreferences.fetchBlacklistedNodes"));
}

// Takes its owner as a guarded handle instead of using this, because the model may be deleted
// while the engine answers; the handle then tests false and the result is dropped.
QCoro::Task<>
BlacklistPreferencesViewModel::fetchBlacklistedNodes(Platform::GuardedOwner<BlacklistPreferencesViewModel> self)
{
    QuorvantixDI::SimpleResolvable *container = &self->m_container;
    try {
        const QStringList nodeIds = co_await BlacklistJobs(container).getBlacklistedNodeList(self->m_synchroDbId);
        if (!self)
            co_return;
        self->m_initialBlacklist = QSet<QString>(nodeIds.begin(), nodeIds.end());
        // From here on m_initialBlacklist stays as loaded, while m_blackList takes the edits.
        self->m_blackList = *self->m_initialBlacklist;
        self->m_hasLoaded = true;
    } catch (...) {
        if (!self)
            co_return;
        // The tree starts with nothing excluded; the user's clicks so far stay.
        self->m_initialBlacklist = QSet<QString>();
        SentryDebug::captureError(QStringLiteral("[LM] Failed to load the excluded folders"), std::current_exception(),
                                  *container);
    }
    Q_EMIT self->changed();
}

QCoro::Task<> BlacklistPreferencesViewModel::saveChanges()
{
    if (!m_hasLoaded)
        co_return;
    m_matomo->track(MatomoUtils::EventCategory::exclusionSelector(), MatomoUtils::UserAction::click,
                    QStringLiteral("Confirm"));
    // The guard is made before the wait; after it, a closed page must neither raise its alert nor
    // pop the router, where another page could now be last.
    const Platform::GuardedOwner<BlacklistPreferencesViewModel> self(this, m_container.lifetime());
    QuorvantixDI::SimpleResolvable *container = &m_container;
    try {
        co_await BlacklistJobs(container).setBlacklistedNodeList(m_synchroDbId,
                                                                 QStringList(m_blackList.begin(), m_blackList.end()));
    } catch (...) {
        SentryDebug::captureError(QStringLiteral("[LM] Failed to save the excluded folders"), std::current_exception(),
                                  *container);
        if (!self)
            co_return;
        m_isShowingGenericErrorAlert = true;
        Q_EMIT changed();
        co_return;
    }
    if (self)
        leave();
}

void BlacklistPreferencesViewModel::folderToggled(bool selected)
{
    m_matomo->track(MatomoUtils::EventCategory::exclusionSelector(), MatomoUtils::UserAction::click,
                    selected ? QStringLiteral("selectDir") : QStringLiteral("unselectDir"));
}

void BlacklistPreferencesViewModel::goBack()
{
    m_matomo->track(MatomoUtils::EventCategory::exclusionSelector(), MatomoUtils::UserAction::click,
                    QStringLiteral("Cancel"));
    leave();
}

void BlacklistPreferencesViewModel::leave()
{
    m_container.resolve<ViewRouter<PreferencesViewTab>>()->removeLast(1);
}

} // namespace Lumora
