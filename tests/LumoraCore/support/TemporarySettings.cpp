/*
 * Puts the fixture's settings objects into a container.
 */
#include "support/TemporarySettings.h"

namespace LumoraTest {

TemporarySettings::TemporarySettings() = default;

void TemporarySettings::registerIn(QuorvantixDI::SimpleResolver &container) const
{
    // Each factory holds its shared pointer, so every resolve gives the fixture's own object,
    // though the folder goes with the fixture.
    container.store(
        QuorvantixDI::Factory::of<Platform::UserDefaults>([d = defaults](const auto &, auto &) { return d; }));
    container.store(QuorvantixDI::Factory::of<Platform::Settings>([s = settings](const auto &, auto &) { return s; }));
    container.store(QuorvantixDI::Factory::of<Lumora::ServiceHosts>([h = hosts](const auto &, auto &) { return h; }));
}

} // namespace LumoraTest
