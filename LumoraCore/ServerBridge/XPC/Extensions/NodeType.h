#pragma once

#include "LumoraCore/ServerBridge/XPC/Extensions/EngineEnumeration.h"

// The engine's kind of a node, with the names log lines print.
// The list is the one source of the enumerators and their names.
#define LMC_NODE_TYPE_NAMES(X)                                                                                         \
    X(Unknown, 0)                                                                                                      \
    X(File, 1)                                                                                                         \
    X(Directory, 2)                                                                                                    \
    X(EnumEnd, 3)

namespace LMC {

enum class NodeType : qint32 {
#define LMC_ENUMERATOR(name, number) name = number,
    LMC_NODE_TYPE_NAMES(LMC_ENUMERATOR)
#undef LMC_ENUMERATOR
};

} // namespace LMC

LUMORA_NAMED_ENGINE_ENUMERATION(LMC::NodeType, "NodeType");
