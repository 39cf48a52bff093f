/*
 * Builds the page for one kind of exclusion rule and its host. The item goes two ways, into the
 * view to choose the rules and into the private constructor to choose the title.
 */
#include "Lumora/UI/PreferencesWindow/Panes/SynchroRulesPreferencesDetailViewController.h"

#include "Lumora/UI/PreferencesWindow/Advanced/SynchroRules/SynchroRulesPreferencesDetailView.h"
#include "Lumora/UI/PreferencesWindow/Panes/PreferencesPaneServices.h"
#include "QuorvantixDI/SimpleResolver.h"

namespace Lumora {

SynchroRulesPreferencesDetailViewController::SynchroRulesPreferencesDetailViewController(
    QuorvantixDI::SimpleResolvable &container, SynchroRulesItem synchroRulesItem,
    ExclusionRepository &exclusionRepository, QWidget *parent)
    : SynchroRulesPreferencesDetailViewController(
          PreferencesPaneServices(container), synchroRulesItem,
          new SynchroRulesPreferencesDetailView(container, synchroRulesItem, exclusionRepository, nullptr), parent)
{
}

// Unlike the hosts with a fixed title, this one needs the item as well, because title() works out
// the text from the item and the localised texts.
SynchroRulesPreferencesDetailViewController::SynchroRulesPreferencesDetailViewController(
    const PreferencesPaneServices &services, SynchroRulesItem synchroRulesItem, QWidget *content, QWidget *parent)
    : TitledViewController(title(synchroRulesItem, services.texts), services.router, content, parent)
{
    setObjectName(QStringLiteral("SynchroRulesPreferencesDetailViewController"));
}

} // namespace Lumora
