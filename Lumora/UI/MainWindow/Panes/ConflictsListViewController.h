/*
 * Titled host for the conflicts list, made from the container alone.
 */
#pragma once

#include "LumoraCoreUI/Widgets/Navigation/TitledViewController.h"

namespace QuorvantixDI {
class SimpleResolvable;
}

namespace Lumora {

struct MainPaneServices;

// The version conflicts of the selected synchronisation.
class ConflictsListViewController final : public TitledViewController {
    Q_OBJECT

public:
    explicit ConflictsListViewController(QuorvantixDI::SimpleResolvable &container, QWidget *parent = nullptr);

private:
    // Reached only through the public constructor, which builds the content first; the base class
    // receives the title and the router from `services`.
    ConflictsListViewController(const MainPaneServices &services, QWidget *contentView, QWidget *parent);
};

} // namespace Lumora
