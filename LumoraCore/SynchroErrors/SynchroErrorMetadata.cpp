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

SynchroErrorMetadata::SynchroErrorMetadata(qint64 dbId, qint64 synchroDbId, QDateTime date, QString path,
                                           QString destinationPath, std::optional<NodeType> nodeType,
                                           ErrorNodeID nodeId, bool isAutoResolved, LMC::ErrorLevel level,
                                           LMC::ExitCode exitCode, LMC::ExitCause exitCause)
    : dbId(dbId), synchroDbId(synchroDbId), date(std::move(date)), path(std::move(path)),
      destinationPath(std::move(destinationPath)), nodeType(nodeType), nodeId(std::move(nodeId)),
      isAutoResolved(isAutoResolved), level(level), exitCode(exitCode), exitCause(exitCause)
{
}

SynchroErrorMetadata::SynchroErrorMetadata(const ErrorInfo &errorInfo)
    : SynchroErrorMetadata(errorInfo.dbId, errorInfo.synchroDbId, dateFromSeconds(errorInfo.time), errorInfo.path,
                           errorInfo.destinationPath, nodeTypeOf(errorInfo.nodeType), ErrorNodeID(errorInfo),
                           errorInfo.autoResolved, errorInfo.level, errorInfo.exitCode, errorInfo.exitCause)
{
}

} // namespace Lumora
