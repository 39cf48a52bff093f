#pragma once

#include "Lumora/Routers/DataManagementItem.h"
#include "Lumora/Routers/SynchroRulesItem.h"
#include "Lumora/UI/PreferencesWindow/Advanced/AdvancedPreferencesItem.h"

#include <QUrl>

namespace QuorvantixDI {
class SimpleResolvable;
}

namespace Lumora {

// What the rows and the link of the Advanced index pages do. The router, the analytics and the
// opener are resolved when a row is activated, as the pages are rebuilt on every path change.
struct AdvancedPreferencesNavigation {
    // Goes to the item's page; opening the sync rules is recorded.
    static void navigate(QuorvantixDI::SimpleResolvable &container, AdvancedPreferencesItem item);
    static void navigate(QuorvantixDI::SimpleResolvable &container, DataManagementItem item);
    static void navigate(QuorvantixDI::SimpleResolvable &container, SynchroRulesItem item);

    // The public source-code page, a configuration setting.
    static QUrl sourceCodeURL(QuorvantixDI::SimpleResolvable &container);
    // Records the tap, then opens the page; the opener's answer is not looked at.
    static void openSourceCode(QuorvantixDI::SimpleResolvable &container);

private:
    static void trackClick(QuorvantixDI::SimpleResolvable &container, const QString &name);
};

} // namespace Lumora
