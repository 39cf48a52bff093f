/*
 * Sends usage events to the analytics instance as clicks in the drive set-up dialog category. The
 * container overload resolves the instance and passes it to the pointer overload, which does the
 * sending.
 */
#include "Lumora/UI/SynchroConfiguration/SynchroConfigurationEvents.h"

#include "LumoraCoreUI/Utils/MatomoUtils.h"
#include "QuorvantixDI/SimpleResolver.h"

namespace Lumora {

void SynchroConfigurationEvents::track(QuorvantixDI::SimpleResolvable &container, const char *name,
                                       std::optional<bool> value)
{
    track(container.resolve<MatomoUtils>().get(), name, value);
}

void SynchroConfigurationEvents::track(MatomoUtils *matomo, const char *name, std::optional<bool> value)
{
    if (!matomo)
        return;
    const auto &category = MatomoUtils::EventCategory::driveSetupDialog();
    const QString eventName = QString::fromLatin1(name);
    // An empty optional sends the event without a value, whereas false is still sent as a value.
    if (value)
        matomo->track(category, MatomoUtils::UserAction::click, eventName, *value);
    else
        matomo->track(category, MatomoUtils::UserAction::click, eventName);
}

} // namespace Lumora
