#pragma once

#include "Lumora/Utils/Routers/MainViewTab.h"
#include "Lumora/Utils/Routers/ViewRouter.h"
#include "LumoraCoreUI/Utils/MatomoUtils.h"
#include "LumoraCoreUI/Utils/SidebarNotification/SidebarNotificationPresenter.h"
#include "LumoraResources/Assets/PaletteAppearanceProvider.h"
#include "Platform/Async/VirtualClock.h"
#include "support/EnglishTexts.h"
#include "support/FakeSettingsCache.h"
#include "support/FakeSynchroCache.h"
#include "support/RecordingAnalyticsTracker.h"
#include "support/RecordingURLOpener.h"
#include "support/ReportingContainer.h"
#include "support/TemporarySettings.h"
#include "support/UsersTreeValues.h"

#include <QStringList>

namespace LumoraTest {

// The services of the main window's frame as its tests give them: the cache over a users tree
// the test publishes, the main router, a virtual clock, the built-in English texts, and
// recorders for usage events and opened addresses.
struct MainFrameWorld {
    MainFrameWorld()
    {
        using QuorvantixDI::Factory;
        auto &c = reporting.container;
        settings.registerIn(c);
        c.store(Factory::of<Platform::Clock>([clock = clock](const auto &, auto &) { return clock; }));
        c.store(Factory::of<Lumora::ViewRouter<Lumora::MainViewTab>>(
            [router = router](const auto &, auto &) { return router; }));
        c.store(Factory::of<Lumora::LocalizedTextLookup>([this](const auto &, auto &) {
            return std::shared_ptr<Lumora::LocalizedTextLookup>(std::shared_ptr<void>(), &english.lookup);
        }));
        c.store(Factory::of<Lumora::CoherentCache>([cache = cache](const auto &, auto &) { return cache; }));
        c.store(Factory::of<Lumora::CoherentCacheObservable>([cache = cache](const auto &, auto &) { return cache; }));
        c.store(Factory::of<Lumora::SidebarNotificationPresenting>(
            [notifications = notifications](const auto &, auto &) { return notifications; }));
        c.store(Factory::of<Platform::URLOpening>([opener = opener](const auto &, auto &) { return opener; }));
        c.store(Factory::of<Lumora::AppearanceProviding>(
            [appearance = appearance](const auto &, auto &) { return appearance; }));
        c.store(Factory::of<Lumora::SettingsCacheObservable>(
            [settingsCache = settingsCache](const auto &, auto &) { return settingsCache; }));
        c.store(Factory::of<Lumora::MatomoUtils>([this](const auto &, auto &resolver) {
            return std::make_shared<Lumora::MatomoUtils>(tracker, *settings.settings, resolver);
        }));
    }

    // The names of the usage events recorded so far, as "category/name".
    QStringList events() const
    {
        QStringList names;
        for (const auto &event : tracker->tracked)
            names << event.category + u'/' + event.name;
        return names;
    }

    ReportingContainer reporting;
    TemporarySettings settings;
    EnglishTexts english;
    std::shared_ptr<Platform::VirtualClock> clock = std::make_shared<Platform::VirtualClock>();
    std::shared_ptr<Lumora::ViewRouter<Lumora::MainViewTab>> router =
        std::make_shared<Lumora::ViewRouter<Lumora::MainViewTab>>(Lumora::MainViewTab::home);
    std::shared_ptr<FakeSynchroCache> cache = std::make_shared<FakeSynchroCache>();
    std::shared_ptr<Lumora::SidebarNotificationPresenter> notifications =
        std::make_shared<Lumora::SidebarNotificationPresenter>(clock);
    std::shared_ptr<RecordingURLOpener> opener = std::make_shared<RecordingURLOpener>();
    std::shared_ptr<Lumora::PaletteAppearanceProvider> appearance =
        std::make_shared<Lumora::PaletteAppearanceProvider>();
    std::shared_ptr<FakeSettingsCache> settingsCache = std::make_shared<FakeSettingsCache>();
    std::shared_ptr<RecordingAnalyticsTracker> tracker = std::make_shared<RecordingAnalyticsTracker>();
};

} // namespace LumoraTest
