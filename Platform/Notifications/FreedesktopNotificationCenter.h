#pragma once

#include "Platform/Notifications/UserNotificationCenter.h"

#include <QDBusConnection>
#include <QHash>

#include <optional>

namespace Platform {

// Notifications through the desktop's notification server (org.freedesktop.Notifications on
// the session bus). A request's identifier maps to the id the server gave its notification, so
// posting the same identifier again replaces it. The body is escaped when the server reads
// markup in it, so engine text shows as written. Without a session bus every post fails.
// Lives on the GUI thread.
class FreedesktopNotificationCenter final : public UserNotificationCenter {
public:
    static constexpr char kService[] = "org.freedesktop.Notifications";
    static constexpr char kPath[] = "/org/freedesktop/Notifications";
    static constexpr char kInterface[] = "org.freedesktop.Notifications";

    explicit FreedesktopNotificationCenter(QString applicationName,
                                           QDBusConnection bus = QDBusConnection::sessionBus());

    QCoro::Task<> add(UserNotificationRequest request) override;

private:
    QCoro::Task<bool> readsBodyMarkup();

    QString m_applicationName;
    QDBusConnection m_bus;
    std::optional<bool> m_bodyMarkup;
    QHash<QString, uint> m_notificationIds;
};

} // namespace Platform
