#include "Lumora/UI/MainWindow/Onboarding/OnboardingFlowCoordinator.h"

namespace Lumora {

QList<OnboardingStep> OnboardingFlowCoordinator::permissionsFirstSteps(const QList<MacOSPermission> &missingPermissions,
                                                                       bool hasLoggedInUser)
{
    QList<OnboardingStep> steps;
    for (MacOSPermission permission : missingPermissions)
        steps.append(OnboardingStep::permissions(permission));
    if (!hasLoggedInUser)
        steps << OnboardingStep::login() << OnboardingStep::drivesSelection() << OnboardingStep::synchronization()
              << OnboardingStep::appReady();
    return steps;
}

} // namespace Lumora
