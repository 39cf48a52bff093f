#pragma once

#include "Platform/Notifications/UserNotificationRequest.h"
#include "QuorvantixDI/TypeName.h"

#include <QCoro/QCoroTask>

namespace Platform {

// Posts notifications to the user's desktop. add() finishes once the desktop has taken the
// notification, or throws UserNotificationError.
class UserNotificationCenter {
public:
    virtual ~UserNotificationCenter() = default;

    virtual QCoro::Task<> add(UserNotificationRequest request) = 0;
};

} // namespace Platform

QX_DI_TYPE_NAME(Platform::UserNotificationCenter, "UserNotificationCenter");
