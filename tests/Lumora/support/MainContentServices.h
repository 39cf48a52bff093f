#pragma once

#include "Lumora/Routers/MainViewTab.h"
#include "Lumora/Routers/MainWindowRouter.h"
#include "Lumora/Routers/ViewRouter.h"
#include "Lumora/Services/ConflictResolutions.h"
#include "Lumora/Services/SynchroActions.h"
#include "LumoraCore/ServerBridge/Cache/Observation/UsersObservationFactory.h"
#include "LumoraCore/ServerBridge/Jobs/SyncJobs.h"
#include "LumoraCore/Services/NodeURLs/DriveNodeURLGenerator.h"
#include "LumoraCoreUI/Utils/Animation/LottieAnimationCache.h"
#include "LumoraCoreUI/Utils/MatomoUtils.h"
#include "LumoraResources/Assets/PaletteAppearanceProvider.h"
#include "LumoraResources/Symbols/LocalizedTextLookupFactory.h"
#include "Platform/Async/VirtualClock.h"
#include "support/FakeConversionCacheObservable.h"
#include "support/FakeSettingsCache.h"
#include "support/FakeStorageDataProvider.h"
#include "support/FakeSynchroCache.h"
#include "support/RecordingAnalyticsTracker.h"
#include "support/RecordingClipboard.h"
#include "support/RecordingFileManager.h"
#include "support/RecordingSynchroObservers.h"
#include "support/RecordingURLOpener.h"
#include "support/ReportingContainer.h"
#include "support/ScriptedQueryFetcher.h"
#include "support/TemporarySettings.h"

#include <memory>

namespace LumoraTest {

// Everything the main window's content resolves, as fakes in one container: the synchronisation
// cache and its observers, the conversion set, the storage figures, both routers, analytics that record, an opener, a
// clipboard and a file manager that record, the scripted engine, the shared users observation,
// the synchronisation actions over that engine, the animation services on a virtual clock and
// the English texts. The widget tests and the gallery build their screens on it.
struct MainContentServices {
    MainContentServices();

    QuorvantixDI::SimpleResolver &container() { return reporting.container; }

    ReportingContainer reporting;
    TemporarySettings settings;
    std::shared_ptr<FakeSynchroCache> cache = std::make_shared<FakeSynchroCache>();
    std::shared_ptr<FakeConversionCacheObservable> conversions = std::make_shared<FakeConversionCacheObservable>();
    std::shared_ptr<Lumora::ViewRouter<Lumora::MainViewTab>> router =
        std::make_shared<Lumora::ViewRouter<Lumora::MainViewTab>>(Lumora::MainViewTab::home);
    std::shared_ptr<Lumora::MainWindowRouter> windowRouter = std::make_shared<Lumora::MainWindowRouter>();
    std::shared_ptr<FakeSettingsCache> settingsCache = std::make_shared<FakeSettingsCache>();
    std::shared_ptr<FakeStorageDataProvider> storage = std::make_shared<FakeStorageDataProvider>();
    std::shared_ptr<RecordingAnalyticsTracker> tracker = std::make_shared<RecordingAnalyticsTracker>();
    std::shared_ptr<RecordingURLOpener> opener = std::make_shared<RecordingURLOpener>();
    std::shared_ptr<RecordingClipboard> clipboard = std::make_shared<RecordingClipboard>();
    std::shared_ptr<RecordingFileManager> fileManager = std::make_shared<RecordingFileManager>();
    std::shared_ptr<ScriptedQueryFetcher> engine = std::make_shared<ScriptedQueryFetcher>();
    std::shared_ptr<Lumora::PaletteAppearanceProvider> appearance =
        std::make_shared<Lumora::PaletteAppearanceProvider>();
    std::shared_ptr<Platform::VirtualClock> clock = std::make_shared<Platform::VirtualClock>();
    std::shared_ptr<Lumora::LottieAnimationCache> animations = std::make_shared<Lumora::LottieAnimationCache>();
    RecordingSynchroObservers observers;
};

} // namespace LumoraTest
