/*
 * Hosts the network proxy page in a titled controller. Callers hand over the container and the
 * repository, while a private constructor takes the services and the page content once both exist.
 */
#pragma once

#include "LumoraCoreUI/Widgets/Navigation/TitledViewController.h"

namespace QuorvantixDI {
class SimpleResolvable;
}

namespace Lumora {

class PreferencesRepository;
struct PreferencesPaneServices;

// The network proxy page, writing through the settings mirror.
class AdvancedPreferencesNetworkViewController final : public TitledViewController {
    Q_OBJECT

public:
    AdvancedPreferencesNetworkViewController(QuorvantixDI::SimpleResolvable &container,
                                             PreferencesRepository &repository, QWidget *parent = nullptr);

private:
    // The content arrives ready made, so neither the container nor the repository is needed here.
    AdvancedPreferencesNetworkViewController(const PreferencesPaneServices &services, QWidget *content,
                                             QWidget *parent);
};

} // namespace Lumora
