#pragma once

#include "LumoraCore/Models/Engine/EngineEnumeration.h"

// The engine enumerations the front end carries by number only. Code that acts on a value
// writes the number (LMC::SyncStatus{5}); descriptions print "<Type>(rawValue: <n>)".

namespace LMC {

// Why an operation on a node was cancelled; 0 when not.
enum class CancelType : qint32 {};
// A naming inconsistency of a node; 0 when none.
enum class InconsistencyType : qint32 {};
// 1 up (local to drive), 2 down (drive to local).
enum class SyncDirection : qint32 {};
// What the engine does to an item.
enum class SyncFileInstruction : qint32 {};
// The state of an operation on an item (5 idle, 6 in progress, 0 unknown yet).
enum class SyncFileStatus : qint32 {};
// The status of a synchronisation (5 paused, 7 stopped, ...).
enum class SyncStatus : qint32 {};
// The engine's current step of a synchronisation pass.
enum class SyncStep : qint32 {};
// The on-demand mode of a synchronisation (2: on-demand files).
enum class VirtualFileMode : qint32 {};
// The interface language setting.
enum class Language : qint32 {};
// The engine's log level setting.
enum class LogLevel : qint32 {};
// For how long notifications are switched off.
enum class NotificationsDisabled : qint32 {};
// The kind of network proxy.
enum class ProxyType : qint32 {};
// The update channel (0 to 5: prod, next, beta, internal, legacy, test).
enum class DistributionChannel : qint32 {};
// The updater's state.
enum class UpdateState : qint32 {};
// The state of a log upload to support.
enum class LogUploadState : qint32 {};
// The kind of mass-deletion notice.
enum class TooManyDeletesNotificationType : qint32 {};
// The answer to a mass-deletion notice.
enum class TooManyDeletesUserChoice : qint32 {};
// The local or the remote side of a synchronisation.
enum class ReplicaSide : qint32 {};
// The kind of synchronisation a path is checked for.
enum class SyncConfiguration : qint32 {};
// How a batch of conflicts is resolved.
enum class ConflictResolutionStrategy : qint32 {};
// Which application-state value the engine keeps for the front end.
enum class AppStateKey : qint32 {};

} // namespace LMC

namespace Lumora {

// The kind of an engine message; no body of the front end carries it.
enum class MsgType : qint32 {};

inline size_t qHash(MsgType value, size_t seed = 0) noexcept
{
    return ::qHash(static_cast<qint32>(value), seed);
}

} // namespace Lumora

LUMORA_ENGINE_ENUMERATION(LMC::CancelType, "CancelType");
LUMORA_ENGINE_ENUMERATION(LMC::InconsistencyType, "InconsistencyType");
LUMORA_ENGINE_ENUMERATION(LMC::SyncDirection, "SyncDirection");
LUMORA_ENGINE_ENUMERATION(LMC::SyncFileInstruction, "SyncFileInstruction");
LUMORA_ENGINE_ENUMERATION(LMC::SyncFileStatus, "SyncFileStatus");
LUMORA_ENGINE_ENUMERATION(LMC::SyncStatus, "SyncStatus");
LUMORA_ENGINE_ENUMERATION(LMC::SyncStep, "SyncStep");
LUMORA_ENGINE_ENUMERATION(LMC::VirtualFileMode, "VirtualFileMode");
LUMORA_ENGINE_ENUMERATION(LMC::Language, "Language");
LUMORA_ENGINE_ENUMERATION(LMC::LogLevel, "LogLevel");
LUMORA_ENGINE_ENUMERATION(LMC::NotificationsDisabled, "NotificationsDisabled");
LUMORA_ENGINE_ENUMERATION(LMC::ProxyType, "ProxyType");
LUMORA_ENGINE_ENUMERATION(LMC::DistributionChannel, "DistributionChannel");
LUMORA_ENGINE_ENUMERATION(LMC::UpdateState, "UpdateState");
LUMORA_ENGINE_ENUMERATION(LMC::LogUploadState, "LogUploadState");
LUMORA_ENGINE_ENUMERATION(LMC::TooManyDeletesNotificationType, "TooManyDeletesNotificationType");
LUMORA_ENGINE_ENUMERATION(LMC::TooManyDeletesUserChoice, "TooManyDeletesUserChoice");
LUMORA_ENGINE_ENUMERATION(LMC::ReplicaSide, "ReplicaSide");
LUMORA_ENGINE_ENUMERATION(LMC::SyncConfiguration, "SyncConfiguration");
LUMORA_ENGINE_ENUMERATION(LMC::ConflictResolutionStrategy, "ConflictResolutionStrategy");
LUMORA_ENGINE_ENUMERATION(LMC::AppStateKey, "AppStateKey");
LUMORA_ENGINE_ENUMERATION(Lumora::MsgType, "MsgType");
