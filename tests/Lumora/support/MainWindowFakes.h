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
    MainWindowFakes();

    void registerIn(QuorvantixDI::SimpleResolver &container, std::shared_ptr<const Platform::Settings> settings);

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
