/*
 * Adds the preferences window's services to the container the main content's fakes already use.
 * The base class is built first, so its settings cache, engine and settings exist when this
 * constructor captures them. After the registrations it seeds the cache with default settings and
 * scripts the engine's list replies.
 */
#include "support/PreferencesWindowServices.h"

#include "Lumora/Observers/SettingsObserver.h"

namespace LumoraTest {

PreferencesWindowServices::PreferencesWindowServices()
{
    using QuorvantixDI::Factory;
    container().store(Factory::of<Lumora::ViewRouter<Lumora::PreferencesViewTab>>(
        [r = preferencesRouter](const auto &, auto &) { return r; }));
    container().store(Factory::of<Lumora::SettingsCaching>([s = settingsCache](const auto &, auto &) { return s; }));
    // The fake cache serves as both of the observer's first two arguments, so the observer works
    // on the same cache that SettingsCaching resolves to.
    container().store(Factory::of<Lumora::SettingsObserving>(
        [s = settingsCache](const auto &, auto &c) { return std::make_shared<Lumora::SettingsObserver>(s, s, c); }));
    container().store(Factory::of<Lumora::LogUploadStatusCacheObservable>(
        [l = logUploadStatuses](const auto &, auto &) { return l; }));
    container().store(Factory::of<Lumora::UpdaterRequesting>([u = updater](const auto &, auto &) { return u; }));
    container().store(
        Factory::of<Lumora::UpdaterCacheObservable>([u = updaterCache](const auto &, auto &) { return u; }));
    container().store(Factory::of<Lumora::AppDelegating>([a = app](const auto &, auto &) { return a; }));
    container().store(Factory::of<Lumora::ServiceHosts>([h = settings.hosts](const auto &, auto &) { return h; }));
    settingsCache->store(Lumora::UIParametersInfo().copyToParametersInfo({}, container()));
    // Replies are scripted per request number, and an empty list is still a well-formed answer.
    engine->replyParams(Lumora::RequestNum::EXCLTEMPL_GETLIST, R"({"exclusionTemplateList":[]})");
    engine->replyParams(Lumora::RequestNum::EXCLAPP_GETLIST, R"({"applicationList":[]})");
    engine->replyParams(Lumora::RequestNum::USER_AVAILABLEDRIVES, R"({"driveAvailableInfoList":[]})");
}

} // namespace LumoraTest
