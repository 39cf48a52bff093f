/*
 * Builds conflict details from the engine's record and offers one shared sample value to show
 * until they arrive.
 */
#include "LumoraCoreUI/DisplayValues/UINodeConflictInfo.h"

#include "LumoraCore/Models/DTOs/SecondsSince1970.h"

namespace Lumora {

UINodeConflictInfo::UINodeConflictInfo(const NodeConflictInfo &nodeConflictInfo)
    : UINodeConflictInfo(nodeConflictInfo.authorName, nodeConflictInfo.fileSize,
                         dateFromSecondsSince1970(nodeConflictInfo.lastModificationDate))
{
}

const UINodeConflictInfo &UINodeConflictInfo::placeholder()
{
    // Built once, on the first call, so later calls return the same object with the same date.
    static const UINodeConflictInfo value(QStringLiteral("Jane Doe"), 31415, QDateTime::currentDateTimeUtc());
    return value;
}

} // namespace Lumora
