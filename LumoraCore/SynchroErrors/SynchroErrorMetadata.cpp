#include "LumoraCore/SynchroErrors/SynchroErrorMetadata.h"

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

// The engine's time is any double: keep it within what a date can hold instead of
// overflowing the conversion to milliseconds.
QDateTime dateFromSeconds(double seconds)
{
    constexpr double kLimit = 9.0e15; // milliseconds, well inside qint64 and QDateTime's range
    const double milliseconds = std::clamp(seconds * 1000.0, -kLimit, kLimit);
    return QDateTime::fromMSecsSinceEpoch(qint64(std::llround(milliseconds)), Qt::UTC);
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
