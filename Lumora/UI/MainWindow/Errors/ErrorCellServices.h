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
class MatomoUtils;
class UsersObservation;

// What the error cells draw and record with, resolved once per list.
struct ErrorCellServices {
    explicit ErrorCellServices(QuorvantixDI::SimpleResolvable &container);

    std::shared_ptr<MatomoUtils> matomo;
    std::shared_ptr<const LocalizedTextLookup> lookup;
    std::shared_ptr<Platform::Clock> clock;
    std::shared_ptr<Platform::ClipboardWriting> clipboard;
    // The mirror's snapshot gives a synchronisation's folder at once; the observation follows it.
    std::shared_ptr<CoherentCacheObservable> cache;
    std::shared_ptr<UsersObservation> users;
};

} // namespace Lumora
