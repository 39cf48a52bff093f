#pragma once

#include <QString>

namespace Lumora {

// The two kinds of exclusion rules, each listed on its own page.
enum class SynchroRulesItem { files, apps };

// The item's stable text value ("files", "apps").
QString rawValue(SynchroRulesItem item);

} // namespace Lumora
