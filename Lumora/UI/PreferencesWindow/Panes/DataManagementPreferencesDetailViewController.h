/*
 * Declares the host of one data-sharing service's page, which is chosen by a DataManagementItem
 * fixed at construction.
 */
#pragma once

#include "Lumora/Routers/DataManagementItem.h"
#include "LumoraCoreUI/Widgets/Navigation/TitledViewController.h"

namespace QuorvantixDI {
class SimpleResolvable;
}

namespace Lumora {

class PreferencesRepository;
struct PreferencesPaneServices;

// One data-sharing service, allowed or refused through the settings mirror.
class DataManagementPreferencesDetailViewController final : public TitledViewController {
    Q_OBJECT

public:
    // The repository is a reference supplied by the caller and not resolved here, so the page
    // works on the same object as the code that opens it.
    DataManagementPreferencesDetailViewController(QuorvantixDI::SimpleResolvable &container,
                                                  DataManagementItem dataManagementItem,
                                                  PreferencesRepository &repository, QWidget *parent = nullptr);

private:
    DataManagementPreferencesDetailViewController(const PreferencesPaneServices &services, QWidget *content,
                                                  QWidget *parent);
};

} // namespace Lumora
