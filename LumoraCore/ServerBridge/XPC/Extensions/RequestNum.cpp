/*
 * Maps a RequestNum to its enumerator's spelling, so 13 gives "SYNC_START"; the switch cases come
 * from the list in the header.
 */
#include "LumoraCore/ServerBridge/XPC/Extensions/RequestNum.h"

const char *Lumora::EngineEnumerationTraits<Lumora::RequestNum>::name(Lumora::RequestNum value)
{
    switch (value) {
#define LMC_NAME_CASE(name, number)                                                                                    \
    case Lumora::RequestNum::name:                                                                                     \
        return #name;
        LMC_REQUEST_NUM_NAMES(LMC_NAME_CASE)
#undef LMC_NAME_CASE
    }
    // Null for an unlisted number such as 80.
    return nullptr;
}
