/*
 * Defines the conflict enumeration from one macro list, which is expanded here into enumerators
 * and in the source file into the cases of name(). The traits declared at the end connect the type
 * to the shared code for descriptions, JSON and hashing. A new entry in the list therefore reaches
 * both expansions without further edits.
 */
#pragma once

#include "LumoraCore/ServerBridge/XPC/Extensions/EngineEnumeration.h"

// The kind of conflict the engine found on an item, with the names log lines print.
// The list is the one source of the enumerators and their names.
#define LMC_CONFLICT_TYPE_NAMES(X)                                                                                     \
    X(None, 0)                                                                                                         \
    X(EditDelete, 1)                                                                                                   \
    X(MoveDelete, 2)                                                                                                   \
    X(MoveParentDelete, 3)                                                                                             \
    X(CreateParentDelete, 4)                                                                                           \
    X(MoveMoveSource, 5)                                                                                               \
    X(MoveMoveDest, 6)                                                                                                 \
    X(MoveCreate, 7)                                                                                                   \
    X(CreateCreate, 8)                                                                                                 \
    X(EditEdit, 9)                                                                                                     \
    X(MoveMoveCycle, 10)                                                                                               \
    X(EnumEnd, 11)

namespace LMC {

// The underlying type has to be qint32, or the EngineEnumeration concept rejects the type.
enum class ConflictType : qint32 {
// X(EditDelete, 1) becomes "EditDelete = 1,". The number is what travels in JSON, so renumbering
// an entry changes the wire form.
#define LMC_ENUMERATOR(name, number) name = number,
    LMC_CONFLICT_TYPE_NAMES(LMC_ENUMERATOR)
#undef LMC_ENUMERATOR
};

} // namespace LMC

// Stays outside any namespace, because the macro specialises a template by its qualified Lumora::
// name.
LUMORA_NAMED_ENGINE_ENUMERATION(LMC::ConflictType, "ConflictType");
