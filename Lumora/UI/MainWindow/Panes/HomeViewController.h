#pragma once

#include "LumoraCoreUI/Widgets/Navigation/TitledViewController.h"

namespace QuorvantixDI {
class SimpleResolvable;
}

namespace Lumora {

struct MainPaneServices;

class MainViewModel;

// The home page of the selected synchronisation.
class HomeViewController final : public TitledViewController {
    Q_OBJECT

public:
    HomeViewController(QuorvantixDI::SimpleResolvable &container, MainViewModel &mainViewModel,
                       QWidget *parent = nullptr);

private:
    HomeViewController(const MainPaneServices &services, QWidget *contentView, QWidget *parent);
};

} // namespace Lumora
