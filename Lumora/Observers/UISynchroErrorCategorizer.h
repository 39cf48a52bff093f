#pragma once

#include "Lumora/Observers/UISynchroErrorCategory.h"
#include "LumoraCore/Models/DTOs/ErrorInfo.h"
#include "LumoraCore/SynchroErrors/SynchroErrorKind.h"

namespace Lumora {

// Puts each synchronisation error into exactly one category, from its level, its conflict type
// and its already computed kind. Pure.
class UISynchroErrorCategorizer {
public:
    UISynchroErrorCategory categorize(const ErrorInfo &error, SynchroErrorKind kind) const;

    // Only a node-level create/create or edit/edit conflict asks the user to choose a version.
    static bool isConflictResolvableByUser(const ErrorInfo &error);

private:
    static bool isInSynchronizationDirectoriesList(SynchroErrorKind kind);
    static bool isInStorageList(SynchroErrorKind kind);
};

} // namespace Lumora
