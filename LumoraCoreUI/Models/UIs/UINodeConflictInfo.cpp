/*
 * Converts the engine's conflict details to display values and supplies a sample value.
 */
#include "LumoraCoreUI/Models/UIs/UINodeConflictInfo.h"

#include <cmath>

namespace Lumora {

UINodeConflictInfo::UINodeConflictInfo(const NodeConflictInfo &nodeConflictInfo)
    : UINodeConflictInfo(
          nodeConflictInfo.authorName, nodeConflictInfo.fileSize,
          QDateTime::fromMSecsSinceEpoch(std::llround(nodeConflictInfo.lastModificationDate * 1000.0), Qt::UTC))
{
}

const UINodeConflictInfo &UINodeConflictInfo::placeholder()
{
    // Built on the first call, so its date stays at that moment for the whole process.
    static const UINodeConflictInfo value(QStringLiteral("Jane Doe"), 31415, QDateTime::currentDateTimeUtc());
    return value;
}

} // namespace Lumora
