#pragma once

#include <QString>

namespace Platform {

// One notification to show at once. A later request with the same identifier replaces the
// earlier notification instead of adding another.
struct UserNotificationRequest {
    QString identifier;
    QString title; // plain text
    QString body;  // plain text; never read as markup

    bool operator==(const UserNotificationRequest &) const = default;
};

} // namespace Platform
