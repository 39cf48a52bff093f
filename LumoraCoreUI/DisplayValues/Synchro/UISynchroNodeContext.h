/*
 * Bundles an activity with the records around it as display values, so a list row can be drawn
 * from one object. When built from the core's context, each part is converted by its own display
 * type and then moved into place.
 */
#pragma once

#include "LumoraCore/ServerBridge/Cache/Protocols/SynchroNodeContext.h"
#include "LumoraCoreUI/DisplayValues/Synchro/UISynchro.h"
#include "LumoraCoreUI/DisplayValues/Synchro/UISynchroNode.h"
#include "LumoraCoreUI/DisplayValues/UIAccount.h"
#include "LumoraCoreUI/DisplayValues/UIDrive.h"
#include "LumoraCoreUI/DisplayValues/UIUser.h"

namespace Lumora {

// One row of the activity list: an activity with the synchronisation, drive, account and user
// it belongs to. Identified by the activity.
struct UISynchroNodeContext {
    UIUser user;
    UIAccount account;
    UIDrive drive;
    UISynchro synchro;
    UISynchroNode node;

    UISynchroNodeContext() = default;
    UISynchroNodeContext(UIUser aUser, UIAccount aAccount, UIDrive aDrive, UISynchro aSynchro, UISynchroNode aNode)
        : user(std::move(aUser)), account(std::move(aAccount)), drive(std::move(aDrive)), synchro(std::move(aSynchro)),
          node(std::move(aNode))
    {
    }
    // Only the node needs the container, to convert its enumerations; the row does not keep it.
    explicit UISynchroNodeContext(const SynchroNodeContext &synchroNodeContext,
                                  QuorvantixDI::SimpleResolvable &container)
        : UISynchroNodeContext(UIUser(synchroNodeContext.user), UIAccount(synchroNodeContext.account),
                               UIDrive(synchroNodeContext.drive), UISynchro(synchroNodeContext.synchro),
                               UISynchroNode(synchroNodeContext.node, container))
    {
    }

    // Two rows with one activity id stand for the same row even when their contents differ.
    qint32 id() const { return node.id; }

    // Compares all five parts, so a changed drive name makes the row unequal though its id stays.
    bool operator==(const UISynchroNodeContext &) const = default;
};

} // namespace Lumora
