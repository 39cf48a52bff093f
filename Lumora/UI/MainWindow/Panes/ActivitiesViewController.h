/*
 * Titled host for the activities page, made from the container alone.
 */
#pragma once

#include "LumoraCoreUI/Widgets/Navigation/TitledViewController.h"

namespace QuorvantixDI {
class SimpleResolvable;
}

namespace Lumora {

struct MainPaneServices;

// The activity of the selected synchronisation.
class ActivitiesViewController final : public TitledViewController {
    Q_OBJECT

public:
    explicit ActivitiesViewController(QuorvantixDI::SimpleResolvable &container, QWidget *parent = nullptr);

private:
    // Private because it expects the content to be built already; this class keeps no reference to
    // the services afterwards.
    ActivitiesViewController(const MainPaneServices &services, QWidget *contentView, QWidget *parent);
};

} // namespace Lumora
