#include "LumoraCore/SynchroErrors/SynchroErrorMetadata.h"

#include "LumoraCore/Models/DTOs/SecondsSince1970.h"

#include <QtGlobal>

#include <algorithm>
#include <cmath>

namespace Lumora {

namespace {

std::optional<NodeType> nodeTypeOf(LMC::NodeType engineType)
{
    switch (engineType) {
    case LMC::NodeType::File:
        return NodeType::file;
    case LMC::NodeType::Directory:
        return NodeType::directory;
    default:
        return std::nullopt;
    }
}

// The engine's time is any double: an error keeps a date even for a time beyond what a date can
// hold, pinned to the edge; a time that is no number at all has none.
QDateTime dateFromSeconds(double seconds)
{
    constexpr double kLimit = 9.0e12; // seconds, well inside qint64 milliseconds and QDateTime's range
    return dateFromSecondsSince1970(std::isnan(seconds) ? seconds : std::clamp(seconds, -kLimit, kLimit));
}

} // namespace

SynchroErrorMetadata::SynchroErrorMetadata(qint64 aDbId, qint64 aSynchroDbId, QDateTime aDate, QString aPath,
                                           QString aDestinationPath, std::optional<NodeType> aNodeType,
                                           ErrorNodeID aNodeId, bool aIsAutoResolved, LMC::ErrorLevel aLevel,
                                           LMC::ExitCode aExitCode, LMC::ExitCause aExitCause)
    : dbId(aDbId), synchroDbId(aSynchroDbId), date(std::move(aDate)), path(std::move(aPath)),
      destinationPath(std::move(aDestinationPath)), nodeType(aNodeType), nodeId(std::move(aNodeId)),
      isAutoResolved(aIsAutoResolved), level(aLevel), exitCode(aExitCode), exitCause(aExitCause)
{
}

SynchroErrorMetadata::SynchroErrorMetadata(const ErrorInfo &errorInfo)
    : SynchroErrorMetadata(errorInfo.dbId, errorInfo.synchroDbId, dateFromSeconds(errorInfo.time), errorInfo.path,
                           errorInfo.destinationPath, nodeTypeOf(errorInfo.nodeType), ErrorNodeID(errorInfo),
                           errorInfo.autoResolved, errorInfo.level, errorInfo.exitCode, errorInfo.exitCause)
{
}

} // namespace Lumora
