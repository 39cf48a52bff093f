/*
 * Builds the main window's entries from the core's contexts and indexes them by synchronisation
 * id. Each entry joins the display copies of a synchronisation, its drive, account and user with
 * the blocking error, which is worked out once, while the entry is built.
 */
#include "LumoraCoreUI/DisplayValues/Synchro/UISynchroContext.h"

#include "QuorvantixDI/SimpleResolver.h"

#include "LumoraCore/Logging/Logger.h"

#include <QStringList>

namespace Lumora {

namespace {
const QString kDuplicateIdsLog =
    QStringLiteral("[LM] Synchro contexts with repeated ids dropped keptFirst=true syncDbIds=");
} // namespace

UISynchroContext::UISynchroContext(UISynchro aSynchro, UIDrive aDrive, UIAccount aAccount, UIUser aUser,
                                   std::optional<UIBlockingError> aBlockingError)
    : synchro(std::move(aSynchro)), drive(std::move(aDrive)), account(std::move(aAccount)), user(std::move(aUser)),
      blockingError(std::move(aBlockingError))
{
}

// The texts serve the blocking error alone, which is derived from the drive, the synchronisation
// and its latest error.
UISynchroContext::UISynchroContext(const SynchroContext &synchroContext, const LumoraLocalizable &texts)
    : UISynchroContext(UISynchro(synchroContext.synchro), UIDrive(synchroContext.drive),
                       UIAccount(synchroContext.account), UIUser(synchroContext.user),
                       UIBlockingError::fromDrive(synchroContext.drive, synchroContext.synchro,
                                                  synchroContext.synchro->latestError, texts))
{
}

UISynchroContexts UISynchroContext::indexedSynchro(const SynchroContexts &synchroContexts,
                                                   const LumoraLocalizable &texts,
                                                   QuorvantixDI::SimpleResolvable &container)
{
    UISynchroContexts contexts;
    // The count includes repeats, so it is at least the number of entries that will be stored.
    contexts.reserve(std::size_t(synchroContexts.size()));
    QStringList repeatedIds;
    for (const SynchroContext &synchroContext : synchroContexts) {
        const qint64 id = synchroContext.synchro->dbId;
        // Tested before the entry is built, so a repeat neither replaces the first one nor costs a
        // conversion. The ids 7, 9, 7, 7 give entries for 7 and 9 and list 7 once as repeated.
        if (contexts.contains(id)) {
            // The core lists each synchronisation once; a repeat is a fault upstream, not a reason to stop.
            if (!repeatedIds.contains(QString::number(id)))
                repeatedIds << QString::number(id);
            continue;
        }
        contexts.set(id, UISynchroContext(synchroContext, texts));
    }
    // Waiting until the loop has ended puts all repeated ids in a single warning, and without
    // repeats no logger is created.
    if (!repeatedIds.isEmpty())
        Logger(Logger::viewCategory(), container).warning(kDuplicateIdsLog + repeatedIds.join(u','));
    return contexts;
}

} // namespace Lumora
