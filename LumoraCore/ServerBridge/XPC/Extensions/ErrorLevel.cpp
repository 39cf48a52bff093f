/*
 * Maps an ErrorLevel to its enumerator's spelling through a switch whose cases come from the
 * shared name list.
 */
#include "LumoraCore/ServerBridge/XPC/Extensions/ErrorLevel.h"

const char *Lumora::EngineEnumerationTraits<LMC::ErrorLevel>::name(LMC::ErrorLevel value)
{
    switch (value) {
#define LMC_NAME_CASE(name, number)                                                                                    \
    case LMC::ErrorLevel::name:                                                                                        \
        return #name;
        LMC_ERROR_LEVEL_NAMES(LMC_NAME_CASE)
#undef LMC_NAME_CASE
    }
    // Null for a number outside the list.
    return nullptr;
}
