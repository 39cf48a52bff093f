/*
 * Keeps the thread-affinity include out of the template header by forwarding the check.
 */
#include "Platform/Collections/LocalShared.h"

#include "Platform/Async/ThreadAffinity.h"

namespace Platform::detail {

void assertLocalSharedOnGuiThread()
{
    assertGuiThread();
}

} // namespace Platform::detail
