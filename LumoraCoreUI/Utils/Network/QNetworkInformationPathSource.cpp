/*
 * Translates Qt's reachability into path statuses and passes them to the handler given to start.
 * The current status is reported before start returns, later ones whenever Qt signals a change.
 */
#include "LumoraCoreUI/Utils/Network/QNetworkInformationPathSource.h"

namespace Lumora {

QNetworkInformationPathSource::~QNetworkInformationPathSource()
{
    cancel();
}

std::optional<NetworkPathStatus>
QNetworkInformationPathSource::pathStatus(QNetworkInformation::Reachability reachability)
{
    switch (reachability) {
    case QNetworkInformation::Reachability::Online:
    case QNetworkInformation::Reachability::Site:
    case QNetworkInformation::Reachability::Local:
        return NetworkPathStatus::satisfied;
    case QNetworkInformation::Reachability::Disconnected:
        return NetworkPathStatus::unsatisfied;
    case QNetworkInformation::Reachability::Unknown:
        break;
    }
    return std::nullopt;
}

void QNetworkInformationPathSource::start(Handler handler)
{
    // Ends an earlier subscription, so a second start replaces the handler instead of adding one.
    cancel();
    // The backend is process-wide and owned by Qt; loading it again is harmless.
    if (!QNetworkInformation::instance() && !QNetworkInformation::loadDefaultBackend())
        return;
    QNetworkInformation *information = QNetworkInformation::instance();
    if (!information || !information->supports(QNetworkInformation::Feature::Reachability))
        return;
    // Holds its own copy of the handler and no pointer to this object.
    auto report = [handler](QNetworkInformation::Reachability reachability) {
        if (const auto status = pathStatus(reachability))
            handler(*status);
    };
    // Connected before the current value is read, so no change is lost between the two.
    m_connection = QObject::connect(information, &QNetworkInformation::reachabilityChanged, report);
    report(information->reachability());
}

void QNetworkInformationPathSource::cancel()
{
    // Disconnecting an empty connection does nothing, so cancel may come before start or be
    // repeated.
    QObject::disconnect(m_connection);
    m_connection = {};
}

} // namespace Lumora
