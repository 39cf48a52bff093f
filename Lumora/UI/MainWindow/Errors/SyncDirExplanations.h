#pragma once

#include "Lumora/UI/MainWindow/Errors/ErrorExplainingSheetView.h"

namespace Lumora {

// The causes the synchronisation folder sheets list, built from the texts they are given.
struct SyncDirExplanations {
    // The address of the "new sync" link: any scheme but https leads to synchronisation creation.
    static QUrl syncCreationURL();

    // A new device, a moved folder, a recreated one.
    static QList<ErrorExplainingSheetView::Explanation> dataSyncDirChanged(const LumoraLocalizable &texts);
    // A moved folder, changed access rights (linked to the FAQ when its address is a valid https
    // one, else plain), a deleted folder (linked to synchronisation creation).
    static QList<ErrorExplainingSheetView::Explanation> syncDirAccess(const LumoraLocalizable &texts);
};

} // namespace Lumora
