/*
 * Builds each link from a base address read from the hosts at the call, replacing its path and,
 * for the offers, adding a fragment that selects a page section.
 */
#include "Lumora/UI/MainWindow/Onboarding/OnboardingLinks.h"

#include "LumoraCore/Constants/ServiceHosts.h"

namespace Lumora::OnboardingLinks {

QUrl shopDriveSelection(const ServiceHosts &hosts)
{
    QUrl url = hosts.shop();
    url.setPath(QStringLiteral("/order/select/drive"));
    return url;
}

QUrl myTessaroOffers(const ServiceHosts &hosts)
{
    QUrl url = hosts.website();
    url.setPath(QStringLiteral("/gtl/mytessaro"));
    url.setFragment(QStringLiteral("prices"));
    return url;
}

} // namespace Lumora::OnboardingLinks
