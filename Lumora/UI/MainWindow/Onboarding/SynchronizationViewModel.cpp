#include "Lumora/UI/MainWindow/Onboarding/SynchronizationViewModel.h"

#include "Lumora/UI/MainWindow/Onboarding/OnboardingFlowCoordinator.h"
#include "LumoraCore/Logging/Logger.h"
#include "Platform/Async/Spawn.h"
#include "Platform/Async/TaskGuard.h"
#include "QuorvantixDI/SimpleResolver.h"

namespace Lumora {

SynchronizationViewModel::SynchronizationViewModel(std::shared_ptr<OnboardingFlowCoordinator> flowCoordinator,
                                                   QuorvantixDI::SimpleResolvable &container)
    : m_syncCreator(&container), m_flowCoordinator(std::move(flowCoordinator)), m_container(container)
{
}

void SynchronizationViewModel::setShowingError(bool value)
{
    m_isShowingError = value;
    if (value || !m_errorDismissed)
        return;
    // The run goes on at the next turn, out of the alert's handler or the screen's destructor
    // that wrote false.
    Platform::spawnNextTurn([dismissed = *std::exchange(m_errorDismissed, std::nullopt)] { return resolve(dismissed); },
                            QStringLiteral("SynchronizationViewModel.errorDismissed"));
}

QCoro::Task<> SynchronizationViewModel::resolve(Platform::OneShot<> dismissed)
{
    dismissed.resolve();
    co_return;
}

void SynchronizationViewModel::createSynchronizations()
{
    if (m_didStartCreation)
        return;
    m_didStartCreation = true;
    Platform::spawnNextTurn(
        [weak = weak_from_this()]() -> QCoro::Task<> {
            if (const auto self = weak.lock())
                return self->run();
            return []() -> QCoro::Task<> { co_return; }();
        },
        QStringLiteral("SynchronizationViewModel.createSynchronizations"));
}

QCoro::Task<> SynchronizationViewModel::run()
{
    // The creations work on copies and go on if the screen goes; the model itself is touched only
    // while the guard holds, and never kept alive by this task.
    const Platform::TaskGuard guard(Platform::SharedOwner{weak_from_this()}, m_container.lifetime());
    const Logger logger(Logger::generalCategory(), m_container);
    const std::shared_ptr<OnboardingFlowCoordinator> coordinator = m_flowCoordinator;
    const QList<NewSyncCandidate> candidates = coordinator->synchronizations();
    const qsizetype requested = candidates.size();
    logger.info(QString::fromLatin1(kOnboardingSyncCreationStartedLog).arg(requested));

    qsizetype created = 0;
    bool failed = false;
    const std::shared_ptr<SyncCreator> creator = m_syncCreator.wrappedValue();
    for (const NewSyncCandidate &candidate : candidates) {
        try {
            const SyncInfo info = co_await creator->create(candidate);
            if (!guard.containerAlive())
                co_return;
            logger.info(QString::fromLatin1(kOnboardingSyncCreatedLog).arg(info.dbId).arg(info.driveDbId));
            ++created;
        } catch (...) {
            // The error itself is not written (the logger's error line below is what is
            // reported); the failed candidate counts as remaining, the others are not tried.
            failed = true;
            break;
        }
    }
    if (!guard.containerAlive())
        co_return;
    if (failed) {
        logger.error(QString::fromLatin1(kOnboardingSyncCreationFailedLog).arg(created).arg(requested - created));
        // Nobody is left to dismiss the alert of a screen that has gone.
        if (!guard)
            co_return;
        const Platform::OneShot<> dismissed;
        m_errorDismissed = dismissed;
        setShowingError(true);
        co_await dismissed;
        if (!guard.containerAlive())
            co_return;
    } else {
        logger.info(QString::fromLatin1(kOnboardingSyncCreationCompletedLog).arg(created));
    }
    co_await coordinator->navigateToNextStepOrFinish();
}

} // namespace Lumora
