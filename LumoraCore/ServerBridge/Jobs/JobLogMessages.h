#pragma once

// The exact texts the jobs write themselves. Each is followed by its key=value pairs (see
// JobLogLine); only the synchronisation jobs and the drive list's cache step write lines.
namespace Lumora::JobLog {

inline constexpr char kSyncStartRequested[] = "[LM] Sync start requested";
inline constexpr char kSyncStopRequested[] = "[LM] Sync stop requested";
inline constexpr char kSyncStartAccepted[] = "[LM] Sync start accepted";
inline constexpr char kSyncStopAccepted[] = "[LM] Sync stop accepted";
inline constexpr char kSyncStartFailed[] = "[LM] Sync start failed";
inline constexpr char kSyncStopFailed[] = "[LM] Sync stop failed";
inline constexpr char kOptimisticStatusUpdateFailed[] = "[LM] Optimistic sync status update failed";
inline constexpr char kStatusRollbackFailed[] = "[LM] Sync status rollback failed";

inline constexpr char kSyncDeletionRequested[] = "[LM] Sync deletion requested";
inline constexpr char kSyncDeletionFailed[] = "[LM] Sync deletion failed";
inline constexpr char kSyncDeletionAccepted[] = "[LM] Sync deletion accepted";

inline constexpr char kSyncModeChangeRequested[] = "[LM] Sync mode change requested";
inline constexpr char kSyncModeChangeAccepted[] = "[LM] Sync mode change accepted";
inline constexpr char kSyncModeChangeFailed[] = "[LM] Sync mode change failed";

// The keys of the pairs.
inline constexpr char kSyncDbId[] = "syncDbId";
inline constexpr char kRequestId[] = "requestId";
inline constexpr char kSupportVfs[] = "supportVfs";
inline constexpr char kStatus[] = "status";
inline constexpr char kRevertingOptimisticStatus[] = "revertingOptimisticStatus";

} // namespace Lumora::JobLog
