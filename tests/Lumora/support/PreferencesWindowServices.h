#pragma once

#include "Lumora/Routers/PreferencesViewTab.h"
#include "Lumora/Routers/ViewRouter.h"
#include "LumoraCore/ServerBridge/Cache/UpdaterStateCache.h"
#include "LumoraCoreUI/DisplayValues/Parameters/UIParametersInfo.h"
#include "support/FakeLogUploadStatusCacheObservable.h"
#include "support/FakeUpdaterRequests.h"
#include "support/MainContentServices.h"
#include "support/RecordingAppDelegate.h"

namespace LumoraTest {

// What the preferences window resolves, as fakes: the main content's services with the
// preferences router, the settings cache to read and write through (holding the defaults), and
// an engine that answers every list the window loads with an empty one; the settings observer over
// that cache and log-upload statuses the test sends; the updater and its state cache, and an
// application delegate that records.
struct PreferencesWindowServices : MainContentServices {
    PreferencesWindowServices();

    std::shared_ptr<Lumora::ViewRouter<Lumora::PreferencesViewTab>> preferencesRouter =
        std::make_shared<Lumora::ViewRouter<Lumora::PreferencesViewTab>>(Lumora::PreferencesViewTab::general);
    std::shared_ptr<FakeLogUploadStatusCacheObservable> logUploadStatuses =
        std::make_shared<FakeLogUploadStatusCacheObservable>();
    std::shared_ptr<FakeUpdaterRequests> updater = std::make_shared<FakeUpdaterRequests>();
    std::shared_ptr<Lumora::UpdaterStateCache> updaterCache = std::make_shared<Lumora::UpdaterStateCache>();
    std::shared_ptr<RecordingAppDelegate> app = std::make_shared<RecordingAppDelegate>();
};

} // namespace LumoraTest
