/*
 * Fills a container with the main window's fakes. Apart from the users observation, which comes
 * from its own factory, each registration captures a copy of a shared pointer. Screens therefore
 * resolve the very object a test holds, and the container keeps it alive.
 */
#include "support/MainWindowFakes.h"

namespace LumoraTest {

// Out of line so the fakes are built by code compiled once.
MainWindowFakes::MainWindowFakes() = default;

void MainWindowFakes::registerIn(QuorvantixDI::SimpleResolver &container,
                                 std::shared_ptr<const Platform::Settings> settings)
{
    using QuorvantixDI::Factory;
    // Stays null until this runs, because the link hosts need the caller's settings. It must be
    // set before the texts registration below, whose lambda copies the pointer as it is at that
    // moment.
    texts = std::make_shared<Lumora::LocalizedTextLookup>(std::make_shared<Lumora::QtTranslationCatalogue>(),
                                                          std::make_shared<Lumora::SettingsLinkHosts>(settings));
    container.store(Factory::of<Lumora::XPCConnectionProvider>([p = provider](const auto &, auto &) { return p; }));
    container.store(Factory::of<Lumora::CoherentCache>([c = cache](const auto &, auto &) { return c; }));
    // Same object as the registration above, so reads and observations share one state.
    container.store(Factory::of<Lumora::CoherentCacheObservable>([c = cache](const auto &, auto &) { return c; }));
    container.store(Lumora::usersObservationFactory());
    container.store(
        Factory::of<Lumora::MacOSPermissionHandling>([h = permissions](const auto &, auto &) { return h; }));
    container.store(
        Factory::of<Lumora::ViewRouter<Lumora::MainViewTab>>([t = mainTabs](const auto &, auto &) { return t; }));
    container.store(Factory::of<Lumora::LocalizedTextLookup>([t = texts](const auto &, auto &) { return t; }));
    container.store(Factory::of<Lumora::AppearanceProviding>([a = appearance](const auto &, auto &) { return a; }));
    container.store(Factory::of<Lumora::LottieAnimationCache>([c = animations](const auto &, auto &) { return c; }));
    container.store(Factory::of<Platform::URLOpening>([o = opener](const auto &, auto &) { return o; }));
}

} // namespace LumoraTest
