#include "Lumora/UI/MainWindow/Onboarding/SynchronizationViewModel.h"

#include "Lumora/UI/MainWindow/Onboarding/OnboardingFlowCoordinator.h"
#include "LumoraCore/Logging/Logger.h"
#include "Platform/Async/Spawn.h"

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
    Platform::spawnNextTurn([self = shared_from_this()] { return run(self); },
                            QStringLiteral("SynchronizationViewModel.createSynchronizations"));
}

QCoro::Task<> SynchronizationViewModel::run(std::shared_ptr<SynchronizationViewModel> self)
{
    const Logger logger(Logger::generalCategory(), self->m_container);
    const QList<NewSyncCandidate> candidates = self->m_flowCoordinator->synchronizations();
    const qsizetype requested = candidates.size();
    logger.info(QString::fromLatin1(kOnboardingSyncCreationStartedLog).arg(requested));

    qsizetype created = 0;
    bool failed = false;
    const std::shared_ptr<SyncCreator> creator = self->m_syncCreator.wrappedValue();
    for (const NewSyncCandidate &candidate : candidates) {
        try {
            const SyncInfo info = co_await creator->create(candidate);
            logger.info(QString::fromLatin1(kOnboardingSyncCreatedLog).arg(info.dbId).arg(info.driveDbId));
            ++created;
        } catch (...) {
            // The error itself is not written (the logger's error line below is what is
            // reported); the failed candidate counts as remaining, the others are not tried.
            failed = true;
            break;
        }
    }
    if (failed) {
        logger.error(QString::fromLatin1(kOnboardingSyncCreationFailedLog).arg(created).arg(requested - created));
        const Platform::OneShot<> dismissed;
        self->m_errorDismissed = dismissed;
        self->setShowingError(true);
        co_await dismissed;
    } else {
        logger.info(QString::fromLatin1(kOnboardingSyncCreationCompletedLog).arg(created));
    }
    co_await self->m_flowCoordinator->navigateToNextStepOrFinish();
}

} // namespace Lumora
