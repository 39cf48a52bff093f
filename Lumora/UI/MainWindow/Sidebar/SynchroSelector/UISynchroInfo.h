#pragma once

#include "LumoraCoreUI/DisplayValues/Synchro/UISynchroContext.h"
#include "LumoraCoreUI/DisplayValues/Synchro/UISynchroState.h"
#include "Platform/Collections/OrderedDictionary.h"

namespace Lumora {

// One synchronisation as the sidebar and its selector see it: where it lives and how it runs.
struct UISynchroInfo {
    UISynchroContext context;
    UISynchroState state;

    friend bool operator==(const UISynchroInfo &, const UISynchroInfo &) = default;
};

// Every synchronisation by its id, in display order.
using UISynchroInfos = Platform::OrderedDictionary<qint64, UISynchroInfo>;

} // namespace Lumora
