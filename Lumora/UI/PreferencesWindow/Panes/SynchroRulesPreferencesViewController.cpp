/*
 * Builds the synchronisation rules index and its titled host, both from the container alone; the
 * rules themselves belong to the detail pages, which take an exclusion repository.
 */
#include "Lumora/UI/PreferencesWindow/Panes/SynchroRulesPreferencesViewController.h"

#include "Lumora/UI/PreferencesWindow/Advanced/SynchroRules/SynchroRulesPreferencesView.h"
#include "Lumora/UI/PreferencesWindow/Panes/PreferencesPaneServices.h"
#include "QuorvantixDI/SimpleResolver.h"

namespace Lumora {

SynchroRulesPreferencesViewController::SynchroRulesPreferencesViewController(QuorvantixDI::SimpleResolvable &container,
                                                                             QWidget *parent)
    : SynchroRulesPreferencesViewController(PreferencesPaneServices(container),
                                            new SynchroRulesPreferencesView(container, nullptr), parent)
{
}

// The services are read only while the base class is being built, since they are gone once the
// public constructor's delegation ends.
SynchroRulesPreferencesViewController::SynchroRulesPreferencesViewController(const PreferencesPaneServices &services,
                                                                             QWidget *content, QWidget *parent)
    : TitledViewController(services.texts.syncRules(), services.router, content, parent)
{
    setObjectName(QStringLiteral("SynchroRulesPreferencesViewController"));
}

} // namespace Lumora
