/*
 * Maps each raw upload state to an effect, with one flag that an in-progress state sets and an end
 * or reset state clears.
 */
#include "Lumora/UI/PreferencesWindow/Advanced/Debug/LogUploadSessionTracker.h"

#include <algorithm>

namespace Lumora {

LogUploadStatusEffect LogUploadSessionTracker::handle(const LogUploadStatus &status)
{
    // Read unsigned, so a negative state falls to the unknown ones, which count as a failure.
    switch (quint32(status.state)) {
    case 0:
    case 7:
        m_hasObservedInProgressStatus = false;
        return LogUploadStatusEffect::reset;
    case 1:
    case 2:
    case 5:
        m_hasObservedInProgressStatus = true;
        return LogUploadStatusEffect::inProgress;
    case 3:
        return finish(LogUploadStatusEffect::completed);
    case 6:
        return finish(LogUploadStatusEffect::cancelled);
    case 4:
    default:
        return finish(LogUploadStatusEffect::failed);
    }
}

double LogUploadSessionTracker::progressValue(const std::optional<LogUploadStatus> &status)
{
    if (!status)
        return 0;
    return std::clamp(status->percentage, 0, 100);
}

LogUploadStatusEffect LogUploadSessionTracker::finish(LogUploadStatusEffect effect)
{
    // State 3 straight after prepareForUpload gives ignore; 1 and then 3 gives completed, and a
    // second 3 gives ignore again because the first one cleared the flag.
    if (!m_hasObservedInProgressStatus)
        return LogUploadStatusEffect::ignore;
    m_hasObservedInProgressStatus = false;
    return effect;
}

} // namespace Lumora
