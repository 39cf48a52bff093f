/*
 * Titled host for the home page, which needs the current selection and the welcome flag besides
 * the container.
 */
#pragma once

#include "LumoraCoreUI/Widgets/Navigation/TitledViewController.h"

namespace QuorvantixDI {
class SimpleResolvable;
}

namespace Lumora {

struct MainPaneServices;

class CurrentSynchroProviding;
class WelcomeFlagProviding;

// The home page of the selected synchronisation.
class HomeViewController final : public TitledViewController {
    Q_OBJECT

public:
    HomeViewController(QuorvantixDI::SimpleResolvable &container, CurrentSynchroProviding &currentSynchro,
                       WelcomeFlagProviding &welcome, QWidget *parent = nullptr);

private:
    // `contentView` is the scroll area around the home page, so code that looks for the HomeView
    // has to search below it.
    HomeViewController(const MainPaneServices &services, QWidget *contentView, QWidget *parent);
};

} // namespace Lumora
