#pragma once

#include "LumoraResources/Symbols/LumoraLocalizable.h"

#include <memory>

namespace QuorvantixDI {
class SimpleResolvable;
}

namespace Platform {
class Clock;
class ClipboardWriting;
class URLOpening;
} // namespace Platform

namespace Lumora {

class CoherentCache;
class LocalizedTextLookup;
class MatomoUtils;
class NodeURLGenerator;
class ServiceHosts;

// What the errors list's sheets draw, record and ask with, resolved once per list. The container
// stays for the engine's jobs, which each request makes afresh.
struct ErrorSheetServices {
    explicit ErrorSheetServices(QuorvantixDI::SimpleResolvable &container);

    // Records a click on one of the sheets, in the errors' category.
    void trackClick(const char *name) const;

    QuorvantixDI::SimpleResolvable &container;
    std::shared_ptr<const LocalizedTextLookup> lookup;
    LumoraLocalizable texts;
    std::shared_ptr<MatomoUtils> matomo;
    std::shared_ptr<Platform::Clock> clock;
    std::shared_ptr<Platform::ClipboardWriting> clipboard;
    std::shared_ptr<Platform::URLOpening> opener;
    std::shared_ptr<CoherentCache> cache;
    std::shared_ptr<NodeURLGenerator> urls;
    std::shared_ptr<ServiceHosts> hosts;
};

} // namespace Lumora
