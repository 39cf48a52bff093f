#pragma once

#include <QString>

#include <array>

namespace Lumora {

class ImageAsset;
class LumoraLocalizable;
struct UIParametersInfo;

// The data-sharing services the user can allow or refuse, each with its own settings page.
enum class DataManagementItem { matomo, sentry };

// The order the data-sharing index lists them in.
const std::array<DataManagementItem, 2> &allDataManagementItems();

// The item's stable text value ("matomo", "sentry").
QString rawValue(DataManagementItem item);
// The service's own name, the same in every language.
QString title(DataManagementItem item);
ImageAsset logo(DataManagementItem item);
QString description(DataManagementItem item, const LumoraLocalizable &texts);
// The engine setting that allows the service.
bool UIParametersInfo::*setting(DataManagementItem item);
// The usage event of a change of that setting.
QString matomoName(DataManagementItem item);

} // namespace Lumora
