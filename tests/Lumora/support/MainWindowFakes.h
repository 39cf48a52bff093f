#pragma once

#include "Lumora/Routers/MainViewTab.h"
#include "Lumora/Routers/ViewRouter.h"
#include "LumoraCore/ServerBridge/Cache/Observation/UsersObservationFactory.h"
#include "LumoraCoreUI/Utils/Animation/LottieAnimationCache.h"
#include "LumoraResources/Assets/PaletteAppearanceProvider.h"
#include "LumoraResources/Symbols/LocalizedTextLookup.h"
#include "LumoraResources/Symbols/QtTranslationCatalogue.h"
#include "LumoraResources/Symbols/SettingsLinkHosts.h"
#include "QuorvantixDI/SimpleResolver.h"
#include "support/FakeSynchroCache.h"
#include "support/FakeXPCConnectionProvider.h"
#include "support/RecordingURLOpener.h"
#include "support/ScriptedPermissionHandler.h"

#include <memory>

namespace LumoraTest {

// What the main window takes from the container, as fakes: the two link states, the mirror of
// users and server errors, the permissions, the main content's router, and the texts,
// animations, appearance and link opener of its screens.
struct MainWindowFakes {
    void registerIn(QuorvantixDI::SimpleResolver &container, std::shared_ptr<const Platform::Settings> settings)
    {
        using QuorvantixDI::Factory;
        texts = std::make_shared<Lumora::LocalizedTextLookup>(std::make_shared<Lumora::QtTranslationCatalogue>(),
                                                              std::make_shared<Lumora::SettingsLinkHosts>(settings));
        container.store(Factory::of<Lumora::XPCConnectionProvider>([p = provider](const auto &, auto &) { return p; }));
        container.store(Factory::of<Lumora::CoherentCache>([c = cache](const auto &, auto &) { return c; }));
        container.store(Factory::of<Lumora::CoherentCacheObservable>([c = cache](const auto &, auto &) { return c; }));
        container.store(Lumora::usersObservationFactory());
        container.store(
            Factory::of<Lumora::MacOSPermissionHandling>([h = permissions](const auto &, auto &) { return h; }));
        container.store(
            Factory::of<Lumora::ViewRouter<Lumora::MainViewTab>>([t = mainTabs](const auto &, auto &) { return t; }));
        container.store(Factory::of<Lumora::LocalizedTextLookup>([t = texts](const auto &, auto &) { return t; }));
        container.store(Factory::of<Lumora::AppearanceProviding>([a = appearance](const auto &, auto &) { return a; }));
        container.store(
            Factory::of<Lumora::LottieAnimationCache>([c = animations](const auto &, auto &) { return c; }));
        container.store(Factory::of<Platform::URLOpening>([o = opener](const auto &, auto &) { return o; }));
    }

    std::shared_ptr<FakeXPCConnectionProvider> provider = std::make_shared<FakeXPCConnectionProvider>();
    std::shared_ptr<FakeSynchroCache> cache = std::make_shared<FakeSynchroCache>();
    std::shared_ptr<ScriptedPermissionHandler> permissions = std::make_shared<ScriptedPermissionHandler>();
    std::shared_ptr<Lumora::ViewRouter<Lumora::MainViewTab>> mainTabs =
        std::make_shared<Lumora::ViewRouter<Lumora::MainViewTab>>(Lumora::MainViewTab::home);
    std::shared_ptr<Lumora::PaletteAppearanceProvider> appearance =
        std::make_shared<Lumora::PaletteAppearanceProvider>();
    std::shared_ptr<Lumora::LottieAnimationCache> animations = std::make_shared<Lumora::LottieAnimationCache>();
    std::shared_ptr<RecordingURLOpener> opener = std::make_shared<RecordingURLOpener>();
    std::shared_ptr<Lumora::LocalizedTextLookup> texts;
};

} // namespace LumoraTest
