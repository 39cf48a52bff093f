/*
 * Maps an ExitCode to its enumerator's spelling through a switch whose cases come from the shared
 * name list.
 */
#include "LumoraCore/ServerBridge/XPC/Extensions/ExitCode.h"

const char *Lumora::EngineEnumerationTraits<LMC::ExitCode>::name(LMC::ExitCode value)
{
    switch (value) {
#define LMC_NAME_CASE(name, number)                                                                                    \
    case LMC::ExitCode::name:                                                                                          \
        return #name;
        LMC_EXIT_CODE_NAMES(LMC_NAME_CASE)
#undef LMC_NAME_CASE
    }
    // Null for a number outside the list.
    return nullptr;
}
