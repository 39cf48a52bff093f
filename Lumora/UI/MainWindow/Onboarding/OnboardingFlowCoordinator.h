#pragma once

#include "Lumora/Routers/OnboardingStep.h"

#include <QList>

namespace Lumora {

// Decides the steps of the onboarding flow.
class OnboardingFlowCoordinator final {
public:
    // One permissions step per missing permission, in the order given, then the sign-in steps
    // (login, drives, synchronisation, ready) unless a user is already signed in.
    static QList<OnboardingStep> permissionsFirstSteps(const QList<MacOSPermission> &missingPermissions,
                                                       bool hasLoggedInUser);
};

} // namespace Lumora
