/*
 * Titled host for the errors page, which also needs the current selection.
 */
#pragma once

#include "LumoraCoreUI/Widgets/Navigation/TitledViewController.h"

namespace QuorvantixDI {
class SimpleResolvable;
}

namespace Lumora {

struct MainPaneServices;

class CurrentSynchroProviding;

// The errors to fix of the selected synchronisation.
class ErrorsViewController final : public TitledViewController {
    Q_OBJECT

public:
    ErrorsViewController(QuorvantixDI::SimpleResolvable &container, CurrentSynchroProviding &currentSynchro,
                         QWidget *parent = nullptr);

private:
    // Separate from the public constructor so that one MainPaneServices serves both the title and
    // the router.
    ErrorsViewController(const MainPaneServices &services, QWidget *contentView, QWidget *parent);
};

} // namespace Lumora
