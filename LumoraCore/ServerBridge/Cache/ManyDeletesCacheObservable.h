/*
 * Offers the mass-deletion notices to subscribers only, so code that listens needs no access to
 * the call that sends them.
 */
#pragma once

#include "LumoraCore/ServerBridge/Cache/ManyDeletesNotification.h"
#include "Platform/Reactive/Publisher.h"
#include "QuorvantixDI/TypeName.h"

namespace Lumora {

// The publishing side of the many-deletions cache.
class ManyDeletesCacheObservable {
public:
    virtual ~ManyDeletesCacheObservable() = default;

    virtual Platform::Publisher<ManyDeletesNotification> manyDeletesPublisher() const = 0;
};

} // namespace Lumora

QX_DI_TYPE_NAME(Lumora::ManyDeletesCacheObservable, "ManyDeletesCacheObservable");
