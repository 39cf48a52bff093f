#pragma once

#include "Lumora/UI/MainWindow/Sidebar/SynchroSelector/UISynchroInfo.h"
#include "LumoraCore/Models/DTOs/SynchroContext.h"

#include <QList>

namespace QuorvantixDI {
class SimpleResolvable;
}

namespace Lumora {

class LumoraLocalizable;

// The sidebar's list of synchronisations from the cache's: by drive name, case-insensitively in
// the user's language, a drive's main synchronisation before its others, otherwise in the
// cache's order.
struct SynchroInfoOrdering {
    enum class Order : quint8 { asStored, byDriveName };

    static UISynchroInfos indexed(const SynchroContexts &synchroContexts, Order order, const LumoraLocalizable &texts,
                                  QuorvantixDI::SimpleResolvable &container);
    static bool isMainSynchro(const UISynchro &synchro);
};

} // namespace Lumora
