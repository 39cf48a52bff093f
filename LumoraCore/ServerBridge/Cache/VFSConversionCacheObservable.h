#pragma once

#include "Platform/Reactive/Publisher.h"
#include "QuorvantixDI/TypeName.h"

#include <QSet>

namespace Lumora {

// The publishing side of the on-demand conversion cache.
class VFSConversionCacheObservable {
public:
    virtual ~VFSConversionCacheObservable() = default;

    virtual Platform::Publisher<QSet<qint32>> convertingSynchroIdsPublisher() const = 0;

    // Whether one synchronisation is converting: at once, then each time the flag flips.
    Platform::Publisher<bool> isConvertingPublisher(qint32 synchroDbId) const
    {
        return convertingSynchroIdsPublisher()
            .map([synchroDbId](const QSet<qint32> &ids) { return ids.contains(synchroDbId); })
            .removeDuplicates();
    }
};

} // namespace Lumora

QX_DI_TYPE_NAME(Lumora::VFSConversionCacheObservable, "VFSConversionCacheObservable");
