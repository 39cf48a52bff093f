#include "Lumora/UI/PreferencesWindow/Panes/SynchroRulesPreferencesDetailViewController.h"

#include "Lumora/UI/MainWindow/Panes/PanePlaceholderView.h"
#include "Lumora/UI/PreferencesWindow/Panes/PreferencesPaneServices.h"
#include "QuorvantixDI/SimpleResolver.h"

namespace Lumora {

namespace {

QString title(const PreferencesPaneServices &services, SynchroRulesItem item)
{
    return item == SynchroRulesItem::files ? services.texts.filesToExclude() : services.texts.appToExclude();
}

} // namespace

SynchroRulesPreferencesDetailViewController::SynchroRulesPreferencesDetailViewController(
    QuorvantixDI::SimpleResolvable &container, SynchroRulesItem synchroRulesItem,
    ExclusionRepository &exclusionRepository, QWidget *parent)
    : SynchroRulesPreferencesDetailViewController(PreferencesPaneServices(container), synchroRulesItem, parent)
{
    // Handed to the page once it is built here.
    Q_UNUSED(exclusionRepository);
}

SynchroRulesPreferencesDetailViewController::SynchroRulesPreferencesDetailViewController(
    const PreferencesPaneServices &services, SynchroRulesItem synchroRulesItem, QWidget *parent)
    : TitledViewController(title(services, synchroRulesItem), services.router,
                           new PanePlaceholderView(QStringLiteral("SynchroRulesPreferencesDetailView"),
                                                   title(services, synchroRulesItem)),
                           parent)
{
    setObjectName(QStringLiteral("SynchroRulesPreferencesDetailViewController"));
}

} // namespace Lumora
