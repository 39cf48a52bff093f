#pragma once

#include "LumoraCore/Models/DTOs/ErrorInfo.h"
#include "LumoraCore/Models/DTOs/User.h"
#include "Platform/Collections/OrderedDictionary.h"
#include "Platform/Reactive/Publisher.h"
#include "QuorvantixDI/TypeName.h"

namespace Lumora {

// The publishing side of the coherent cache.
class CoherentCacheObservable {
public:
    using Users = Platform::OrderedDictionary<qint32, User>;
    using ServerErrors = Platform::OrderedDictionary<qint32, ErrorInfo>;

    virtual ~CoherentCacheObservable() = default;

    virtual Platform::Publisher<Users> usersPublisher() const = 0;
    virtual Platform::Publisher<ServerErrors> serverErrorsPublisher() const = 0;

    // What the publishers last sent (empty before the first publication), for a widget that must
    // answer at once: it takes its first value from here with the same lookup its publisher maps
    // with. A shared copy, O(1).
    virtual Users usersSnapshot() const = 0;
    virtual ServerErrors serverErrorsSnapshot() const = 0;
};

} // namespace Lumora

QX_DI_TYPE_NAME(Lumora::CoherentCacheObservable, "CoherentCacheObservable");
