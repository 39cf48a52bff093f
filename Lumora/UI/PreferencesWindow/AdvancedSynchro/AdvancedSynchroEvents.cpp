/*
 * Sends one named click to the analytics instance resolved at that moment; when the container has
 * none, the event is dropped and the caller goes on.
 */
#include "Lumora/UI/PreferencesWindow/AdvancedSynchro/AdvancedSynchroEvents.h"

#include "LumoraCoreUI/Utils/MatomoUtils.h"
#include "QuorvantixDI/SimpleResolver.h"

namespace Lumora {

void AdvancedSynchroEvents::track(QuorvantixDI::SimpleResolvable &container, const char *name)
{
    if (const auto matomo = container.resolve<MatomoUtils>())
        matomo->track(MatomoUtils::EventCategory::driveAdvancedSyncsPage(), MatomoUtils::UserAction::click,
                      QString::fromLatin1(name));
}

} // namespace Lumora
