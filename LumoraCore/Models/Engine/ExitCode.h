/*
 * Defines the overall result codes from one list macro, used for the enumerators and again for the
 * log names. Its numbers are separate from those of ExitCause even where names coincide:
 * OperationCanceled is 14 here and 42 there, so a raw number means nothing without its type.
 */
#pragma once

#include "LumoraCore/Models/Engine/EngineEnumeration.h"

// The overall result of an engine reply or error, with the names log lines print.
// Number 18 has no name.
#define LMC_EXIT_CODE_NAMES(X)                                                                                         \
    X(Ok, 0)                                                                                                           \
    X(Unknown, 1)                                                                                                      \
    X(NetworkError, 2)                                                                                                 \
    X(InvalidToken, 3)                                                                                                 \
    X(DataError, 4)                                                                                                    \
    X(DbError, 5)                                                                                                      \
    X(BackError, 6)                                                                                                    \
    X(SystemError, 7)                                                                                                  \
    X(FatalError, 8)                                                                                                   \
    X(LogicError, 9)                                                                                                   \
    X(TokenRefreshed, 10)                                                                                              \
    X(RateLimited, 11)                                                                                                 \
    X(InvalidSync, 12)                                                                                                 \
    X(InvalidOperation, 13)                                                                                            \
    X(OperationCanceled, 14)                                                                                           \
    X(UpdateRequired, 15)                                                                                              \
    X(LogUploadFailed, 16)                                                                                             \
    X(UpdateFailed, 17)                                                                                                \
    X(EnumEnd, 19)

namespace LMC {

// Zero is Ok and Unknown is 1, so a zero-initialised ExitCode reads as success, whereas a
// zero-initialised ExitCause reads as Unknown. Being a scoped enumeration, it can share such names
// with ExitCause without a clash.
enum class ExitCode : qint32 { LMC_EXIT_CODE_NAMES(LUMORA_ENUMERATOR) };

} // namespace LMC

// Code 17 prints as "UpdateFailed" and 19 as "EnumEnd", but 18 falls between them without a row
// and prints with its number. Giving 18 a name takes just one new row in the list, as this table
// and the enumerators both follow from it.
LUMORA_NAMED_ENGINE_ENUMERATION(LMC::ExitCode, "ExitCode", LMC_EXIT_CODE_NAMES);
