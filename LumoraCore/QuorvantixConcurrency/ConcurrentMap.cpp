/*
 * Holds the fatal exit that concurrentMap takes when its result count differs from its element
 * count.
 */
#include "LumoraCore/QuorvantixConcurrency/ConcurrentMap.h"

namespace QuorvantixConcurrency::Internal {

void internalConsistencyError(qsizetype got, qsizetype expecting)
{
    // The casts match %lld whatever the width of qsizetype.
    qFatal("Internal consistency error. Got:%lld Expecting:%lld", static_cast<long long>(got),
           static_cast<long long>(expecting));
}

} // namespace QuorvantixConcurrency::Internal
