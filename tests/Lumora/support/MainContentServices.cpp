/*
 * Fills the reporting container with the services the main content resolves. A factory that
 * captures a member and returns it hands out that same object, so what a test changes on it
 * reaches the code that resolved it. The others build a service when they run, passing on the
 * container where the service needs it.
 */
#include "support/MainContentServices.h"

namespace LumoraTest {

MainContentServices::MainContentServices()
{
    using QuorvantixDI::Factory;
    auto &container = reporting.container;
    settings.registerIn(container);
    container.store(Lumora::localizedTextLookupFactory());
    // `cache` is stored under two interfaces, here and on the next line, so code that reads it and
    // code that observes it work on the same object.
    container.store(Factory::of<Lumora::CoherentCache>([c = cache](const auto &, auto &) { return c; }));
    container.store(Factory::of<Lumora::CoherentCacheObservable>([c = cache](const auto &, auto &) { return c; }));
    container.store(
        Factory::of<Lumora::VFSConversionCacheObservable>([c = conversions](const auto &, auto &) { return c; }));
    // Same object as the observable above, so a conversion begun through this interface shows up
    // for its observers.
    container.store(Factory::of<Lumora::VFSConversionCaching>([c = conversions](const auto &, auto &) { return c; }));
    container.store(
        Factory::of<Lumora::ViewRouter<Lumora::MainViewTab>>([r = router](const auto &, auto &) { return r; }));
    container.store(Factory::of<Lumora::MainWindowRouter>([r = windowRouter](const auto &, auto &) { return r; }));
    container.store(
        Factory::of<Lumora::SettingsCacheObservable>([s = settingsCache](const auto &, auto &) { return s; }));
    container.store(Factory::of<Lumora::StorageDataProviding>([s = storage](const auto &, auto &) { return s; }));
    // The tracker and settings pointers are captured when the factory is stored; replacing those
    // members afterwards would not change what it uses.
    container.store(Factory::of<Lumora::MatomoUtils>([t = tracker, s = settings.settings](const auto &, auto &c) {
        return std::make_shared<Lumora::MatomoUtils>(t, *s, c);
    }));
    container.store(Factory::of<Platform::URLOpening>([o = opener](const auto &, auto &) { return o; }));
    container.store(Factory::of<Platform::ClipboardWriting>([c = clipboard](const auto &, auto &) { return c; }));
    container.store(Factory::of<Platform::FileManagerRevealing>([f = fileManager](const auto &, auto &) { return f; }));
    container.store(Factory::of<Lumora::NodeURLGenerator>([h = settings.hosts](const auto &, auto &c) {
        // The inner lambda keeps a reference to the container and makes new jobs at each call, so
        // the container must outlive the generator.
        return std::make_shared<Lumora::DriveNodeURLGenerator>(
            h,
            [&c]() -> std::unique_ptr<Lumora::PublicLinkFetching> { return std::make_unique<Lumora::SyncJobs>(&c); });
    }));
    container.store(Factory::of<Lumora::AppearanceProviding>([a = appearance](const auto &, auto &) { return a; }));
    container.store(Factory::of<Platform::Clock>([c = clock](const auto &, auto &) { return c; }));
    container.store(Factory::of<Lumora::LottieAnimationCache>([c = animations](const auto &, auto &) { return c; }));
    container.store(Lumora::usersObservationFactory());
    // This and the conflict resolver are built from the container, so whatever they resolve there
    // comes from the entries stored in it.
    container.store(Factory::of<Lumora::SynchroActing>(
        [](const auto &, auto &c) { return std::make_shared<Lumora::SynchroActions>(c); }));
    container.store(Factory::of<Lumora::ConflictResolving>(
        [](const auto &, auto &c) { return std::make_shared<Lumora::ConflictResolutions>(c); }));
    observers.registerIn(container);
    storeScriptedEngine(container, engine);
}

} // namespace LumoraTest
