/*
 * Keeps the signal numbers in one macro list and derives from it the enumeration, its hash and its
 * name lookup. SignalNum.cpp expands the same list into switch cases, so a new row brings both the
 * enumerator and its name. Signals and requests are numbered separately: 13 is SYNC_ADDED here but
 * SYNC_START among the requests, so a bare number means nothing without its kind.
 */
#pragma once

#include "LumoraCore/ServerBridge/XPC/Extensions/EngineEnumerationCoding.h"

// The engine's signal numbers: which signal an envelope carries, with the names log lines print.
// Numbers 10, 25 have no name.
#define LMC_SIGNAL_NUM_NAMES(X)                                                                                        \
    X(Unknown, 0)                                                                                                      \
    X(USER_ADDED, 1)                                                                                                   \
    X(USER_UPDATED, 2)                                                                                                 \
    X(USER_STATUSCHANGED, 3)                                                                                           \
    X(USER_REMOVED, 4)                                                                                                 \
    X(ACCOUNT_ADDED, 5)                                                                                                \
    X(ACCOUNT_UPDATED, 6)                                                                                              \
    X(ACCOUNT_REMOVED, 7)                                                                                              \
    X(DRIVE_ADDED, 8)                                                                                                  \
    X(DRIVE_UPDATED, 9)                                                                                                \
    X(DRIVE_REMOVED, 11)                                                                                               \
    X(DRIVE_DELETE_FAILED, 12)                                                                                         \
    X(SYNC_ADDED, 13)                                                                                                  \
    X(SYNC_UPDATED, 14)                                                                                                \
    X(SYNC_REMOVED, 15)                                                                                                \
    X(SYNC_PROGRESSINFO, 16)                                                                                           \
    X(SYNC_COMPLETEDITEM, 17)                                                                                          \
    X(SYNC_VFS_CONVERSION_COMPLETED, 18)                                                                               \
    X(SYNC_DELETE_FAILED, 19)                                                                                          \
    X(SYNC_NOTIFY_MANY_DELETES, 20)                                                                                    \
    X(NODE_FOLDER_SIZE_COMPLETED, 21)                                                                                  \
    X(NODE_FIX_CONFLICTED_FILES_COMPLETED, 22)                                                                         \
    X(UPDATER_SHOW_DIALOG, 23)                                                                                         \
    X(UPDATER_STATE_CHANGED, 24)                                                                                       \
    X(UTILITY_SHOW_NOTIFICATION, 26)                                                                                   \
    X(UTILITY_ERROR_ADDED_LEGACY, 27)                                                                                  \
    X(UTILITY_ERROR_ADDED, 28)                                                                                         \
    X(UTILITY_ERROR_REMOVED, 29)                                                                                       \
    X(UTILITY_ERRORS_CLEARED, 30)                                                                                      \
    X(UTILITY_SHOW_SETTINGS, 31)                                                                                       \
    X(UTILITY_SHOW_SYNTHESIS, 32)                                                                                      \
    X(UTILITY_LOG_UPLOAD_STATUS_UPDATED, 33)                                                                           \
    X(UTILITY_QUIT, 34)                                                                                                \
    X(EnumEnd, 35)

namespace Lumora {

// Values are not contiguous: DRIVE_UPDATED is 9 and DRIVE_REMOVED is 11. A loop from 0 to EnumEnd
// therefore meets values without an enumerator, and a decoded 10 or 25 is a valid SignalNum whose
// name() is null. Close no gap by renumbering, since these integers are what travels in JSON.
enum class SignalNum : qint32 { LMC_SIGNAL_NUM_NAMES(LUMORA_ENUMERATOR) };

// Makes SignalNum usable as a QHash or QSet key; argument-dependent lookup finds it only in the
// enumeration's own namespace.
inline size_t qHash(SignalNum value, size_t seed = 0) noexcept
{
    // Qualified so that Qt's integer overload is called; a plain qHash would see only this
    // namespace's overloads, and none of them takes a qint32.
    return ::qHash(static_cast<qint32>(value), seed);
}

} // namespace Lumora

// Declares the traits whose name() SignalNum.cpp defines, so it must be seen before any use of
// them. The list goes in unexpanded, by name.
LUMORA_NAMED_ENGINE_ENUMERATION(Lumora::SignalNum, "SignalNum", LMC_SIGNAL_NUM_NAMES);
