/*
 * Lists the factories from which the container builds the desktop application's services.
 * getCommonServices() appends the platform services, engine access and the engine-backed requests
 * to the base class's list, and getTargetServices() adds routers, login, observers and usage
 * tracking. Each lambda written here captures nothing and gets its dependencies from the resolver
 * when it runs, so the order within the lists does not have to follow the dependencies. Services
 * are registered mostly under their interface types, which is how AppDelegate and the screens ask
 * for them.
 */
#include "Lumora/DriveTargetAssembly.h"

#include "Lumora/Engine/DesktopEngineLauncher.h"
#include "Lumora/Observers/SettingsObserver.h"
#include "Lumora/Observers/SynchroErrorsObserver.h"
#include "Lumora/Observers/UISynchroNodesObserver.h"
#include "Lumora/Observers/UISynchroStateObserver.h"
#include "Lumora/Routers/MainViewTab.h"
#include "Lumora/Routers/MainWindowRouter.h"
#include "Lumora/Routers/PreferencesViewTab.h"
#include "Lumora/Routers/ViewRouter.h"
#include "Lumora/Services/ConflictResolutions.h"
#include "Lumora/Services/SynchroActions.h"
#include "Lumora/UI/ManyDeletes/JobsManyDeletesRequests.h"
#include "Lumora/UI/UpdateDialog/JobsUpdaterRequests.h"
#include "LumoraCore/Constants/Constants.h"
#include "LumoraCore/Constants/ServiceHosts.h"
#include "LumoraCore/Constants/URLConstants.h"
#include "LumoraCore/Logging/Logger.h"
#include "LumoraCore/ServerBridge/Cache/Observation/UsersObservation.h"
#include "LumoraCore/ServerBridge/Cache/Observation/UsersObservationFactory.h"
#include "LumoraCore/ServerBridge/Cache/Protocols/CoherentCache.h"
#include "LumoraCore/ServerBridge/Cache/SettingsCacheObservable.h"
#include "LumoraCore/ServerBridge/Cache/SettingsCaching.h"
#include "LumoraCoreUI/Utils/Animation/LottieAnimationCache.h"
#include "LumoraCoreUI/Utils/MatomoUtils.h"
#include "LumoraCoreUI/Utils/SidebarNotification/SidebarNotificationPresenter.h"
#include "LumoraCoreUI/Widgets/Alerts/OpenFailureAlert.h"
#include "LumoraResources/Assets/PaletteAppearanceProvider.h"
#include "LumoraResources/Symbols/LocalizedTextLookup.h"
#include "LumoraResources/Symbols/LocalizedTextLookupFactory.h"
#include "LumoraResources/Symbols/LumoraLocalizable.h"
#include "Platform/Async/Clock.h"
#include "Platform/Clipboard/SystemClipboard.h"
#include "Platform/Settings/Settings.h"
#include "Platform/Settings/SettingsKeys.h"
#include "Platform/Workspace/DesktopURLOpener.h"
#include "Platform/Workspace/FreedesktopFileManagerRevealer.h"
#include "QuorvantixLogin/Pkce/RandomSource.h"
#include "QuorvantixLogin/QuorvantixLogin.h"
#include "QuorvantixLogin/WebAuth/AuthCallbackRouter.h"
#include "QuorvantixLogin/WebAuth/BrowserOpener.h"
#include "QuorvantixLogin/WebAuth/ExternalBrowserWebAuthSession.h"

#include <QApplication>

#ifndef LUMORA_LOGIN_CLIENT_ID
#error "LUMORA_LOGIN_CLIENT_ID is a build setting (CMake cache variable)"
#endif

namespace Lumora {

using QuorvantixDI::Factory;
using QuorvantixDI::FactoryParameters;
using QuorvantixDI::SimpleResolvable;

// The testing flag only reaches the base class; the desktop factories added here are the same in
// either case.
TargetAssembly::Factories DriveTargetAssembly::getCommonServices(bool testing) const
{
    Factories factories = TargetAssembly::getCommonServices(testing);
    const Factories desktop{
        localizedTextLookupFactory(),
        Factory::of<AppearanceProviding>([](const FactoryParameters &, SimpleResolvable &) {
            // Registered under the interface, so users such as the tray icon steps depend on
            // AppearanceProviding and not on the palette class.
            return std::make_shared<PaletteAppearanceProvider>();
        }),
        Factory::of<Platform::URLOpening>([](const FactoryParameters &, SimpleResolvable &resolver) {
            // What the desktop could not open is told over the window the person is in.
            return std::make_shared<Platform::DesktopURLOpener>(
                Platform::DesktopURLOpener::systemOpener(), [&resolver](const QUrl &url) {
                    // Runs when an opening fails, not when the opener is built: the text lookup
                    // and the active window are those of that moment. The resolver is captured by
                    // reference and must therefore outlive the opener. With no window active,
                    // activeWindow() is null and the alert has no parent.
                    showOpenFailureAlert(url, LumoraLocalizable(*resolver.resolve<LocalizedTextLookup>()),
                                         QApplication::activeWindow());
                });
        }),
        Factory::of<Platform::ClipboardWriting>([](const FactoryParameters &, SimpleResolvable &) {
            return std::make_shared<Platform::SystemClipboard>();
        }),
        Factory::of<Platform::FileManagerRevealing>([](const FactoryParameters &, SimpleResolvable &resolver) {
            // Takes the session bus and the URL opener registered above, so a failure that this
            // opener reports ends in the same alert as any other.
            return std::make_shared<Platform::FreedesktopFileManagerRevealer>(QDBusConnection::sessionBus(),
                                                                              resolver.resolve<Platform::URLOpening>());
        }),
        // One observation of the mirror's users for every screen and observer.
        usersObservationFactory(),
        Factory::of<SynchroActing>([](const FactoryParameters &, SimpleResolvable &resolver) {
            // Given the resolver itself instead of finished services, as ConflictResolutions is
            // below, so it is not tied to particular services at construction.
            return std::make_shared<SynchroActions>(resolver);
        }),
        Factory::of<ConflictResolving>([](const FactoryParameters &, SimpleResolvable &resolver) {
            return std::make_shared<ConflictResolutions>(resolver);
        }),
        Factory::of<LottieAnimationCache>(
            [](const FactoryParameters &, SimpleResolvable &) { return std::make_shared<LottieAnimationCache>(); }),
        Factory::of<EngineLauncher>([](const FactoryParameters &, SimpleResolvable &resolver) {
            // The explicit shared_ptr turns the desktop launcher into the EngineLauncher type that
            // AppDelegate::checkEngine() resolves. The logger uses the general category, the same
            // one checkEngine() writes to, so the launcher's reasons and the start-up decision
            // appear together.
            return std::shared_ptr<EngineLauncher>(
                DesktopEngineLauncher::makeDefault(Logger(Logger::generalCategory(), resolver)));
        }),
        // What the update offer and the many-deletions questions send to the engine.
        Factory::of<UpdaterRequesting>([](const FactoryParameters &, SimpleResolvable &resolver) {
            // The update presenter's dialogs receive this through UpdateDialogServices. The
            // resolver goes in as a raw pointer, so it must outlive the object; the same holds for
            // the many-deletions requests below.
            return std::make_shared<JobsUpdaterRequests>(&resolver);
        }),
        Factory::of<ManyDeletesRequesting>([](const FactoryParameters &, SimpleResolvable &resolver) {
            return std::make_shared<JobsManyDeletesRequests>(&resolver);
        }),
        // One router for every callback URL, whether it came with this launch or a later one.
        Factory::of<Quorvantix::AuthCallbackRouter>([](const FactoryParameters &, SimpleResolvable &) {
            // The login session in getTargetServices() resolves this type as well: a callback URL
            // has to be delivered to the router that the waiting session was given.
            return std::make_shared<Quorvantix::AuthCallbackRouter>();
        }),
    };
    // The base class's entries stay in front and the desktop ones follow. The elements are copied,
    // since an initializer list built as const cannot be moved from.
    factories.insert(factories.end(), desktop.begin(), desktop.end());
    return factories;
}

TargetAssembly::Factories DriveTargetAssembly::getTargetServices() const
{
    // A separate list from the common one, though its factories rely on services that are
    // registered there, such as UsersObservation and AuthCallbackRouter; the container needs both
    // before these can be resolved.
    return {
        Factory::of<MainWindowRouter>(
            [](const FactoryParameters &, SimpleResolvable &) { return std::make_shared<MainWindowRouter>(); }),
        Factory::of<ViewRouter<MainViewTab>>([](const FactoryParameters &, SimpleResolvable &) {
            return std::make_shared<ViewRouter<MainViewTab>>(MainViewTab::home);
        }),
        Factory::of<ViewRouter<PreferencesViewTab>>([](const FactoryParameters &, SimpleResolvable &) {
            // AppDelegate::openPreferencesWindow() resolves exactly this type to reset the page
            // before it shows a window that is not on screen. Each tab enum makes a distinct
            // ViewRouter type, so this registration and the MainViewTab one do not collide.
            return std::make_shared<ViewRouter<PreferencesViewTab>>(PreferencesViewTab::general);
        }),
        Factory::of<Quorvantix::QuorvantixLoginable>([](const FactoryParameters &, SimpleResolvable &resolver) {
            // The login runs in the system browser, outside this process, so the session needs
            // three things: an opener to send the user there, the router through which the
            // callback URL comes back, and a clock.
            auto session = std::make_shared<Quorvantix::ExternalBrowserWebAuthSession>(
                resolver.resolve<Quorvantix::AuthCallbackRouter>(), Quorvantix::systemBrowserOpener(),
                resolver.resolve<Platform::Clock>());
            // The login configuration is read from the settings when this factory runs. A login
            // service URL changed later does not reach an object that has already been built.
            return std::make_shared<Quorvantix::QuorvantixLogin>(loginConfig(*resolver.resolve<Platform::Settings>()),
                                                                 loginFormConfig(), std::move(session),
                                                                 Quorvantix::systemRandomSource());
        }),
        Factory::of<SidebarNotificationPresenting>([](const FactoryParameters &, SimpleResolvable &resolver) {
            return std::make_shared<SidebarNotificationPresenter>(resolver.resolve<Platform::Clock>());
        }),
        Factory::of<UISynchroStateObserving>([](const FactoryParameters &, SimpleResolvable &resolver) {
            // This observer and the nodes observer below take the same four arguments: the cache,
            // the shared users observation, a clock and the resolver. The errors observer needs
            // only the first two.
            return std::make_shared<UISynchroStateObserver>(resolver.resolve<CoherentCache>(),
                                                            resolver.resolve<UsersObservation>(),
                                                            resolver.resolve<Platform::Clock>(), resolver);
        }),
        Factory::of<UISynchroNodesObserving>([](const FactoryParameters &, SimpleResolvable &resolver) {
            return std::make_shared<UISynchroNodesObserver>(resolver.resolve<CoherentCache>(),
                                                            resolver.resolve<UsersObservation>(),
                                                            resolver.resolve<Platform::Clock>(), resolver);
        }),
        Factory::of<SynchroErrorsObserving>([](const FactoryParameters &, SimpleResolvable &resolver) {
            return std::make_shared<SynchroErrorsObserver>(resolver.resolve<CoherentCache>(),
                                                           resolver.resolve<UsersObservation>());
        }),
        Factory::of<SettingsObserving>([](const FactoryParameters &, SimpleResolvable &resolver) {
            // Receives the settings cache twice, through separate interfaces: SettingsCaching and
            // SettingsCacheObservable are resolved independently and both must be registered.
            return std::make_shared<SettingsObserver>(resolver.resolve<SettingsCaching>(),
                                                      resolver.resolve<SettingsCacheObservable>(), resolver);
        }),
        Factory::of<MatomoUtils>([](const FactoryParameters &, SimpleResolvable &resolver) {
            // The tracking address is derived from ServiceHosts when the factory runs, so it
            // follows the hosts registered in the container instead of being fixed here.
            return std::make_shared<MatomoUtils>(
                Constants::matomoId(), URLConstants::matomo(*resolver.resolve<ServiceHosts>()), false, resolver);
        }),
    };
}

// Describes an authorization code login with PKCE: the browser returns a code, and S256 is the
// standard's name for a challenge made with SHA-256, so the two last strings have to change
// together. The client id is fixed at build time and must be defined as a quoted string, because
// QStringLiteral accepts only a literal. Only the service URL comes from the settings. The
// redirect uses the application's own lumora scheme, which lets the desktop pass the browser's
// answer back to it.
Quorvantix::LoginConfig DriveTargetAssembly::loginConfig(const Platform::Settings &settings)
{
    return Quorvantix::LoginConfig(QStringLiteral(LUMORA_LOGIN_CLIENT_ID),
                                   QUrl(settings.value(Platform::SettingsKeys::loginServiceURL)),
                                   QStringLiteral("lumora://auth-desktop"), Quorvantix::ResponseType::code,
                                   std::nullopt, QStringLiteral("SHA-256"), QStringLiteral("S256"));
}

// Takes no settings, unlike loginConfig(), so the form is configured alike for every login object
// built above.
Quorvantix::LoginFormConfig DriveTargetAssembly::loginFormConfig()
{
    return Quorvantix::LoginFormConfig(true);
}

} // namespace Lumora
