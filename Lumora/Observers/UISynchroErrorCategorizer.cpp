#include "Lumora/Observers/UISynchroErrorCategorizer.h"

namespace Lumora {

// The tests run in this order and the first that holds decides: a folder-level problem wins over
// everything, a node-level error nobody can resolve is a file to check unless it is about space.
UISynchroErrorCategory UISynchroErrorCategorizer::categorize(const ErrorInfo &error, SynchroErrorKind kind) const
{
    const bool resolvableByUser = isConflictResolvableByUser(error);
    if (isInSynchronizationDirectoriesList(kind))
        return UISynchroErrorCategory::synchronizationDirectories;
    if (error.level == LMC::ErrorLevel::Node && !resolvableByUser && !isInStorageList(kind))
        return UISynchroErrorCategory::filesToCheck;
    if (resolvableByUser)
        return UISynchroErrorCategory::conflicts;
    if (isInStorageList(kind))
        return UISynchroErrorCategory::storage;
    return UISynchroErrorCategory::systemAndPermissions;
}

bool UISynchroErrorCategorizer::isConflictResolvableByUser(const ErrorInfo &error)
{
    return error.level == LMC::ErrorLevel::Node &&
           (error.conflictType == LMC::ConflictType::CreateCreate || error.conflictType == LMC::ConflictType::EditEdit);
}

bool UISynchroErrorCategorizer::isInSynchronizationDirectoriesList(SynchroErrorKind kind)
{
    switch (kind) {
    case SynchroErrorKind::invalidSyncDirAccess:
    case SynchroErrorKind::invalidSyncDirNesting:
    case SynchroErrorKind::systemSyncDirAccess:
    case SynchroErrorKind::systemSyncDirDiskMissing:
    case SynchroErrorKind::systemUnableToStartVFS:
    case SynchroErrorKind::dataSyncDirChanged:
        return true;
    default:
        return false;
    }
}

bool UISynchroErrorCategorizer::isInStorageList(SynchroErrorKind kind)
{
    return kind == SynchroErrorKind::quotaExceeded || kind == SynchroErrorKind::systemNotEnoughDiskSpace;
}

} // namespace Lumora
