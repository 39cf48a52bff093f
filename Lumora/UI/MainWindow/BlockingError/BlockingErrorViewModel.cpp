/*
 * Holds the error, which stays as given, and two flags that change: whether a conversion is
 * running and whether the generic error alert is shown. The first follows a subscription and emits
 * buttonChanged, the second emits genericErrorChanged. The action is looked up by kind of error at
 * each press. A restart runs as a detached coroutine that may outlive the model; the other effects
 * are started directly.
 */
#include "Lumora/UI/MainWindow/BlockingError/BlockingErrorViewModel.h"

#include "Lumora/Routers/MainWindowRouter.h"
#include "Lumora/Routers/OnboardingStep.h"
#include "Lumora/UI/MainWindow/BlockingError/BlockingErrorAction.h"
#include "LumoraCore/Constants/ServiceHosts.h"
#include "LumoraCore/Constants/URLConstants.h"
#include "LumoraCore/ServerBridge/Cache/VFSConversionCacheObservable.h"
#include "LumoraCore/Services/NodeURLs/NodeURLGenerator.h"
#include "Platform/Async/Spawn.h"
#include "Platform/Async/TaskGuard.h"
#include "Platform/Workspace/URLOpening.h"

namespace Lumora {

// The container is kept by reference and used again when the action runs, so it must still exist
// then.
BlockingErrorViewModel::BlockingErrorViewModel(UIBlockingError blockingError, QuorvantixDI::SimpleResolvable &container,
                                               QObject *parent)
    : QObject(parent), m_blockingError(std::move(blockingError)), m_container(container),
      m_matomo(container.resolve<MatomoUtils>()), m_actions(&container)
{
    // Follows this synchronisation only, by its database id. Values are received on the main
    // thread because the view changes a widget in response. The subscription is the last member
    // and so the first destroyed, before the flag its callback writes.
    m_convertingSubscription = container.resolve<VFSConversionCacheObservable>()
                                   ->isConvertingPublisher(static_cast<qint32>(m_blockingError.synchro.dbId))
                                   .receiveOnMain()
                                   .sink([this](const bool &converting) {
                                       // Stored before the signal, since the view reads the flag
                                       // back while handling it.
                                       m_isConverting = converting;
                                       Q_EMIT buttonChanged();
                                   });
}

bool BlockingErrorViewModel::buttonIsEnabled() const
{
    return BlockingErrorAction::isButtonEnabled(m_blockingError.error, m_blockingError.drive.isAdmin, m_isConverting);
}

void BlockingErrorViewModel::setShowingGenericError(bool value)
{
    // Writing the value already held sends no signal, so the alert is not refreshed for nothing.
    if (value == m_isShowingGenericError)
        return;
    m_isShowingGenericError = value;
    Q_EMIT genericErrorChanged();
}

void BlockingErrorViewModel::handleAction()
{
    const BlockingErrorAction action = BlockingErrorAction::of(m_blockingError.error, m_blockingError.drive.isAdmin);
    // Returns before the tracking below, or the press would be counted twice. Only the category is
    // handed on; the action's event name is not used on this path.
    if (action.effect == BlockingErrorAction::Effect::restartSynchro) {
        // The actions record the event before the request.
        restartSynchro(*action.category);
        return;
    }
    m_matomo->track(*action.category, MatomoUtils::UserAction::click, action.eventName);
    const qint64 driveId = m_blockingError.drive.driveId;
    switch (action.effect) {
    case BlockingErrorAction::Effect::openDriveWebPage:
        m_container.resolve<Platform::URLOpening>()->open(
            URLConstants::lumora(*m_container.resolve<ServiceHosts>(), driveId));
        return;
    case BlockingErrorAction::Effect::openShop:
        m_container.resolve<Platform::URLOpening>()->open(m_container.resolve<NodeURLGenerator>()->shopURL(driveId));
        return;
    case BlockingErrorAction::Effect::signIn:
        m_container.resolve<MainWindowRouter>()->setCurrentRoute(
            WindowRoute::onboarding(std::nullopt, std::nullopt, OnboardingStep::login()));
        return;
    // Handled above and not reached here; the case keeps the switch complete.
    case BlockingErrorAction::Effect::restartSynchro:
        return;
    }
}

// The coroutine takes all it needs as parameters, which are kept in its frame. Captures would live
// in the lambda object, which is gone when this method returns, while the request may still be
// waiting.
void BlockingErrorViewModel::restartSynchro(const MatomoUtils::EventCategory &category)
{
    // Not cancelled with the pane; only the alert needs it.
    auto restart = [](Platform::GuardedOwner<BlockingErrorViewModel> self, std::shared_ptr<SynchroActing> actions,
                      qint32 id, SynchroActionOrigin origin) -> QCoro::Task<> {
        // The pane may close during this wait, so self has to be tested afterwards. The shared
        // pointer in the frame keeps the actions alive until the request ends.
        const SynchroActionResult result = co_await actions->start(id, std::move(origin));
        // Other results leave the alert as it is.
        if (result == SynchroActionResult::failed && self)
            self->setShowingGenericError(true);
    };
    Platform::runDetached(restart(Platform::GuardedOwner(this, m_container.lifetime()), m_actions.wrappedValue(),
                                  static_cast<qint32>(m_blockingError.synchro.dbId),
                                  SynchroActionOrigin::blockingErrorPane(category)),
                          QStringLiteral("restart blocked synchronisation"));
}

} // namespace Lumora
