#pragma once

#include <QString>

namespace Lumora {

// The data-sharing services the user can allow or refuse, each with its own settings page.
enum class DataManagementItem { matomo, sentry };

// The item's stable text value ("matomo", "sentry").
QString rawValue(DataManagementItem item);

} // namespace Lumora
