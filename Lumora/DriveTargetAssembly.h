#pragma once

#include "LumoraCore/TargetAssembly.h"
#include "QuorvantixLogin/LoginConfig.h"
#include "QuorvantixLogin/LoginFormConfig.h"

namespace Platform {
class Settings;
}

namespace Lumora {

// The application's half of the container: its ten services after the core's, plus the
// desktop facilities the screens and the delegate resolve (texts, appearance, the engine
// launcher, the callback router of the browser login, the URL opener, the clipboard, the file
// manager, the shared users observation, the synchronisation actions, the animation cache).
class DriveTargetAssembly final : public TargetAssembly {
public:
    using TargetAssembly::TargetAssembly;

    // The core's records followed by the application's desktop facilities.
    Factories getCommonServices(bool testing) const override;
    // The routers, the browser login, the sidebar notifications, the four observers and the
    // analytics wrapper, in that order.
    Factories getTargetServices() const override;

    // The client id is fixed at build time; the service's root comes from the configuration.
    static Quorvantix::LoginConfig loginConfig(const Platform::Settings &settings);
    static Quorvantix::LoginFormConfig loginFormConfig();
};

} // namespace Lumora
