#include "LumoraCoreUI/Utils/NetworkObserver.h"

#include "LumoraCoreUI/Utils/Network/QNetworkInformationPathSource.h"

#include <QCoreApplication>
#include <QPointer>

namespace Lumora {

NetworkObserver::NetworkObserver(QObject *parent)
    : NetworkObserver(std::make_unique<QNetworkInformationPathSource>(), parent)
{
}

NetworkObserver::NetworkObserver(std::unique_ptr<NetworkPathSource> source, QObject *parent)
    : QObject(parent), m_monitor(std::move(source))
{
    // The monitor may report from any thread and must not keep the observer alive: the flag is
    // set on the GUI thread's next turn, and only if the observer still exists then.
    QPointer<NetworkObserver> self(this);
    m_monitor->start([self](NetworkPathStatus status) {
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self, status] {
                if (self)
                    self->update(status);
            },
            Qt::QueuedConnection);
    });
}

NetworkObserver::~NetworkObserver()
{
    m_monitor->cancel();
}

bool NetworkObserver::isUsablePath(NetworkPathStatus status)
{
    return status == NetworkPathStatus::satisfied;
}

void NetworkObserver::update(NetworkPathStatus status)
{
    m_isConnected = isUsablePath(status);
}

} // namespace Lumora
