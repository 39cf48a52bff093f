#pragma once

#include <QString>

#include <array>

namespace Lumora {

class LumoraLocalizable;
class PreferencesViewDetail;

// The two kinds of exclusion rules, each listed on its own page.
enum class SynchroRulesItem { files, apps };

// The order the rules index lists them in.
const std::array<SynchroRulesItem, 2> &allSynchroRulesItems();

// The item's stable text value ("files", "apps"), also its id.
QString rawValue(SynchroRulesItem item);
// The kind's page title.
QString title(SynchroRulesItem item, const LumoraLocalizable &texts);
// What the index row says the kind is for.
QString navigationDescription(SynchroRulesItem item, const LumoraLocalizable &texts);
// What the default rules' section says of them.
QString description(SynchroRulesItem item, const LumoraLocalizable &texts);
// What the user's rules' section says of them.
QString headerDescription(SynchroRulesItem item, const LumoraLocalizable &texts);
PreferencesViewDetail preferencesViewDetail(SynchroRulesItem item);

} // namespace Lumora
