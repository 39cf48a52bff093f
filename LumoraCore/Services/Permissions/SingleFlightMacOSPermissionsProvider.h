#pragma once

#include "LumoraCore/Services/Permissions/MacOSPermissionsProviding.h"
#include "Platform/Async/OneShot.h"

#include <vector>

namespace Lumora {

// Questions asked while one is in flight share its answer: one engine request, however many
// callers. Nothing is kept afterwards, not even a failure: the next question asks again and
// every caller of a request that throws gets its error. GUI thread only.
class SingleFlightMacOSPermissionsProvider final : public MacOSPermissionsProviding {
public:
    explicit SingleFlightMacOSPermissionsProvider(std::shared_ptr<MacOSPermissionsProviding> provider);

    QCoro::Task<std::optional<UtilityCheckMacOsPermissionsResponse>> fetchPermissions() override;

private:
    using Answer = std::optional<UtilityCheckMacOsPermissionsResponse>;
    // The request under way and the callers that joined it.
    struct Fetch {
        std::vector<Platform::OneShot<Answer>> joined;
    };
    struct State {
        std::shared_ptr<MacOSPermissionsProviding> provider;
        std::shared_ptr<Fetch> currentFetch;
    };

    static QCoro::Task<Answer> fetch(std::shared_ptr<State> state);

    std::shared_ptr<State> m_state;
};

} // namespace Lumora
