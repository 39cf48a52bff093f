/*
 * Applies one strategy to all the errors it was given and reports progress through two flags, one
 * for loading and one for the error alert. applyQuickChange raises the loading flag, sends the ids
 * as one batch and waits; acceptance takes the page off the route, and another result raises the
 * alert flag. Navigation to the list is refused while loading. The signals are kept apart,
 * alertChanged for the alert and changed for the rest.
 */
#include "Lumora/UI/MainWindow/Conflicts/QuickConflictsResolutionViewModel.h"

#include "Lumora/Routers/MainViewTab.h"
#include "Lumora/Routers/ViewRouter.h"
#include "Lumora/Services/ConflictResolutions.h"
#include "LumoraCoreUI/Utils/MatomoUtils.h"
#include "Platform/Async/TaskGuard.h"
#include "QuorvantixDI/SimpleResolver.h"

namespace Lumora {

QString QuickConflictsResolutionViewModel::requestedLine(LMC::ConflictResolutionStrategy strategy, qsizetype count)
{
    return ConflictResolutions::batchRequestedLine(strategy, count);
}

QString QuickConflictsResolutionViewModel::acceptedLine(qsizetype count)
{
    return ConflictResolutions::batchAcceptedLine(count);
}

QString QuickConflictsResolutionViewModel::failedLine(qsizetype count)
{
    return ConflictResolutions::batchFailedLine(count);
}

QuickConflictsResolutionViewModel::QuickConflictsResolutionViewModel(
    QuorvantixDI::SimpleResolvable &container, QuorvantixDI::LazyInjectService<ConflictResolving> resolutions,
    QList<SynchroError> errors, QObject *parent)
    : QObject(parent), m_container(container), m_resolutions(std::move(resolutions)), m_errors(std::move(errors))
{
}

void QuickConflictsResolutionViewModel::setSelectedStrategy(UIConflictResolutionStrategy strategy)
{
    // Choosing the same strategy again is neither tracked nor signalled.
    if (strategy == m_selectedStrategy)
        return;
    m_selectedStrategy = strategy;
    track(rawValue(strategy));
    Q_EMIT changed();
}

Binding<bool> QuickConflictsResolutionViewModel::isLoadingButtonBinding()
{
    return Binding<bool>(
        this, [this] { return m_isLoadingButton; },
        [this](const bool &value) {
            m_isLoadingButton = value;
            Q_EMIT changed();
        });
}

Binding<bool> QuickConflictsResolutionViewModel::isShowingGenericErrorBinding()
{
    return Binding<bool>(
        this, [this] { return m_isShowingGenericError; },
        [this](const bool &value) {
            m_isShowingGenericError = value;
            Q_EMIT alertChanged();
        });
}

QCoro::Task<> QuickConflictsResolutionViewModel::applyQuickChange()
{
    track(QStringLiteral("apply"));
    m_isLoadingButton = true;
    Q_EMIT changed();
    QList<qint32> ids;
    ids.reserve(m_errors.size());
    for (const SynchroError &error : m_errors)
        ids.append(static_cast<qint32>(error.metadata.dbId));
    // The route as it stands with this page on top: only that route is popped on success.
    const std::weak_ptr<ViewRouter<MainViewTab>> router = m_container.resolve<ViewRouter<MainViewTab>>();
    // Copied before the wait, so it can be compared with the route afterwards: if another page was
    // opened meanwhile, the paths differ and nothing is popped. The router itself is held weakly,
    // so a waiting request does not keep it alive.
    const Path<MainViewTab> shownWith = router.lock()->currentPath();
    // Made before the wait, because this object or the container may be gone when the coroutine
    // resumes; after that, members are used only where the guard holds.
    const Platform::TaskGuard guard(this, m_container.lifetime());
    // Named, not a temporary of the awaited call: the compiler mishandles those.
    const ConflictResolutionCaller caller{this, nullptr};
    QCoro::Task<ConflictResolutionResult> request =
        m_resolutions->resolveBatch(std::move(ids), engineValue(m_selectedStrategy), caller);
    const ConflictResolutionResult result = co_await std::move(request);
    if (result == ConflictResolutionResult::accepted) {
        if (guard) {
            m_isLoadingButton = false;
            Q_EMIT changed();
        }
        // Takes this page off the route, which ends it; a page no longer shown is left alone.
        const auto current = router.lock();
        // Of the guard only the container part is checked, so the pop does not depend on this
        // object still existing. It comes last because it can end this page, and no member is
        // touched after it.
        if (guard.containerAlive() && current && current->currentPath() == shownWith)
            current->removeLast(1);
        co_return;
    }
    if (!guard)
        co_return;
    m_isLoadingButton = false;
    m_isShowingGenericError = true;
    Q_EMIT changed();
    Q_EMIT alertChanged();
}

void QuickConflictsResolutionViewModel::navigateToConflictList()
{
    // The view disables its button in this state as well; here the rule holds for other callers
    // too.
    if (m_isLoadingButton)
        return;
    track(QStringLiteral("openIndividualResolution"));
    m_container.resolve<ViewRouter<MainViewTab>>()->append(MainViewDetail::conflictsList());
}

void QuickConflictsResolutionViewModel::track(const QString &name) const
{
    m_container.resolve<MatomoUtils>()->track(MatomoUtils::EventCategory::batchConflictResolutionPage(),
                                              MatomoUtils::UserAction::click, name);
}

} // namespace Lumora
