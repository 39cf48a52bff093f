/*
 * Declares the host of the synchronisation rules index, which takes no rule item because the index
 * stands above the separate kinds of rule.
 */
#pragma once

#include "LumoraCoreUI/Widgets/Navigation/TitledViewController.h"

namespace QuorvantixDI {
class SimpleResolvable;
}

namespace Lumora {

struct PreferencesPaneServices;

// The synchronisation rules index.
class SynchroRulesPreferencesViewController final : public TitledViewController {
    Q_OBJECT

public:
    explicit SynchroRulesPreferencesViewController(QuorvantixDI::SimpleResolvable &container,
                                                   QWidget *parent = nullptr);

private:
    SynchroRulesPreferencesViewController(const PreferencesPaneServices &services, QWidget *content, QWidget *parent);
};

} // namespace Lumora
