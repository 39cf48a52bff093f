/*
 * Turns the engine's version record into the shorter one the application shows, narrowing the
 * unsigned build number to a signed one.
 */
#include "LumoraCoreUI/DisplayValues/Parameters/UIVersionInfo.h"

#include "LumoraCore/Models/DTOs/VersionInfo.h"
#include "LumoraCoreUI/DisplayValues/Mappers/EngineValueMapping.h"
#include "QuorvantixDI/SimpleResolver.h"

#include <limits>

namespace Lumora {

namespace {

constexpr const char *kBuildVersionClampedReport = "UIVersionInfo buildVersion above the Int64 range, clamped";

qint64 clampedBuildVersion(quint64 buildVersion, QuorvantixDI::SimpleResolvable &container)
{
    // The limit is made unsigned so that the comparison happens before any narrowing.
    // 9223372036854775807 passes unchanged; one more is reported and gives that same number.
    constexpr auto highest = static_cast<quint64>(std::numeric_limits<qint64>::max());
    if (buildVersion <= highest)
        return static_cast<qint64>(buildVersion);
    reportUnexpectedValue(kBuildVersionClampedReport, container);
    return std::numeric_limits<qint64>::max();
}

} // namespace

UIVersionInfo::UIVersionInfo(UIDistributionChannel channel, QString tag, qint64 buildVersion)
    : m_channel(channel), m_buildVersion(buildVersion), m_tag(std::move(tag))
{
}

// Members are initialised in declaration order, so an unexpected channel is reported before a
// clamped build number.
UIVersionInfo::UIVersionInfo(const VersionInfo &versionInfo, QuorvantixDI::SimpleResolvable &container)
    : m_channel(versionInfo.channel, container),
      m_buildVersion(clampedBuildVersion(versionInfo.buildVersion, container)), m_tag(versionInfo.tag)
{
}

} // namespace Lumora
