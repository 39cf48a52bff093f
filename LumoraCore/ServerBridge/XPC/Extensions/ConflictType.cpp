/*
 * Maps a conflict value to its log name with a switch generated from the header's list.
 */
#include "LumoraCore/ServerBridge/XPC/Extensions/ConflictType.h"

const char *Lumora::EngineEnumerationTraits<LMC::ConflictType>::name(LMC::ConflictType value)
{
    switch (value) {
#define LMC_NAME_CASE(name, number)                                                                                    \
    case LMC::ConflictType::name:                                                                                      \
        return #name;
        LMC_CONFLICT_TYPE_NAMES(LMC_NAME_CASE)
#undef LMC_NAME_CASE
    }
    // Reached by unlisted numbers: for 12, description() then prints "ConflictType(rawValue: 12)".
    return nullptr;
}
