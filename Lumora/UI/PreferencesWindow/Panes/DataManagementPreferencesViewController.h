/*
 * Declares the host of the data-sharing index, which needs only the container because the index
 * takes no item and no repository.
 */
#pragma once

#include "LumoraCoreUI/Widgets/Navigation/TitledViewController.h"

namespace QuorvantixDI {
class SimpleResolvable;
}

namespace Lumora {

struct PreferencesPaneServices;

// The data-sharing index.
class DataManagementPreferencesViewController final : public TitledViewController {
    Q_OBJECT

public:
    explicit DataManagementPreferencesViewController(QuorvantixDI::SimpleResolvable &container,
                                                     QWidget *parent = nullptr);

private:
    DataManagementPreferencesViewController(const PreferencesPaneServices &services, QWidget *content, QWidget *parent);
};

} // namespace Lumora
