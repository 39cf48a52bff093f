#pragma once

#include "LumoraCore/Models/Engine/EngineEnumeration.h"

// The scope of an engine error: the engine, a synchronisation or one node, with the names log lines print.
#define LMC_ERROR_LEVEL_NAMES(X)                                                                                       \
    X(Unknown, 0)                                                                                                      \
    X(Server, 1)                                                                                                       \
    X(SyncPal, 2)                                                                                                      \
    X(Node, 3)                                                                                                         \
    X(EnumEnd, 4)

namespace LMC {

enum class ErrorLevel : qint32 { LMC_ERROR_LEVEL_NAMES(LUMORA_ENUMERATOR) };

} // namespace LMC

LUMORA_NAMED_ENGINE_ENUMERATION(LMC::ErrorLevel, "ErrorLevel", LMC_ERROR_LEVEL_NAMES);
