/*
 * Keeps the request numbers in one macro list and derives from it the enumeration, its hash and
 * its name lookup. The list takes another macro as X and applies it to each row, so the
 * enumeration here and the switch in RequestNum.cpp cannot drift apart. Numbers are written out
 * and run without a gap from 0 to 78, with EnumEnd at 79 just past the last request. A new request
 * therefore needs a row of its own and a higher EnumEnd; the switch picks the row up without an
 * edit.
 */
#pragma once

#include "LumoraCore/ServerBridge/XPC/Extensions/EngineEnumerationCoding.h"

// The engine's request numbers: which request an envelope carries, with the names log lines print.
#define LMC_REQUEST_NUM_NAMES(X)                                                                                       \
    X(Unknown, 0)                                                                                                      \
    X(LOGIN_REQUESTTOKEN, 1)                                                                                           \
    X(USER_DBIDLIST, 2)                                                                                                \
    X(USER_INFOLIST, 3)                                                                                                \
    X(USER_DELETE, 4)                                                                                                  \
    X(USER_AVAILABLEDRIVES, 5)                                                                                         \
    X(ACCOUNT_INFOLIST, 6)                                                                                             \
    X(DRIVE_INFOLIST, 7)                                                                                               \
    X(DRIVE_UPDATE, 8)                                                                                                 \
    X(DRIVE_DELETE, 9)                                                                                                 \
    X(DRIVE_SEARCH, 10)                                                                                                \
    X(SYNC_INFOLIST, 11)                                                                                               \
    X(SYNC_OFFLINE_FILES_SIZE, 12)                                                                                     \
    X(SYNC_START, 13)                                                                                                  \
    X(SYNC_STOP, 14)                                                                                                   \
    X(SYNC_STATUS, 15)                                                                                                 \
    X(SYNC_ADD, 16)                                                                                                    \
    X(SYNC_ADD2, 17)                                                                                                   \
    X(SYNC_START_AFTER_LOGIN, 18)                                                                                      \
    X(SYNC_DELETE, 19)                                                                                                 \
    X(SYNC_GETPUBLICLINKURL, 20)                                                                                       \
    X(SYNC_GETPRIVATELINKURL, 21)                                                                                      \
    X(SYNC_TRIGGER_PROGRESS_UPDATE, 22)                                                                                \
    X(SYNC_SETSUPPORTSVIRTUALFILES, 23)                                                                                \
    X(SYNC_ACKNOWLEDGE_MANY_DELETES, 24)                                                                               \
    X(BLACKLISTED_NODE_LIST, 25)                                                                                       \
    X(BLACKLISTED_NODE_SETLIST, 26)                                                                                    \
    X(NODE_PATH, 27)                                                                                                   \
    X(NODE_INFO, 28)                                                                                                   \
    X(NODE_SUBFOLDERS, 29)                                                                                             \
    X(NODE_SUBFOLDERS2, 30)                                                                                            \
    X(NODE_FOLDER_SIZE, 31)                                                                                            \
    X(NODE_CREATEMISSINGFOLDERS, 32)                                                                                   \
    X(NODE_CREATEMISSINGFOLDERS_LEGACY, 33)                                                                            \
    X(NODE_CONFLICT_INFO, 34)                                                                                          \
    X(ERROR_INFOLIST, 35)                                                                                              \
    X(ERROR_INFOLIST_LEGACY, 36)                                                                                       \
    X(ERROR_GET_CONFLICTS_LEGACY, 37)                                                                                  \
    X(ERROR_DELETE_SERVER, 38)                                                                                         \
    X(ERROR_DELETE_SYNC, 39)                                                                                           \
    X(ERROR_DELETE_INVALIDTOKEN, 40)                                                                                   \
    X(ERROR_DELETE, 41)                                                                                                \
    X(ERROR_SYNC_REFRESH, 42)                                                                                          \
    X(ERROR_RESOLVE_CONFLICTS_LEGACY, 43)                                                                              \
    X(ERROR_RESOLVE_CONFLICTS, 44)                                                                                     \
    X(ERROR_RESOLVE_CONFLICTS_QUICK, 45)                                                                               \
    X(ERROR_RESOLVE_UNSUPPORTED_CHAR_LEGACY, 46)                                                                       \
    X(EXCLTEMPL_GETEXCLUDED, 47)                                                                                       \
    X(EXCLTEMPL_GETLIST, 48)                                                                                           \
    X(EXCLTEMPL_SETUSERLIST, 49)                                                                                       \
    X(EXCLAPP_GETLIST, 50)                                                                                             \
    X(EXCLAPP_SETLIST, 51)                                                                                             \
    X(EXCLAPP_GET_FETCHING_APP_LIST, 52)                                                                               \
    X(PARAMETERS_INFO, 53)                                                                                             \
    X(PARAMETERS_UPDATE, 54)                                                                                           \
    X(UTILITY_BESTVFSAVAILABLEMODE, 55)                                                                                \
    X(UTILITY_BESTVFSAVAILABLEMODE_LEGACY, 56)                                                                         \
    X(UTILITY_FINDGOODPATHFORNEWSYNC, 57)                                                                              \
    X(UTILITY_ISPATHVALIDFORNEWSYNC, 58)                                                                               \
    X(UTILITY_ACTIVATELOADINFO, 59)                                                                                    \
    X(UTILITY_CHECKCOMMSTATUS, 60)                                                                                     \
    X(UTILITY_HASSYSTEMLAUNCHONSTARTUP, 61)                                                                            \
    X(UTILITY_HASLAUNCHONSTARTUP, 62)                                                                                  \
    X(UTILITY_SETLAUNCHONSTARTUP, 63)                                                                                  \
    X(UTILITY_SET_APPSTATE, 64)                                                                                        \
    X(UTILITY_GET_APPSTATE, 65)                                                                                        \
    X(UTILITY_SEND_LOG_TO_SUPPORT, 66)                                                                                 \
    X(UTILITY_CANCEL_LOG_TO_SUPPORT, 67)                                                                               \
    X(UTILITY_GET_LOG_ESTIMATED_SIZE_LEGACY, 68)                                                                       \
    X(UTILITY_CRASH, 69)                                                                                               \
    X(UTILITY_QUIT, 70)                                                                                                \
    X(UTILITY_SEND_APP_START_TRACE, 71)                                                                                \
    X(UTILITY_INSTALL_MAC_NIMBRA_EXT, 72)                                                                              \
    X(UTILITY_CHECK_MACOS_PERMISSIONS, 73)                                                                             \
    X(UPDATER_CHANGE_CHANNEL, 74)                                                                                      \
    X(UPDATER_VERSION_INFO, 75)                                                                                        \
    X(UPDATER_STATE, 76)                                                                                               \
    X(UPDATER_START_INSTALLER, 77)                                                                                     \
    X(UPDATER_SKIP_VERSION, 78)                                                                                        \
    X(EnumEnd, 79)

namespace Lumora {

// The number in a row, not its place in the list, sets the value: moving a row changes nothing,
// while changing its number changes what both ends of the connection understand, because
// JsonCoding writes the raw integer. With qint32 as the fixed underlying type, casting a 32-bit
// integer to RequestNum is well defined even when no enumerator has that value. Decoding makes no
// range check of its own, so 500 arrives as a RequestNum equal to 500, for which name() returns
// null. Code that switches on a decoded number has to expect such values, and also Unknown and
// EnumEnd, which are ordinary enumerators here.
enum class RequestNum : qint32 { LMC_REQUEST_NUM_NAMES(LUMORA_ENUMERATOR) };

// Lets RequestNum be a key in QHash and QSet. It has to live in the same namespace as the
// enumeration, because Qt's containers find it by argument-dependent lookup. Equal values give
// equal hashes for the same seed; the seed is passed on so that each container can spread its keys
// in its own way.
inline size_t qHash(RequestNum value, size_t seed = 0) noexcept
{
    // The leading colons are needed. Inside this namespace a plain qHash would find only the
    // overload being defined, which hides the global ones, and a qint32 does not convert to a
    // scoped enumeration, so the call would not compile. The cast picks Qt's integer overload.
    return ::qHash(static_cast<qint32>(value), seed);
}

} // namespace Lumora

// Stands after the enumeration and outside the namespace, and names the type in full.
// RequestNum.cpp defines name() for the traits of this type, so those traits must be declared
// before that definition and before any code that uses them; include this header rather than
// forward declaring the enumeration. The list is handed over by its bare name: without parentheses
// the preprocessor does not expand it here, which leaves the receiving macro free to apply it to a
// row macro of its own.
LUMORA_NAMED_ENGINE_ENUMERATION(Lumora::RequestNum, "RequestNum", LMC_REQUEST_NUM_NAMES);
