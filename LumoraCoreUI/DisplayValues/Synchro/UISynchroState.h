#pragma once

#include "LumoraCore/Models/DTOs/Synchro.h"
#include "LumoraCoreUI/DisplayValues/Synchro/UISynchroStatus.h"

#include <optional>

namespace QuorvantixDI {
class SimpleResolvable;
}

namespace Lumora {

// What the screens show of one synchronisation's state: its status (idle while the engine's
// status has no display form), whether that status is known, and how many errors it holds.
struct UISynchroState {
    std::optional<qint32> syncDbId;
    bool isStatusKnown = false;
    qint64 errorCount = 0;
    UISynchroStatus status = UISynchroStatus::idle;

    UISynchroState() = default;
    UISynchroState(qint64 anErrorCount, UISynchroStatus aStatus, std::optional<qint32> aSyncDbId, bool anIsStatusKnown)
        : syncDbId(aSyncDbId), isStatusKnown(anIsStatusKnown), errorCount(anErrorCount), status(aStatus)
    {
    }

    // A present synchronisation gives its own id (the given one is ignored) and all its error
    // records; an absent one keeps the given id.
    static UISynchroState fromSynchro(const std::optional<Synchro> &synchro, std::optional<qint32> syncDbId,
                                      QuorvantixDI::SimpleResolvable &container);

    // The state of a synchronisation whose record has not been read yet.
    static UISynchroState reset(std::optional<qint32> syncDbId) { return {0, UISynchroStatus::idle, syncDbId, false}; }

    friend bool operator==(const UISynchroState &, const UISynchroState &) = default;
};

} // namespace Lumora
