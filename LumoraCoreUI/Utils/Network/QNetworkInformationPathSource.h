#pragma once

#include "LumoraCoreUI/Utils/Network/NetworkPathSource.h"

#include <QMetaObject>
#include <QNetworkInformation>

#include <optional>

namespace Lumora {

// Network paths from Qt's network information backend, on the thread that starts it (the GUI
// thread). Where no backend can be loaded nothing is reported, so observers stay connected.
class QNetworkInformationPathSource final : public NetworkPathSource {
public:
    QNetworkInformationPathSource() = default;
    ~QNetworkInformationPathSource() override;

    void start(Handler handler) override;
    void cancel() override;

    // Local and site reachability are usable paths (as a network without internet is for the
    // system's own monitor); an unknown reachability tells nothing and is not reported.
    static std::optional<NetworkPathStatus> pathStatus(QNetworkInformation::Reachability reachability);

private:
    QMetaObject::Connection m_connection;
};

} // namespace Lumora
