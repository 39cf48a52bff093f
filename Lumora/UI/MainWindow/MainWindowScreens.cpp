/*
 * Maps a main-window route to a newly built screen and hands it over to the caller as a unique
 * pointer. Each screen takes what it needs from the route, from the container, or from the screen
 * services gathered once at the top of build. The container is also captured by the main content's
 * preferences handler, so it must outlive the screens.
 */
#include "Lumora/UI/MainWindow/MainWindowScreens.h"

#include "Lumora/AppDelegating.h"
#include "Lumora/Routers/MainViewTab.h"
#include "Lumora/Routers/MainWindowRouter.h"
#include "Lumora/Routers/ViewRouter.h"
#include "Lumora/UI/MainWindow/EnableBackgroundActivity/EnableBackgroundActivityViewController.h"
#include "Lumora/UI/MainWindow/MainView/MainViewController.h"
#include "Lumora/UI/MainWindow/Onboarding/OnboardingViewController.h"
#include "Lumora/UI/MainWindow/PlaceholderScreen.h"
#include "Lumora/UI/MainWindow/Preloading/PreloadingViewController.h"
#include "Lumora/UI/MainWindow/ScreenServices/MainWindowScreenServices.h"
#include "Lumora/UI/MainWindow/UpdateRequired/UpdateRequiredModel.h"
#include "Lumora/UI/MainWindow/UpdateRequired/UpdateRequiredViewController.h"
#include "Lumora/UI/UpdateDialog/JobsUpdaterRequests.h"
#include "LumoraCore/ServerBridge/Cache/UpdaterCacheObservable.h"
#include "LumoraCore/ServerBridge/XPC/XPCConnectionProvider.h"
#include "Platform/Workspace/URLOpening.h"
#include "QuorvantixDI/SimpleResolver.h"

#include <QWidget>

namespace Lumora {

std::unique_ptr<QWidget> MainWindowScreens::build(const WindowRoute &route, QuorvantixDI::SimpleResolvable &container)
{
    const MainWindowScreenServices services = MainWindowScreenServices::from(container);
    switch (route.kind()) {
    case WindowRoute::Kind::preloading:
        // The route carries the error flag, so a failed connection and a plain wait share this one
        // screen.
        return std::make_unique<PreloadingViewController>(route.isShowingError(), services);
    case WindowRoute::Kind::onboarding: {
        // Without a closure of its own, the onboarding's end routes this window to its main screen.
        const WindowRoute::Onboarding &values = *route.onboardingValues();
        // The null parent leaves the screen owned by the returned pointer alone until the window
        // adopts it.
        return std::make_unique<OnboardingViewController>(values.user, values.steps, values.initialStep,
                                                          OnboardingFlowCoordinator::Finish(), container, nullptr);
    }
    case WindowRoute::Kind::mainWindow:
        return makeMainContent(container);
    case WindowRoute::Kind::updateRequired:
        return std::make_unique<UpdateRequiredViewController>(
            container.resolve<ViewRouter<MainViewTab>>(),
            std::make_unique<UpdateRequiredModel>(std::make_shared<JobsUpdaterRequests>(&container),
                                                  *container.resolve<UpdaterCacheObservable>(), services.opener,
                                                  services.texts.downloadAppUrl(), container),
            services);
    case WindowRoute::Kind::enableBackgroundActivity:
        return std::make_unique<EnableBackgroundActivityViewController>(
            container.resolve<XPCConnectionProvider>(), container.resolve<MainWindowRouter>(), services);
    }
    // Reached only for a kind that no case above handles. Every case returns, so a new kind
    // without a case ends up here with a placeholder.
    return PlaceholderScreen::build(route);
}

std::unique_ptr<QWidget> MainWindowScreens::makeMainContent(QuorvantixDI::SimpleResolvable &container)
{
    // The content is both sender and context of the connection below, so the handler goes away
    // together with the screen.
    auto content = std::make_unique<MainViewController>(container);
    // The delegate is looked up when the button is pressed: it registers itself after the
    // container is filled.
    QObject::connect(content.get(), &MainViewController::openPreferencesWindow, content.get(), [&container] {
        // A press that comes before the delegate is registered finds none and does nothing.
        if (const auto app = container.resolve<AppDelegating>())
            app->openPreferencesWindow();
    });
    return content;
}

} // namespace Lumora
