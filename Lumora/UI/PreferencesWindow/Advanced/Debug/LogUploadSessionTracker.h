#pragma once

#include "Lumora/UI/PreferencesWindow/Advanced/Debug/LogUploadStatusEffect.h"
#include "LumoraCore/ServerBridge/Cache/LogUploadStatus.h"

#include <optional>

namespace Lumora {

// Decides what a log-upload status means for the current upload. An end state counts only after
// an in-progress state of the same upload, so the last state of an earlier upload, which the cache
// repeats to a new subscriber, can neither close a new sheet nor raise an error in it.
class LogUploadSessionTracker {
public:
    bool hasObservedInProgressStatus() const { return m_hasObservedInProgressStatus; }

    void prepareForUpload() { m_hasObservedInProgressStatus = false; }
    LogUploadStatusEffect handle(const LogUploadStatus &status);

    // The bar's value for a status: its percentage within 0…100, 0 without a status.
    static double progressValue(const std::optional<LogUploadStatus> &status);

private:
    LogUploadStatusEffect finish(LogUploadStatusEffect effect);

    bool m_hasObservedInProgressStatus = false;
};

} // namespace Lumora
