/*
 * Turns one list of names and numbers into both an enumeration and its table of log names. The
 * list is a macro that takes another macro X and applies it to each row, so the two expansions
 * cannot drift apart: a row that is added, renamed or renumbered changes both. description() in
 * the included header compares a value's number with the rows from the top and returns the name of
 * the first match, such as "FileExists" for 15. When no row matches, it falls back to the type
 * name with the number. Nothing here rejects a number outside the list.
 */
#pragma once

#include "LumoraCore/Models/Engine/EngineEnumeration.h"

// The detail of an engine result, with the names log lines print.
// Numbers 7, 16, 54, 55, 56, 57, 58 have no name.
#define LMC_EXIT_CAUSE_NAMES(X)                                                                                        \
    X(Unknown, 0)                                                                                                      \
    X(WorkerExited, 1)                                                                                                 \
    X(DbAccessError, 2)                                                                                                \
    X(DbEntryNotFound, 3)                                                                                              \
    X(InvalidSnapshot, 4)                                                                                              \
    X(SyncDirDoesntExist, 5)                                                                                           \
    X(SyncDirAccessError, 6)                                                                                           \
    X(SyncDirNestingError, 8)                                                                                          \
    X(SyncDirChanged, 9)                                                                                               \
    X(HttpErr, 10)                                                                                                     \
    X(HttpErrForbidden, 11)                                                                                            \
    X(RedirectionError, 12)                                                                                            \
    X(ApiErr, 13)                                                                                                      \
    X(InvalidSize, 14)                                                                                                 \
    X(FileExists, 15)                                                                                                  \
    X(FileAccessError, 17)                                                                                             \
    X(FileLocked, 18)                                                                                                  \
    X(NotEnoughDiskSpace, 19)                                                                                          \
    X(DriveAccessError, 20)                                                                                            \
    X(LoginError, 21)                                                                                                  \
    X(DriveMaintenance, 22)                                                                                            \
    X(DriveNotRenew, 23)                                                                                               \
    X(MigrationError, 24)                                                                                              \
    X(MigrationProxyNotImplemented, 25)                                                                                \
    X(InconsistentPinState, 26)                                                                                        \
    X(FileSizeMismatch, 27)                                                                                            \
    X(UploadNotTerminated, 28)                                                                                         \
    X(UnableToStartVfs, 29)                                                                                            \
    X(NotEnoughMemory, 30)                                                                                             \
    X(FileTooBig, 31)                                                                                                  \
    X(MoveToTrashFailed, 32)                                                                                           \
    X(InvalidName, 33)                                                                                                 \
    X(NimbraNotAllowed, 34)                                                                                            \
    X(NimbraExtNotRunning, 35)                                                                                         \
    X(NotPlaceHolder, 36)                                                                                              \
    X(NetworkTimeout, 37)                                                                                              \
    X(SocketsDefuncted, 38)                                                                                            \
    X(NotFound, 39)                                                                                                    \
    X(QuotaExceeded, 40)                                                                                               \
    X(FullListParsingError, 41)                                                                                        \
    X(OperationCanceled, 42)                                                                                           \
    X(ShareLinkAlreadyExists, 43)                                                                                      \
    X(InvalidArgument, 44)                                                                                             \
    X(InvalidDestination, 45)                                                                                          \
    X(DriveAsleep, 46)                                                                                                 \
    X(DriveWakingUp, 47)                                                                                               \
    X(Http5xx, 48)                                                                                                     \
    X(NotEnoughINotifyWatches, 49)                                                                                     \
    X(FileOrDirectoryCorrupted, 50)                                                                                    \
    X(TmpDirAccessError, 51)                                                                                           \
    X(UpdateTreeIntegrityCheckFailed, 52)                                                                              \
    X(MissingReplyData, 53)                                                                                            \
    X(EnumEnd, 59)

namespace LMC {

// Becomes `Unknown = 0, WorkerExited = 1, ...`. Each number is written out because the list has
// gaps: with implicit counting, SyncDirNestingError would slide from 8 to 7 and the later causes
// would shift as well, so a number would be logged under the wrong name. The fixed qint32 type
// lets a variable hold any 32-bit number, including 7 or 60, so a switch over this type needs a
// path for values without an enumerator. The EngineEnumeration concept also demands exactly this
// underlying type; with another one, description() and the LMC qHash() would not accept the
// enumeration.
enum class ExitCause : qint32 { LMC_EXIT_CAUSE_NAMES(LUMORA_ENUMERATOR) };

} // namespace LMC

// Stands outside namespace LMC because the macro specialises a template of namespace Lumora, which
// the language does not allow from inside LMC. The list's name is passed without arguments, so it
// expands only within the macro, where each row becomes an entry such as {17, "FileAccessError"}.
// Looking up 17 returns that name, while 16 passes all 53 rows and prints as "ExitCause(rawValue:
// 16)". Two rows with the same number would compile, but the later name would never be printed.
// The specialisation must come before the first use of description() or qHash() with this type.
LUMORA_NAMED_ENGINE_ENUMERATION(LMC::ExitCause, "ExitCause", LMC_EXIT_CAUSE_NAMES);
