#pragma once

#include "LumoraCore/Services/Permissions/MacOSPermission.h"

#include <QtGlobal>

namespace Lumora {

// One step of the onboarding flow. Only a permissions step carries a value: the permission it asks
// for; two steps are equal when their kinds and permissions are.
class OnboardingStep {
public:
    enum class Kind : quint8 { permissions, login, drivesSelection, synchronization, appReady };

    static OnboardingStep permissions(MacOSPermission permission) { return {Kind::permissions, permission}; }
    static OnboardingStep login() { return {Kind::login, {}}; }
    static OnboardingStep drivesSelection() { return {Kind::drivesSelection, {}}; }
    static OnboardingStep synchronization() { return {Kind::synchronization, {}}; }
    static OnboardingStep appReady() { return {Kind::appReady, {}}; }

    Kind kind() const { return m_kind; }
    // Meaningful for a permissions step only.
    MacOSPermission permission() const { return m_permission; }

    friend bool operator==(const OnboardingStep &, const OnboardingStep &) = default;

private:
    OnboardingStep(Kind kind, MacOSPermission permission) : m_kind(kind), m_permission(permission) {}

    Kind m_kind;
    // Fixed for the other kinds, so that the defaulted equality compares kinds only there.
    MacOSPermission m_permission;
};

} // namespace Lumora
