#pragma once

#include <QString>

#include <stdexcept>

namespace Platform {

// Why a notification could not be posted: no session bus, no notification server, or the
// server's refusal. Its text says which.
class UserNotificationError : public std::runtime_error {
public:
    explicit UserNotificationError(const QString &reason) : std::runtime_error(reason.toStdString()) {}
};

} // namespace Platform
