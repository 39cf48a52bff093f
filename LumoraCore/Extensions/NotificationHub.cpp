/*
 * Turns a posted name into its signal, directly on the hub's own thread and through that thread's
 * event queue from others.
 */
#include "LumoraCore/Extensions/NotificationHub.h"

#include <QThread>

namespace Lumora {

NotificationHub::NotificationHub(QObject *parent) : QObject(parent)
{
}

void NotificationHub::post(const NotificationName &name)
{
    if (QThread::currentThread() == thread()) {
        emitNotification(name);
        return;
    }
    // The name is copied because the caller's reference may be gone when the call runs. With the
    // hub as context, Qt drops the call if the hub is destroyed first.
    QMetaObject::invokeMethod(
        this, [this, name] { emitNotification(name); }, Qt::QueuedConnection);
}

void NotificationHub::emitNotification(const NotificationName &name)
{
    if (name == NotificationName::bringAllWindowsToFront())
        Q_EMIT bringAllWindowsToFront();
    else if (name == NotificationName::bringSettingsToFront())
        Q_EMIT bringSettingsToFront();
}

} // namespace Lumora
