/*
 * Titled host for the storage page, which also needs the current selection.
 */
#pragma once

#include "LumoraCoreUI/Widgets/Navigation/TitledViewController.h"

namespace QuorvantixDI {
class SimpleResolvable;
}

namespace Lumora {

struct MainPaneServices;

class CurrentSynchroProviding;

// The storage used by the selected synchronisation's drive.
class StorageViewController final : public TitledViewController {
    Q_OBJECT

public:
    StorageViewController(QuorvantixDI::SimpleResolvable &container, CurrentSynchroProviding &currentSynchro,
                          QWidget *parent = nullptr);

private:
    // The services are only forward-declared above, which is enough for a reference; the source
    // file includes their definition.
    StorageViewController(const MainPaneServices &services, QWidget *contentView, QWidget *parent);
};

} // namespace Lumora
