#include "Lumora/UI/MainWindow/Onboarding/PermissionsViewModel.h"

#include "Lumora/UI/MainWindow/Onboarding/OnboardingFlowCoordinator.h"
#include "LumoraCore/Constants/ServiceHosts.h"
#include "LumoraCore/Constants/URLConstants.h"
#include "LumoraCore/Logging/Logger.h"
#include "LumoraCore/ServerBridge/Jobs/UtilityJobs.h"
#include "Platform/Async/FailureText.h"
#include "Platform/Async/Spawn.h"
#include "Platform/Workspace/URLOpening.h"
#include "QuorvantixDI/SimpleResolver.h"

namespace Lumora {

namespace {

MacOSPermission permissionOf(const OnboardingStep &step)
{
    return step.kind() == OnboardingStep::Kind::permissions ? step.permission()
                                                            : MacOSPermission::endpointSecurityExtension;
}

} // namespace

PermissionsViewModel::PermissionsViewModel(std::shared_ptr<OnboardingFlowCoordinator> flowCoordinator,
                                           std::shared_ptr<Platform::Clock> clock,
                                           QuorvantixDI::SimpleResolvable &container)
    : m_permissionHandler(&container), m_currentPermission(permissionOf(flowCoordinator->currentStep())),
      m_flowCoordinator(std::move(flowCoordinator)), m_clock(std::move(clock)), m_container(container)
{
    // A model made on another step shows the extension and follows nothing.
    if (m_flowCoordinator->currentStep().kind() != OnboardingStep::Kind::permissions)
        return;
    // Delivered on a later turn and ended with the model, so `this` is never reached after it.
    m_stepSubscription = m_flowCoordinator->currentStepPublisher().receiveOnMain().sink(
        [this](const OnboardingStep &step) { updateCurrentPermission(step); });
}

void PermissionsViewModel::updateCurrentPermission(const OnboardingStep &step)
{
    // The same permission again (the step as it was at subscription) would rebuild the screen's
    // instructions and lose the state they show; another one starts unchecked.
    if (step.kind() != OnboardingStep::Kind::permissions || step.permission() == currentPermission())
        return;
    m_currentPermission = step.permission();
    m_currentState = MacOSPermissionState::neutral;
}

void PermissionsViewModel::startRefreshing()
{
    if (m_isRefreshing)
        return;
    m_isRefreshing = true;
    scheduleTick();
    // The first question does not wait for the first tick.
    updatePermissionStatus();
    installNimbraExtensionIfNeeded();
}

void PermissionsViewModel::scheduleTick()
{
    m_tick = m_clock->schedule(kRefreshInterval, [weak = weak_from_this()] {
        const std::shared_ptr<PermissionsViewModel> self = weak.lock();
        if (!self || !self->m_isRefreshing)
            return;
        self->scheduleTick();
        self->updatePermissionStatus();
    });
}

void PermissionsViewModel::stopRefreshing()
{
    m_isRefreshing = false;
    m_refreshes.advance();
    m_tick.cancel();
    m_checkInFlight.reset();
}

void PermissionsViewModel::updatePermissionStatus()
{
    if (!m_isRefreshing || m_checkInFlight)
        return;
    const quint64 checkId = ++m_lastCheckId;
    m_checkInFlight = checkId;
    Platform::runDetached(check(Platform::TaskGuard(Platform::SharedOwner{weak_from_this()}, m_container.lifetime()),
                                this, m_permissionHandler.wrappedValue(), currentPermission(), checkId),
                          QStringLiteral("PermissionsViewModel.updatePermissionStatus"));
}

QCoro::Task<> PermissionsViewModel::check(Platform::TaskGuard guard, PermissionsViewModel *self,
                                          std::shared_ptr<MacOSPermissionHandling> handler, MacOSPermission permission,
                                          quint64 checkId)
{
    const bool authorized = co_await handler->isAuthorized(permission);
    // Polling stopped (and maybe started again) meanwhile: this question is no longer the one in
    // flight, and its answer is not wanted.
    if (!guard || self->m_checkInFlight != checkId)
        co_return;
    // The handle is cleared even when the answer is dropped, or polling would never ask again.
    self->m_checkInFlight.reset();
    if (self->currentPermission() != permission)
        co_return;
    self->m_currentState = authorized ? MacOSPermissionState::done : MacOSPermissionState::warning;
}

void PermissionsViewModel::installNimbraExtensionIfNeeded()
{
    if (currentPermission() == MacOSPermission::fullDiskAccess || m_didRequestExtensionInstall)
        return;
    m_didRequestExtensionInstall = true;
    Platform::runDetached(
        install(Platform::TaskGuard(Platform::SharedOwner{weak_from_this()}, m_refreshes, m_container.lifetime()),
                this),
        QStringLiteral("PermissionsViewModel.installNimbraExtensionIfNeeded"));
}

QCoro::Task<> PermissionsViewModel::install(Platform::TaskGuard guard, PermissionsViewModel *self)
{
    QuorvantixDI::SimpleResolvable *container = &self->m_container;
    std::exception_ptr failure;
    try {
        co_await UtilityJobs(container).installNimbraExtension();
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure && guard.containerAlive())
        Logger(Logger::generalCategory(), *container)
            .error(QString::fromLatin1(kNimbraExtensionInstallFailedLog) + Platform::failureText(failure));
    if (guard)
        self->updatePermissionStatus();
}

void PermissionsViewModel::navigateIfPossible()
{
    // The coordinator makes one move at a time: a second press while this one runs moves nothing.
    if (currentState() == MacOSPermissionState::done)
        Platform::runDetached(m_flowCoordinator->navigateToNextStepOrFinish(),
                              QStringLiteral("PermissionsViewModel.navigateIfPossible"));
}

void PermissionsViewModel::openHelp()
{
    m_container.resolve<Platform::URLOpening>()->open(
        URLConstants::permissionsFaq(*m_container.resolve<ServiceHosts>()));
}

} // namespace Lumora
