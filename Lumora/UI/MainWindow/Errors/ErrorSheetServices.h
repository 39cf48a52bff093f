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
class NodeURLGenerator;
class ServiceHosts;

// What the errors list's sheets draw and ask with, resolved once per list; their events and
// requests go through the list's manager.
struct ErrorSheetServices {
    explicit ErrorSheetServices(QuorvantixDI::SimpleResolvable &container);

    std::shared_ptr<const LocalizedTextLookup> lookup;
    LumoraLocalizable texts;
    std::shared_ptr<Platform::Clock> clock;
    std::shared_ptr<Platform::ClipboardWriting> clipboard;
    std::shared_ptr<Platform::URLOpening> opener;
    std::shared_ptr<CoherentCache> cache;
    std::shared_ptr<NodeURLGenerator> urls;
    std::shared_ptr<ServiceHosts> hosts;
};

} // namespace Lumora
