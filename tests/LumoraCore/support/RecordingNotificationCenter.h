#pragma once

#include "Platform/Notifications/UserNotificationCenter.h"
#include "Platform/Notifications/UserNotificationError.h"

#include <QList>

#include <optional>

namespace LumoraTest {

// Keeps every notification posted to it; refuses them with the scripted reason when set.
class RecordingNotificationCenter final : public Platform::UserNotificationCenter {
public:
    QCoro::Task<> add(Platform::UserNotificationRequest request) override
    {
        if (refusal)
            throw Platform::UserNotificationError(*refusal);
        posted.append(std::move(request));
        co_return;
    }

    QList<Platform::UserNotificationRequest> posted;
    std::optional<QString> refusal;
};

} // namespace LumoraTest
