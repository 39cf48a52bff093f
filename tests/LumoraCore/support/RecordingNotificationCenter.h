#pragma once

#include "Platform/Async/OneShot.h"
#include "Platform/Notifications/UserNotificationCenter.h"
#include "Platform/Notifications/UserNotificationError.h"

#include <QList>

#include <optional>

namespace LumoraTest {

// Keeps every notification posted to it; refuses them with the scripted reason when set. With a
// reply gate it answers, as a slow notification server would, only once the test opens it.
class RecordingNotificationCenter final : public Platform::UserNotificationCenter {
public:
    QCoro::Task<> add(Platform::UserNotificationRequest request) override;

    QList<Platform::UserNotificationRequest> posted;
    std::optional<QString> refusal;
    std::optional<Platform::OneShot<>> replyGate;
};

} // namespace LumoraTest
