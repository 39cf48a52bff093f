#pragma once

#include "Lumora/Observers/UISynchroErrorCategory.h"
#include "LumoraCore/SynchroErrors/SynchroError.h"

#include <QList>

#include <map>

namespace Lumora {

// The errors of one synchronisation by category, each list in the cache's order. A category
// without errors is no key.
using SynchroErrorsByCategory = std::map<UISynchroErrorCategory, QList<SynchroError>>;

} // namespace Lumora
