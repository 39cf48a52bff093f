#pragma once

#include "LumoraCore/Models/DTOs/SynchroContext.h"
#include "LumoraCoreUI/DisplayValues/Synchro/UISynchro.h"
#include "LumoraCoreUI/DisplayValues/UIAccount.h"
#include "LumoraCoreUI/DisplayValues/UIBlockingError.h"
#include "LumoraCoreUI/DisplayValues/UIDrive.h"
#include "LumoraCoreUI/DisplayValues/UIUser.h"
#include "Platform/Collections/OrderedDictionary.h"

#include <QList>

#include <optional>

namespace QuorvantixDI {
class SimpleResolvable;
}

namespace Lumora {

class LumoraLocalizable;

struct UISynchroContext;

// The synchronisations of the main window, by synchronisation id, in the core's order.
using UISynchroContexts = Platform::OrderedDictionary<qint64, UISynchroContext>;

// One synchronisation with its drive, account and user, and what blocks it right now, if
// anything. Callers that need an identity use synchro.id().
struct UISynchroContext {
    UISynchro synchro;
    UIDrive drive;
    UIAccount account;
    UIUser user;
    std::optional<UIBlockingError> blockingError;

    // Field by field, for the preview samples.
    UISynchroContext(UISynchro synchro, UIDrive drive, UIAccount account, UIUser user,
                     std::optional<UIBlockingError> blockingError);
    // What blocks the synchronisation reads in texts.
    UISynchroContext(const SynchroContext &synchroContext, const LumoraLocalizable &texts);

    // Keeps the first context of an id the list holds twice, and logs the repeated ids once.
    static UISynchroContexts indexedSynchro(const SynchroContexts &synchroContexts, const LumoraLocalizable &texts,
                                            QuorvantixDI::SimpleResolvable &container);

    bool operator==(const UISynchroContext &) const = default;
};

} // namespace Lumora
