#pragma once

#include "Lumora/Routers/SynchroRulesItem.h"
#include "Lumora/UI/PreferencesWindow/Advanced/SynchroRules/SynchroRulesPreferencesDetailView.h"
#include "Lumora/UI/PreferencesWindow/Data/ExclusionRepository.h"
#include "support/PageWindow.h"
#include "support/PreferencesPageWorld.h"

#include <QMap>
#include <QPointer>

#include <memory>
#include <optional>

namespace Lumora {
class SynchroRulesPreferencesSheet;
}

namespace LumoraTest {

// A rules page's world: the engine holds the user's patterns and applications given (the
// applications' identifiers are "id." and their names), one default pattern "*.tmp" and one
// default application "Builder", and offers the applications given, or refuses to list them.
// The repository has loaded the lists; the page is made on demand, in a shown window of its own
// as the preferences window holds it.
struct SynchroRulesPageWorld {
    SynchroRulesPageWorld(Lumora::SynchroRulesItem item, const QStringList &userTemplates, const QStringList &userApps,
                          std::optional<QMap<QString, QString>> offered);

    Lumora::SynchroRulesPreferencesDetailView &createPage();
    // Presses the page's add-rule button; the sheet it opened, if any.
    Lumora::SynchroRulesPreferencesSheet *openSheet();
    QList<ScriptedQueryFetcher::SentRequest> sent(Lumora::RequestNum num) const;

    Lumora::SynchroRulesItem item;
    PreferencesPageWorld world;
    std::shared_ptr<ScriptedQueryFetcher> engine = world.services.engine;
    Lumora::ExclusionRepository repository{world.services.container()};
    TestSupport::PageWindow pageWindow;
    QPointer<Lumora::SynchroRulesPreferencesDetailView> page;
};

} // namespace LumoraTest
