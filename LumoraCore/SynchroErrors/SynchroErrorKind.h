/*
 * Declares the kinds, lists them in an array, and offers the classification, name and hash built
 * on them. One macro list is expanded with a different helper macro each time: here for the
 * enumerators and the array, and in description() for the names. An ErrorInfo passes through
 * synchroErrorKind(), and SynchroError keeps the result beside the error's metadata. A new kind
 * therefore needs an entry in the list and a matcher row at the same place in the table; a
 * static_assert beside the table stops the build when the two disagree.
 */
#pragma once

#include "LumoraCore/Models/DTOs/ErrorInfo.h"

#include <QHashFunctions>
#include <QString>

#include <array>

// The kinds of synchronisation error the screens tell apart. Declaration order is also the
// order in which errors are matched: the first kind whose matcher accepts an error is its kind.
// The list is the one source of the enumerators and their names.
#define LUMORA_SYNCHRO_ERROR_KINDS(X)                                                                                  \
    X(conflict)                                                                                                        \
    X(caseError)                                                                                                       \
    X(createCancel)                                                                                                    \
    X(deleteCancel)                                                                                                    \
    X(editCancel)                                                                                                      \
    X(moveCancel)                                                                                                      \
    X(fileLocked)                                                                                                      \
    X(fileRescued)                                                                                                     \
    X(fileTooBig)                                                                                                      \
    X(forbiddenCharEndWithSpace)                                                                                       \
    X(forbiddenChar)                                                                                                   \
    X(forbiddenCharOnlySpaces)                                                                                         \
    X(nameLength)                                                                                                      \
    X(pathLength)                                                                                                      \
    X(notEnoughDiskSpace)                                                                                              \
    X(quotaExceeded)                                                                                                   \
    X(reservedName)                                                                                                    \
    X(temporaryBlacklisted)                                                                                            \
    X(backErrorDriveAccess)                                                                                            \
    X(backErrorDriveAsleep)                                                                                            \
    X(backErrorDriveMaintenance)                                                                                       \
    X(backErrorDriveNotRenew)                                                                                          \
    X(invalidSyncDirAccess)                                                                                            \
    X(invalidSyncDirNesting)                                                                                           \
    X(invalidToken)                                                                                                    \
    X(networkOther)                                                                                                    \
    X(systemNotEnoughDiskSpace)                                                                                        \
    X(systemSyncDirAccess)                                                                                             \
    X(systemSyncDirDiskMissing)                                                                                        \
    X(systemUnableToStartVFS)                                                                                          \
    X(systemNimbraNotAllowed)                                                                                          \
    X(excludedByTemplate)                                                                                              \
    X(genericErrForbidden)                                                                                             \
    X(hardLink)                                                                                                        \
    X(invalidLinkTarget)                                                                                               \
    X(localAccess)                                                                                                     \
    X(dataSyncDirChanged)                                                                                              \
    X(temporaryDirAccess)                                                                                              \
    X(unknown)

namespace Lumora {

// The enumerators carry no explicit values, so each one equals its place in the list: conflict is
// 0, caseError is 1, and unknown, the last of 39, is 38. Hence synchroErrorKindAllCases[int(kind)]
// gives kind back. Inserting a name shifts the numbers of all that follow it, so a number kept
// outside the program would change its meaning. A value-initialised SynchroErrorKind is conflict,
// not unknown, so a default of unknown has to be written out, as SynchroError does.
enum class SynchroErrorKind {
// The helper puts a comma after each name, which C++ allows after the last enumerator too. It is
// undefined straight after use, so that it does not reach the files that include this header.
#define LUMORA_SYNCHRO_ERROR_KIND_ENUMERATOR(name) name,
    LUMORA_SYNCHRO_ERROR_KINDS(LUMORA_SYNCHRO_ERROR_KIND_ENUMERATOR)
#undef LUMORA_SYNCHRO_ERROR_KIND_ENUMERATOR
};

// Every kind, in declaration order.
inline constexpr std::array synchroErrorKindAllCases = {
#define LUMORA_SYNCHRO_ERROR_KIND_CASE(name) SynchroErrorKind::name,
    LUMORA_SYNCHRO_ERROR_KINDS(LUMORA_SYNCHRO_ERROR_KIND_CASE)
#undef LUMORA_SYNCHRO_ERROR_KIND_CASE
};

// The kind of an engine error: the first kind, in declaration order, whose matcher accepts it;
// unknown when none does.
SynchroErrorKind synchroErrorKind(const ErrorInfo &errorInfo);

// The case name, for diagnostics.
QString description(SynchroErrorKind kind);

// Lets kinds be keys of QHash and QSet, which find this overload through the namespace of the
// key's type. Equal kinds give equal hashes for the same seed, since the result rests on the
// enumerator's number and the seed alone.
inline size_t qHash(SynchroErrorKind kind, size_t seed = 0) noexcept
{
    // The leading :: is needed: inside Lumora the enclosing qHash hides Qt's global overloads, and
    // an int argument brings no namespace to search. The cast passes the enumerator's number, so
    // caseError is hashed as 1.
    return ::qHash(int(kind), seed);
}

} // namespace Lumora
