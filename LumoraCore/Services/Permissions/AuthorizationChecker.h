#pragma once

#include <QCoro/QCoroTask>
#include <QUrl>

namespace Lumora {

// One permission: its settings page and whether the engine reports it granted.
class AuthorizationChecker {
public:
    virtual ~AuthorizationChecker() = default;

    virtual QUrl systemPreferencesURL() const = 0;
    // The checker may be dropped while this runs.
    virtual QCoro::Task<bool> hasAccess() const = 0;
};

} // namespace Lumora
