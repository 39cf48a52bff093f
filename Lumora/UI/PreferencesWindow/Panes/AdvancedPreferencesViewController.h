/*
 * Declares the host of the Advanced index: callers need only the container, and the private
 * constructor receives the services and the content made from it.
 */
#pragma once

#include "LumoraCoreUI/Widgets/Navigation/TitledViewController.h"

namespace QuorvantixDI {
class SimpleResolvable;
}

namespace Lumora {

struct PreferencesPaneServices;

// The Advanced index.
class AdvancedPreferencesViewController final : public TitledViewController {
    Q_OBJECT

public:
    explicit AdvancedPreferencesViewController(QuorvantixDI::SimpleResolvable &container, QWidget *parent = nullptr);

private:
    AdvancedPreferencesViewController(const PreferencesPaneServices &services, QWidget *content, QWidget *parent);
};

} // namespace Lumora
