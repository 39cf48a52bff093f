#pragma once

#include <QUrl>

namespace Lumora {

class ServiceHosts;

// The web pages the drive selection step opens for a user without a drive, on the hosts the
// settings hold at the moment of the click.
namespace OnboardingLinks {
// The shop's drive-order page.
QUrl shopDriveSelection(const ServiceHosts &hosts);
// The price section of the free edition's page on the public web site.
QUrl myTessaroOffers(const ServiceHosts &hosts);
} // namespace OnboardingLinks

} // namespace Lumora
