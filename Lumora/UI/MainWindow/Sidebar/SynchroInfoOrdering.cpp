/*
 * Turns stored synchronisation contexts into the sidebar's list, keyed by database id. The
 * indexing decides which contexts are usable; a walk over the source then fixes the order and
 * pairs each kept context with its state. Sorting, when asked for, happens on a plain vector
 * before the entries are set into the keyed result.
 */
#include "Lumora/UI/MainWindow/Sidebar/SynchroInfoOrdering.h"

#include "QuorvantixDI/SimpleResolver.h"

#include <QCollator>

#include <algorithm>
#include <vector>

namespace Lumora {

// A target that is present but empty counts as main too.
bool SynchroInfoOrdering::isMainSynchro(const UISynchro &synchro)
{
    return !synchro.targetNodeId || synchro.targetNodeId->isEmpty();
}

namespace {

// A strict ordering, as the sort requires: two main synchronisations of one drive name, or two
// others, give false both ways and so count as equal.
bool listsBefore(const QCollator &collator, const UISynchroContext &lhs, const UISynchroContext &rhs)
{
    // Case is ignored, so "Photos" and "photos" give 0 here and the main one decides.
    const int byName = collator.compare(lhs.drive.name, rhs.drive.name);
    if (byName != 0)
        return byName < 0;
    return SynchroInfoOrdering::isMainSynchro(lhs.synchro) && !SynchroInfoOrdering::isMainSynchro(rhs.synchro);
}

// Made once: a collator costs far more to make than a sort of a few drives, and the sidebar
// sorts on every change of the tree.
const QCollator &driveNameCollator()
{
    static thread_local const QCollator collator = [] {
        QCollator made;
        made.setCaseSensitivity(Qt::CaseInsensitive);
        return made;
    }();
    return collator;
}

} // namespace

UISynchroInfos SynchroInfoOrdering::indexed(const SynchroContexts &synchroContexts, Order order,
                                            const LumoraLocalizable &texts, QuorvantixDI::SimpleResolvable &container)
{
    // The contexts dropped as repeats are reported once, by the indexing.
    const UISynchroContexts contexts = UISynchroContext::indexedSynchro(synchroContexts, texts, container);
    std::vector<UISynchroInfo> infos;
    infos.reserve(contexts.size());
    for (const SynchroContext &source : synchroContexts) {
        const UISynchroContext *context = contexts.find(source.synchro->dbId);
        // A repeated id finds the same context again, so only its first place counts: ids 7, 3, 7
        // give 7, 3.
        if (!context || std::any_of(infos.begin(), infos.end(), [&](const UISynchroInfo &info) {
                return info.context.synchro.dbId == context->synchro.dbId;
            }))
            continue;
        infos.push_back(
            {*context, UISynchroState::fromSynchro(*source.synchro, qint32(source.synchro->dbId), container)});
    }
    if (order == Order::byDriveName) {
        const QCollator &collator = driveNameCollator();
        // Stability keeps equal entries in the order of the walk above.
        std::stable_sort(infos.begin(), infos.end(), [&collator](const UISynchroInfo &lhs, const UISynchroInfo &rhs) {
            return listsBefore(collator, lhs.context, rhs.context);
        });
    }
    UISynchroInfos indexedInfos;
    for (UISynchroInfo &info : infos)
        indexedInfos.set(info.context.synchro.dbId, std::move(info));
    return indexedInfos;
}

} // namespace Lumora
