/*
 * Defines the conflict kinds once, as a list macro that is expanded twice: first into enumerators,
 * then into the table that description() searches for a log name. Renaming a row therefore also
 * changes the text in the log.
 */
#pragma once

#include "LumoraCore/Models/Engine/EngineEnumeration.h"

// The kind of conflict the engine found on an item, with the names log lines print.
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

// Becomes `None = 0, EditDelete = 1, ...`; the comma left after the last enumerator is allowed. A
// zero-initialised value is None.
enum class ConflictType : qint32 { LMC_CONFLICT_TYPE_NAMES(LUMORA_ENUMERATOR) };

} // namespace LMC

// The table gives "EditEdit" for 9. A value of 12 matches no row and prints as
// "ConflictType(rawValue: 12)", while 11 prints as "EnumEnd" because that row is in the list too.
LUMORA_NAMED_ENGINE_ENUMERATION(LMC::ConflictType, "ConflictType", LMC_CONFLICT_TYPE_NAMES);
