/*
 * Maps a NodeType to its enumerator's spelling, so 2 gives "Directory"; the switch cases come from
 * the list in the header.
 */
#include "LumoraCore/ServerBridge/XPC/Extensions/NodeType.h"

const char *Lumora::EngineEnumerationTraits<LMC::NodeType>::name(LMC::NodeType value)
{
    switch (value) {
#define LMC_NAME_CASE(name, number)                                                                                    \
    case LMC::NodeType::name:                                                                                          \
        return #name;
        LMC_NODE_TYPE_NAMES(LMC_NAME_CASE)
#undef LMC_NAME_CASE
    }
    // Null for an unlisted number such as 4.
    return nullptr;
}
