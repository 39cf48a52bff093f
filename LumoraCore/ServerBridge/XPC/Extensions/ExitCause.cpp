/*
 * Maps an ExitCause to its enumerator's spelling through a switch whose cases come from the shared
 * name list.
 */
#include "LumoraCore/ServerBridge/XPC/Extensions/ExitCause.h"

const char *Lumora::EngineEnumerationTraits<LMC::ExitCause>::name(LMC::ExitCause value)
{
    switch (value) {
#define LMC_NAME_CASE(name, number)                                                                                    \
    case LMC::ExitCause::name:                                                                                         \
        return #name;
        LMC_EXIT_CAUSE_NAMES(LMC_NAME_CASE)
#undef LMC_NAME_CASE
    }
    // Null for a number outside the list.
    return nullptr;
}
