/*
 * Declares the host for one drive's advanced synchronisations. The drive is taken by value, so the
 * constructor has its own object to move from.
 */
#pragma once

#include "LumoraCoreUI/DisplayValues/UIDrive.h"
#include "LumoraCoreUI/Widgets/Navigation/TitledViewController.h"

namespace QuorvantixDI {
class SimpleResolvable;
}

namespace Lumora {

struct PreferencesPaneServices;

// The advanced synchronisations of one drive.
class AdvancedSynchroPreferencesViewController final : public TitledViewController {
    Q_OBJECT

public:
    AdvancedSynchroPreferencesViewController(QuorvantixDI::SimpleResolvable &container, UIDrive drive,
                                             QWidget *parent = nullptr);

private:
    // The page comes as a plain QWidget, so this header need not declare the view's type.
    AdvancedSynchroPreferencesViewController(const PreferencesPaneServices &services, QWidget *page, QWidget *parent);
};

} // namespace Lumora
