/*
 * Declares the debug-log pane; callers supply the container and the repository, and the rest is
 * put together inside.
 */
#pragma once

#include "LumoraCoreUI/Widgets/Navigation/TitledViewController.h"

namespace QuorvantixDI {
class SimpleResolvable;
}

namespace Lumora {

class PreferencesRepository;
struct PreferencesPaneServices;

// The debug-log page: the settings mirror, observed.
class AdvancedPreferencesDebugViewController final : public TitledViewController {
    Q_OBJECT

public:
    AdvancedPreferencesDebugViewController(QuorvantixDI::SimpleResolvable &container, PreferencesRepository &repository,
                                           QWidget *parent = nullptr);

private:
    // Reached only through the public constructor, so that one services object can supply both
    // title and router.
    AdvancedPreferencesDebugViewController(const PreferencesPaneServices &services, QWidget *content, QWidget *parent);
};

} // namespace Lumora
