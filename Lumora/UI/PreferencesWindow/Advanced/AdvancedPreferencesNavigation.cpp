/*
 * Turns a click on an Advanced page into a router push or an opened web page, keeping no state
 * between calls. The navigate() overloads are chosen by the item's type and all append to the same
 * preferences router. Resolved services are used without a null check, so the container must
 * already provide them.
 */
#include "Lumora/UI/PreferencesWindow/Advanced/AdvancedPreferencesNavigation.h"

#include "Lumora/Routers/PreferencesViewTab.h"
#include "Lumora/Routers/ViewRouter.h"
#include "LumoraCoreUI/Utils/MatomoUtils.h"
#include "Platform/Settings/Settings.h"
#include "Platform/Settings/SettingsKeys.h"
#include "Platform/Workspace/URLOpening.h"
#include "QuorvantixDI/SimpleResolver.h"

namespace Lumora {

void AdvancedPreferencesNavigation::trackClick(QuorvantixDI::SimpleResolvable &container, const QString &name)
{
    container.resolve<MatomoUtils>()->track(MatomoUtils::EventCategory::advancedSettingsPage(),
                                            MatomoUtils::UserAction::click, name);
}

void AdvancedPreferencesNavigation::navigate(QuorvantixDI::SimpleResolvable &container, AdvancedPreferencesItem item)
{
    // The one item with an event, sent before the push; network, for example, is pushed without
    // one.
    if (item == AdvancedPreferencesItem::synchroRules)
        trackClick(container, QStringLiteral("openExclusionRules"));
    container.resolve<ViewRouter<PreferencesViewTab>>()->append(item.preferencesViewDetail());
}

void AdvancedPreferencesNavigation::navigate(QuorvantixDI::SimpleResolvable &container, DataManagementItem item)
{
    container.resolve<ViewRouter<PreferencesViewTab>>()->append(PreferencesViewDetail::dataManagementDetail(item));
}

// Here a free function picks the detail for the item, whereas the data management overload hands
// the item itself to the detail's factory.
void AdvancedPreferencesNavigation::navigate(QuorvantixDI::SimpleResolvable &container, SynchroRulesItem item)
{
    container.resolve<ViewRouter<PreferencesViewTab>>()->append(preferencesViewDetail(item));
}

QUrl AdvancedPreferencesNavigation::sourceCodeURL(QuorvantixDI::SimpleResolvable &container)
{
    // Read from the settings at each call, so a changed value applies to the next click.
    return QUrl(container.resolve<Platform::Settings>()->value(Platform::SettingsKeys::sourceCodeURL));
}

void AdvancedPreferencesNavigation::openSourceCode(QuorvantixDI::SimpleResolvable &container)
{
    trackClick(container, QStringLiteral("openSourceCodeWeb"));
    container.resolve<Platform::URLOpening>()->open(sourceCodeURL(container));
}

} // namespace Lumora
