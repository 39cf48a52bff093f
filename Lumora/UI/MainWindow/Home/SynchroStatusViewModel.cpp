/*
 * Holds the values behind the status card and turns a press of its button into an action chosen by
 * the state. Changes arrive through update() and leave as signals; resuming runs as a detached
 * coroutine that reports back only through the error flag.
 */
#include "Lumora/UI/MainWindow/Home/SynchroStatusViewModel.h"

#include "Platform/Async/Spawn.h"
#include "Platform/Async/TaskGuard.h"
#include "QuorvantixDI/SimpleResolver.h"

namespace Lumora {

SynchroStatusViewModel::SynchroStatusViewModel(HomeState state, std::optional<qint64> synchroDbId, bool isConverting,
                                               QuorvantixDI::SimpleResolvable &container, QObject *parent)
    : QObject(parent), m_state(state), m_synchroDbId(synchroDbId), m_isConverting(isConverting), m_actions(&container),
      m_matomo(&container), m_router(&container), m_containerLifetime(container.lifetime())
{
}

void SynchroStatusViewModel::setShowingGenericError(bool value)
{
    // An unchanged value emits nothing, so the alert can write its value back without setting off
    // another round of refreshes.
    if (value == m_isShowingGenericError)
        return;
    m_isShowingGenericError = value;
    Q_EMIT genericErrorChanged();
}

void SynchroStatusViewModel::update(HomeState state, std::optional<qint64> synchroDbId, bool isConverting)
{
    // Both values are stored before either signal goes out, since listeners read them back from
    // the model. One signal is enough: the card's rebuild on stateChanged refreshes the button
    // too.
    m_synchroDbId = synchroDbId;
    m_isConverting = isConverting;
    if (state != m_state) {
        m_state = state;
        Q_EMIT stateChanged();
        return;
    }
    Q_EMIT buttonChanged();
}

void SynchroStatusViewModel::didTapStateButton()
{
    switch (m_state) {
    case HomeState::synchroIsPaused:
        resumeSynchro();
        return;
    case HomeState::synchroIsRunning:
        m_matomo->track(MatomoUtils::EventCategory::homePage(), MatomoUtils::UserAction::click,
                        QStringLiteral("openActivity"));
        m_router->setCurrentTab(MainViewTab::activities);
        return;
    case HomeState::loading:
    case HomeState::synchroIsUpToDate:
    case HomeState::offline:
        return;
    }
}

void SynchroStatusViewModel::resumeSynchro()
{
    // Runs to its end even when the card goes away; only the alert needs the card.
    auto resume = [](Platform::GuardedOwner<SynchroStatusViewModel> self, std::shared_ptr<SynchroActing> actions,
                     std::optional<qint32> id) -> QCoro::Task<> {
        // The inputs are parameters, not captures: a coroutine keeps its parameters in its own
        // frame, whereas the lambda object is gone once resumeSynchro() returns.
        const SynchroActionResult result = co_await actions->start(id, SynchroActionOrigin::homeStatusCard());
        if (result == SynchroActionResult::failed && self)
            self->setShowingGenericError(true);
    };
    const std::optional<qint32> id =
        m_synchroDbId ? std::optional(static_cast<qint32>(*m_synchroDbId)) : std::optional<qint32>();
    Platform::runDetached(resume(Platform::GuardedOwner(this, m_containerLifetime), m_actions.wrappedValue(), id),
                          QStringLiteral("resume synchronisation"));
}

} // namespace Lumora
