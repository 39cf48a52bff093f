/*
 * Maps a SignalNum to its enumerator's spelling, so 11 gives "DRIVE_REMOVED"; the switch cases
 * come from the list in the header.
 */
#include "LumoraCore/ServerBridge/XPC/Extensions/SignalNum.h"

const char *Lumora::EngineEnumerationTraits<Lumora::SignalNum>::name(Lumora::SignalNum value)
{
    switch (value) {
#define LMC_NAME_CASE(name, number)                                                                                    \
    case Lumora::SignalNum::name:                                                                                      \
        return #name;
        LMC_SIGNAL_NUM_NAMES(LMC_NAME_CASE)
#undef LMC_NAME_CASE
    }
    // Null for the gaps too, such as 10.
    return nullptr;
}
