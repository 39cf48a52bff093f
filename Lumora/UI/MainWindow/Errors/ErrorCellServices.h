#pragma once

#include <memory>

namespace QuorvantixDI {
class SimpleResolvable;
}

namespace Platform {
class Clock;
class ClipboardWriting;
} // namespace Platform

namespace Lumora {

class CoherentCacheObservable;
class LocalizedTextLookup;
class UsersObservation;

// What the error cells draw with, resolved once per list; their events go through the list's
// manager.
struct ErrorCellServices {
    explicit ErrorCellServices(QuorvantixDI::SimpleResolvable &container);

    std::shared_ptr<const LocalizedTextLookup> lookup;
    std::shared_ptr<Platform::Clock> clock;
    std::shared_ptr<Platform::ClipboardWriting> clipboard;
    // The mirror's snapshot gives a synchronisation's folder at once; the observation follows it.
    std::shared_ptr<CoherentCacheObservable> cache;
    std::shared_ptr<UsersObservation> users;
};

} // namespace Lumora
