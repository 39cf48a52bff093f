#pragma once

#include "LumoraCore/Models/DTOs/Synchro.h"
#include "LumoraCoreUI/Models/UIs/Synchro/UISynchroStatus.h"
#include "QuorvantixDI/SimpleResolver.h"

#include <optional>

namespace Lumora {

// What the screens show of one synchronisation's state: its status (idle when the engine gave
// none they know) and how many errors the cache holds for it.
struct UISynchroState {
    qint64 errorCount = 0;
    UISynchroStatus status = UISynchroStatus::idle;
    std::optional<qint32> syncDbId;
    bool isStatusKnown = false;

    UISynchroState() = default;
    UISynchroState(qint64 aErrorCount, UISynchroStatus aStatus, std::optional<qint32> aSyncDbId, bool aIsStatusKnown)
        : errorCount(aErrorCount), status(aStatus), syncDbId(aSyncDbId), isStatusKnown(aIsStatusKnown)
    {
    }

    // A present synchronisation's own id wins over syncDbId; an absent one keeps syncDbId with no
    // known status. The container receives the report of an engine status outside the table.
    static UISynchroState fromSynchro(const std::optional<Synchro> &synchro, std::optional<qint32> syncDbId,
                                      QuorvantixDI::SimpleResolvable &container);

    // The state of a synchronisation whose record has not been read yet.
    static UISynchroState reset(std::optional<qint32> syncDbId) { return {0, UISynchroStatus::idle, syncDbId, false}; }

    friend bool operator==(const UISynchroState &, const UISynchroState &) = default;
};

} // namespace Lumora
