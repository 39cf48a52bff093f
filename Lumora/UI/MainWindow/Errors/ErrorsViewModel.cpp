/*
 * Merges two sources, the errors observer and the current synchronisation, into a single changed()
 * signal. It computes each answer from them when asked, so no copy can fall behind. The Refresh
 * request runs in a static coroutine that works only through the container, because the page and
 * its model may be destroyed before the engine answers.
 */
#include "Lumora/UI/MainWindow/Errors/ErrorsViewModel.h"

#include "Lumora/Observers/ObservedSynchroErrors.h"
#include "Lumora/Routers/MainViewTab.h"
#include "Lumora/Routers/ViewRouter.h"
#include "Lumora/UI/MainWindow/ScreenServices/CurrentSynchroProviding.h"
#include "LumoraCore/Sentry/SentryDebug.h"
#include "LumoraCore/ServerBridge/Jobs/ErrorJobs.h"
#include "LumoraCoreUI/Utils/MatomoUtils.h"
#include "LumoraResources/Symbols/LocalizedTextLookup.h"
#include "QuorvantixDI/SimpleResolver.h"

namespace Lumora {

// The members' declaration order matters: m_texts is built by dereferencing m_lookup, so the
// lookup has to stay declared before it.
ErrorsViewModel::ErrorsViewModel(CurrentSynchroProviding &currentSynchro, QuorvantixDI::SimpleResolvable &container,
                                 QObject *parent)
    : QObject(parent), m_currentSynchro(currentSynchro), m_container(container),
      m_lookup(container.resolve<LocalizedTextLookup>()), m_texts(*m_lookup),
      m_matomo(container.resolve<MatomoUtils>()),
      m_synchroErrors(new ObservedSynchroErrors(*container.resolve<SynchroErrorsObserving>(), this))
{
    connect(m_synchroErrors, &ObservedSynchroErrors::changed, this, &ErrorsViewModel::changed);
    connect(&m_currentSynchro, &CurrentSynchroProviding::changed, this, &ErrorsViewModel::changed);
}

ErrorsViewModel::~ErrorsViewModel() = default;

const SynchroErrorsByCategory &ErrorsViewModel::errors() const
{
    return m_synchroErrors->value();
}

qsizetype ErrorsViewModel::errorsCount() const
{
    // Adds up the sizes of the groups, not the number of groups: categories holding 3 and 2 errors
    // give 5, and no category gives 0.
    qsizetype count = 0;
    for (const auto &entry : errors())
        count += entry.second.size();
    return count;
}

std::optional<qint32> ErrorsViewModel::synchroDbId() const
{
    const std::optional<UISynchro> synchro = m_currentSynchro.currentSynchro();
    if (!synchro)
        return std::nullopt;
    return static_cast<qint32>(synchro->dbId);
}

bool ErrorsViewModel::isAdmin() const
{
    const std::optional<UIDrive> drive = m_currentSynchro.currentDrive();
    return drive && drive->isAdmin;
}

void ErrorsViewModel::navigateBackToActivities()
{
    m_matomo->track(MatomoUtils::EventCategory::errorPage(), MatomoUtils::UserAction::click,
                    QStringLiteral("openActivity"));
    m_container.resolve<ViewRouter<MainViewTab>>()->removeLast(1);
}

QCoro::Task<bool> ErrorsViewModel::refreshList(std::optional<qint32> synchroDbId)
{
    if (!synchroDbId) {
        co_return true;
    }
    m_matomo->track(MatomoUtils::EventCategory::errorPage(), MatomoUtils::UserAction::click,
                    QStringLiteral("refreshErrors"));
    // Nothing of the model is read once the request is on its way.
    co_return co_await runRefresh(&m_container, m_container.lifetime(), *synchroDbId);
}

// Static, with its arguments held in the coroutine frame, so nothing after the wait depends on the
// model still existing.
QCoro::Task<bool> ErrorsViewModel::runRefresh(QuorvantixDI::SimpleResolvable *container,
                                              std::weak_ptr<const void> containerLifetime, qint32 synchroDbId)
{
    std::exception_ptr failure;
    try {
        co_await ErrorJobs(container).refreshSyncErrors(synchroDbId);
    } catch (...) {
        // Keeps the exception so that it can be reported after the catch block has ended.
        failure = std::current_exception();
    }
    if (!failure)
        co_return true;
    // The container may have gone during the wait. The raw pointer is dereferenced only while the
    // lifetime token is alive; otherwise the failure is returned without a report.
    if (!containerLifetime.expired())
        SentryDebug::captureError(QStringLiteral("Failed to refresh synchro errors"), failure, *container);
    co_return false;
}

} // namespace Lumora
