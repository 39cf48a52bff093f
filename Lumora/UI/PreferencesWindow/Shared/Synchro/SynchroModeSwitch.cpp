/*
 * Keeps three modes, the shown, the last requested and the last accepted, and sends a request when
 * a choice differs from the requested one. setMode updates the first two and starts send, which
 * settles the accepted mode when the answer arrives. The state is shared so that a running request
 * can tell whether the switch still exists.
 */
#include "Lumora/UI/PreferencesWindow/Shared/Synchro/SynchroModeSwitch.h"

#include "LumoraCore/ServerBridge/Jobs/SyncJobs.h"
#include "Platform/Async/Spawn.h"
#include "Platform/Async/TaskGuard.h"
#include "QuorvantixDI/SimpleResolver.h"

namespace Lumora {

// All three modes start equal, so choosing the initial mode sends nothing. Both callbacks are
// called without a check and must not be empty.
SynchroModeSwitch::SynchroModeSwitch(QuorvantixDI::SimpleResolvable &container, QString taskName, UISynchroMode mode,
                                     std::function<void()> changed,
                                     std::function<void(const std::exception_ptr &)> failed)
    : m_state(std::make_shared<State>(
          State{container, std::move(taskName), mode, mode, mode, std::move(changed), std::move(failed)}))
{
}

void SynchroModeSwitch::recordAnswer(const MatomoUtils::EventCategory &category, UISynchroMode pending,
                                     bool confirmed) const
{
    const auto matomo = m_state->container.resolve<MatomoUtils>();
    if (!matomo)
        return;
    // A confirmed switch carries 1 for offline and 0 for online; a cancelled one carries no value.
    if (confirmed)
        matomo->track(category, MatomoUtils::UserAction::click, QStringLiteral("confirmSyncModeSwitch"),
                      pending == UISynchroMode::availableOffline ? 1.0f : 0.0f);
    else
        matomo->track(category, MatomoUtils::UserAction::click, QStringLiteral("cancelSyncModeSwitch"));
}

void SynchroModeSwitch::reset(UISynchroMode mode)
{
    m_state->mode = mode;
    m_state->committedMode = mode;
    m_state->requestedMode = mode;
}

void SynchroModeSwitch::setMode(UISynchroMode mode, std::optional<qint32> synchroDbId)
{
    m_state->mode = mode;
    m_state->changed();
    // With offline committed, choosing online sends it; going back to offline before the answer
    // differs from the requested online, so it is sent too. Comparing with committedMode would
    // drop that second choice. Without an id requestedMode stays as it was, so the same choice can
    // still be sent later.
    if (mode == m_state->requestedMode || !synchroDbId)
        return;
    m_state->requestedMode = mode;
    Platform::runDetached(send(m_state, *synchroDbId, mode), m_state->taskName);
}

QCoro::Task<> SynchroModeSwitch::send(std::weak_ptr<State> state, qint32 synchroDbId, UISynchroMode mode)
{
    // A QCoro task runs at once up to its first suspension, so setMode's switch still holds the
    // state and lock() is not null. The container is a reference in State, so this address does
    // not depend on the temporary pointer.
    QuorvantixDI::SimpleResolvable *container = &state.lock()->container;
    const Platform::TaskGuard guard(Platform::SharedOwner{state}, container->lifetime());
    std::exception_ptr failure;
    try {
        // The reverse of modeOf: online only turns virtual files on, offline turns them off.
        co_await SyncJobs(container).setSupportsVirtualFiles(synchroDbId, mode == UISynchroMode::storeOnline);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!guard)
        co_return;
    const std::shared_ptr<State> self = state.lock();
    if (failure) {
        // Equal to the committed mode, so nothing is sent again.
        self->mode = self->committedMode;
        self->requestedMode = self->committedMode;
        self->failed(failure);
    } else {
        // Takes the mode this request sent, not the one on show, which may be a newer choice.
        self->committedMode = mode;
    }
    self->changed();
}

} // namespace Lumora
