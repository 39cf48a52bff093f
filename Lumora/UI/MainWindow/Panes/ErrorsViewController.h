#pragma once

#include "LumoraCoreUI/Widgets/Navigation/TitledViewController.h"
#include "QuorvantixDI/SimpleResolver.h"

namespace Lumora {

struct MainPaneServices;

class MainViewModel;

// The errors to fix of the selected synchronisation.
class ErrorsViewController final : public TitledViewController {
    Q_OBJECT

public:
    ErrorsViewController(QuorvantixDI::SimpleResolvable &container, MainViewModel &mainViewModel,
                         QWidget *parent = nullptr);

private:
    ErrorsViewController(const MainPaneServices &services, QWidget *parent);
};

} // namespace Lumora
