#pragma once

namespace Lumora {

// The engine's welcome flag as the home page uses it; its changes are told through
// CurrentSynchroProviding::changed(), which the same host sends.
class WelcomeFlagProviding {
public:
    virtual ~WelcomeFlagProviding() = default;

    virtual bool showOnboarding() const = 0;
    // Asks the engine to load its info, then reads the flag, unless dropPendingLoadInfo() came
    // first (the page that asked left the screen).
    virtual void loadInfoThenShowOnboarding() = 0;
    virtual void dropPendingLoadInfo() = 0;
    virtual void dismissOnboarding() = 0;
};

} // namespace Lumora
