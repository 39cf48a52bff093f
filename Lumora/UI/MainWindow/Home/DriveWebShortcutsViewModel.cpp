#include "Lumora/UI/MainWindow/Home/DriveWebShortcutsViewModel.h"

#include "LumoraCore/Constants/ServiceHosts.h"
#include "LumoraCoreUI/Utils/MatomoUtils.h"
#include "Platform/Workspace/URLOpening.h"
#include "QuorvantixDI/SimpleResolver.h"

namespace Lumora {

DriveWebShortcutsViewModel::DriveWebShortcutsViewModel(QuorvantixDI::SimpleResolvable &container)
    : m_container(container)
{
}

void DriveWebShortcutsViewModel::openFolder(const WebFolder &folder) const
{
    if (!m_drive)
        return;
    m_container.resolve<MatomoUtils>()->track(MatomoUtils::EventCategory::homePage(), MatomoUtils::UserAction::click,
                                              folder.matomo);
    // The drive's id on the web service, not its engine id; whether it opened is not reported.
    m_container.resolve<Platform::URLOpening>()->open(
        folder.url(*m_container.resolve<ServiceHosts>(), m_drive->driveId));
}

} // namespace Lumora
