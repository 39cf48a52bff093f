/*
 * Holds the shared part of the permission checkers: a subclass passes its settings link, the
 * provider and a test to the constructor, and hasAccess applies that test to the fetched reply.
 */
#pragma once

#include "LumoraCore/Services/Permissions/AuthorizationChecker.h"
#include "LumoraCore/Services/Permissions/MacOSPermissionsProviding.h"

#include <memory>

namespace Lumora {

// Both checkers ask the provider alike and differ only in what they read of the reply.
class ProviderAuthorizationChecker : public AuthorizationChecker {
public:
    QUrl systemPreferencesURL() const override { return m_systemPreferencesURL; }
    QCoro::Task<bool> hasAccess() const override;

protected:
    using Grant = bool (*)(const UtilityCheckMacOsPermissionsResponse &);

    ProviderAuthorizationChecker(QUrl systemPreferencesURL, std::shared_ptr<MacOSPermissionsProviding> provider,
                                 Grant grant)
        : m_systemPreferencesURL(std::move(systemPreferencesURL)), m_permissionsProvider(std::move(provider)),
          m_grant(grant)
    {
    }

private:
    QUrl m_systemPreferencesURL;
    std::shared_ptr<MacOSPermissionsProviding> m_permissionsProvider;
    // A plain function pointer, so a subclass can pass only a lambda without captures; the test
    // depends on the reply alone.
    Grant m_grant;
};

} // namespace Lumora
