/*
 * Drives one preferences repository over the fake settings cache: a test stores settings, lets the
 * repository read them, then checks the updates and events recorded.
 */
#include "support/PreferencesPageWorld.h"

#include "support/TestSupport.h"

namespace LumoraTest {

PreferencesPageWorld::PreferencesPageWorld()
{
    // Reads the defaults that the services' constructor has already stored.
    TestSupport::await(repository.refreshData());
}

void PreferencesPageWorld::storeSettings(const std::function<void(Lumora::UIParametersInfo &)> &change)
{
    // Starts from the defaults each time, so changes from an earlier call do not add up.
    Lumora::UIParametersInfo info;
    change(info);
    services.settingsCache->store(info.copyToParametersInfo({}, services.container()));
    TestSupport::await(repository.refreshData());
    TestSupport::drainEvents();
}

std::vector<Lumora::UIParametersInfo> PreferencesPageWorld::writes()
{
    std::vector<Lumora::UIParametersInfo> values;
    for (const auto &sent : services.settingsCache->updates)
        values.emplace_back(sent, services.container());
    return values;
}

QStringList PreferencesPageWorld::events() const
{
    QStringList names;
    // The value is tested for presence, so a value of 0 still gives "category/name=0".
    for (const auto &event : services.tracker->tracked)
        names << event.category + u'/' + event.name +
                     (event.value ? QStringLiteral("=") + QString::number(*event.value) : QString());
    return names;
}

} // namespace LumoraTest
