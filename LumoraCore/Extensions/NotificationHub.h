#pragma once

#include "LumoraCore/Extensions/NotificationName.h"

#include "QuorvantixDI/TypeName.h"

#include <QObject>

namespace Lumora {

// The application's notification centre: one signal per notification name, always emitted
// on the thread the hub lives on (the GUI thread). Notifications carry no object and no data.
class NotificationHub : public QObject {
    Q_OBJECT

public:
    explicit NotificationHub(QObject *parent = nullptr);

    // From any thread. On the hub's own thread observers run before post() returns; from
    // another thread, on the hub thread's next turn. A name without a signal reaches nobody.
    void post(const NotificationName &name);

Q_SIGNALS:
    void bringAllWindowsToFront();
    void bringSettingsToFront();

private:
    void emitNotification(const NotificationName &name);
};

} // namespace Lumora

QX_DI_TYPE_NAME(Lumora::NotificationHub, "NotificationHub");
