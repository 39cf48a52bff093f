/*
 * Declares the host of one kind of exclusion rule, with the kind fixed at construction and the
 * exclusion repository supplied by the caller.
 */
#pragma once

#include "Lumora/Routers/SynchroRulesItem.h"
#include "LumoraCoreUI/Widgets/Navigation/TitledViewController.h"

namespace QuorvantixDI {
class SimpleResolvable;
}

namespace Lumora {

class ExclusionRepository;
struct PreferencesPaneServices;

// One kind of exclusion rule (patterns or applications), observed in the exclusion repository.
class SynchroRulesPreferencesDetailViewController final : public TitledViewController {
    Q_OBJECT

public:
    SynchroRulesPreferencesDetailViewController(QuorvantixDI::SimpleResolvable &container,
                                                SynchroRulesItem synchroRulesItem,
                                                ExclusionRepository &exclusionRepository, QWidget *parent = nullptr);

private:
    // The item must be the one the content was built with; otherwise the title would name one kind
    // of rule and the page show another.
    SynchroRulesPreferencesDetailViewController(const PreferencesPaneServices &services,
                                                SynchroRulesItem synchroRulesItem, QWidget *content, QWidget *parent);
};

} // namespace Lumora
