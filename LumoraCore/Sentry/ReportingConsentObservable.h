#pragma once

#include "Platform/Reactive/Publisher.h"
#include "QuorvantixDI/TypeName.h"

namespace Lumora {

// Whether the engine's settings let error reports leave. The error reporting sits below the
// caches that know the settings, so it hears of them through this.
class ReportingConsentObservable {
public:
    virtual ~ReportingConsentObservable() = default;

    // A new subscriber gets the value last known, if any, then every later one (also an
    // unchanged one), synchronously on the thread that learns it.
    virtual Platform::Publisher<bool> reportingAllowedPublisher() const = 0;
};

} // namespace Lumora

QX_DI_TYPE_NAME(Lumora::ReportingConsentObservable, "ReportingConsentObservable");
