/*
 * Maps each data-sharing service to its texts, its logo, the setting that allows it and the name
 * of its usage event. The functions hold no state beyond one constant list and depend only on
 * their arguments.
 */
#include "Lumora/Routers/DataManagementItem.h"

#include "LumoraCoreUI/DisplayValues/Parameters/UIParametersInfo.h"
#include "LumoraResources/Assets/LumoraResources.h"
#include "LumoraResources/Symbols/LumoraLocalizable.h"

namespace Lumora {

const std::array<DataManagementItem, 2> &allDataManagementItems()
{
    // Built at the first call and kept until the program ends, so callers may hold the returned
    // reference.
    static const std::array<DataManagementItem, 2> items{DataManagementItem::matomo, DataManagementItem::sentry};
    return items;
}

QString rawValue(DataManagementItem item)
{
    switch (item) {
    case DataManagementItem::matomo:
        return QStringLiteral("matomo");
    case DataManagementItem::sentry:
        return QStringLiteral("sentry");
    }
    // Both cases return above, so only a value outside the enum could get here, and that would be
    // undefined behaviour.
    Q_UNREACHABLE();
}

QString title(DataManagementItem item)
{
    switch (item) {
    case DataManagementItem::matomo:
        return QStringLiteral("Matomo");
    case DataManagementItem::sentry:
        return QStringLiteral("Sentry");
    }
    Q_UNREACHABLE();
}

ImageAsset logo(DataManagementItem item)
{
    // Anything but matomo takes the sentry branch, here and in the functions below, so a new
    // enumerator needs each of them extended by hand.
    return item == DataManagementItem::matomo ? LumoraResources::matomoLogo() : LumoraResources::sentryLogo();
}

QString description(DataManagementItem item, const LumoraLocalizable &texts)
{
    return item == DataManagementItem::matomo ? texts.matomoDescription() : texts.sentryDescription();
}

// Returns a pointer to the member, not its value: the caller applies it to a UIParametersInfo, as
// in info.*setting(item), to read or change the flag.
bool UIParametersInfo::*setting(DataManagementItem item)
{
    return item == DataManagementItem::matomo ? &UIParametersInfo::isMatomoEnabled : &UIParametersInfo::isSentryEnabled;
}

QString matomoName(DataManagementItem item)
{
    return item == DataManagementItem::matomo ? QStringLiteral("changeMatomoSettings")
                                              : QStringLiteral("changeSentrySettings");
}

} // namespace Lumora
