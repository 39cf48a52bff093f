/*
 * Waits for the gate before checking refusal, so a held or refused notification does not appear in
 * posted.
 */
#include "support/RecordingNotificationCenter.h"

namespace LumoraTest {

QCoro::Task<> RecordingNotificationCenter::add(Platform::UserNotificationRequest request)
{
    if (replyGate)
        co_await *replyGate;
    if (refusal)
        throw Platform::UserNotificationError(*refusal);
    posted.append(std::move(request));
    co_return;
}

} // namespace LumoraTest
