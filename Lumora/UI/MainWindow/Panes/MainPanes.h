#pragma once

#include "Lumora/Routers/MainViewDetail.h"
#include "Lumora/UI/MainWindow/Panes/MainPaneServices.h"
#include "LumoraCoreUI/DisplayValues/UIBlockingError.h"

#include <optional>

namespace QuorvantixDI {
class SimpleResolvable;
}

namespace Lumora {

class CurrentSynchroProviding;
class TitledViewController;
class WelcomeFlagProviding;

// What the main view hands each page it makes: the container, the selection the pages follow, the
// page the router names and, for a blocking-error page, the error it shows.
struct MainPaneContext {
    QuorvantixDI::SimpleResolvable &container;
    const MainPaneServices &services;
    CurrentSynchroProviding &currentSynchro;
    WelcomeFlagProviding &welcome;
    const MainViewDetail &detail;
    std::optional<UIBlockingError> blockingError;
};

// The page `context.detail` names, in its host: titled, going back through the main router.
TitledViewController *makeMainPane(const MainPaneContext &context);

} // namespace Lumora
