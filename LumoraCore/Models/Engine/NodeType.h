/*
 * Expands one list of name and value pairs twice, for the enumerators and for the registration
 * with the engine-enumeration macro, so a new kind is added as a single row.
 */
#pragma once

#include "LumoraCore/Models/Engine/EngineEnumeration.h"

// The engine's kind of a node, with the names log lines print.
#define LMC_NODE_TYPE_NAMES(X)                                                                                         \
    X(Unknown, 0)                                                                                                      \
    X(File, 1)                                                                                                         \
    X(Directory, 2)                                                                                                    \
    X(EnumEnd, 3)

namespace LMC {

enum class NodeType : qint32 { LMC_NODE_TYPE_NAMES(LUMORA_ENUMERATOR) };

} // namespace LMC

// Stands outside the namespace, hence the qualified type name.
LUMORA_NAMED_ENGINE_ENUMERATION(LMC::NodeType, "NodeType", LMC_NODE_TYPE_NAMES);
