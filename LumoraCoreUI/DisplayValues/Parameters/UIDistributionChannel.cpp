/*
 * Converts the update channel between the engine's number and its case name. Reading from the
 * engine, writing back to it and both name conversions use the one case table, so they stay
 * consistent with each other. Engine values without a channel are reported and become prod, which
 * means that writing such a value back gives 0 and not the number received.
 */
#include "LumoraCoreUI/DisplayValues/Parameters/UIDistributionChannel.h"

#include "LumoraCoreUI/DisplayValues/Mappers/EngineValueMapping.h"
#include "QuorvantixDI/SimpleResolver.h"

namespace Lumora {

namespace {

// Here the engine's numbers happen to equal the enumeration's own, but the conversions go through
// the rows and do not rely on it. Keep prod first: its 0 is what engineValueOf falls back to.
constexpr std::array<CaseRow<UIDistributionChannel::Value>, 6> kDistributionChannelCases{{
    {UIDistributionChannel::prod, "prod", 0},
    {UIDistributionChannel::next, "next", 1},
    {UIDistributionChannel::beta, "beta", 2},
    {UIDistributionChannel::internal, "internal", 3},
    {UIDistributionChannel::legacy, "legacy", 4},
    {UIDistributionChannel::test, "test", 5},
}};

// Both values give prod and differ only in the text reported; 8 and above, or a negative value,
// get the unknown text.
constexpr std::array<ReportedEngineValue, 2> kDistributionChannelReported{{
    {6, "UIDistributionChannel init received LMC.DistributionChannel.Unknown case"},
    {7, "UIDistributionChannel init received LMC.DistributionChannel.EnumEnd case"},
}};

constexpr const char *kDistributionChannelUnknownReport = "UIDistributionChannel init received @unknown case";

} // namespace

UIDistributionChannel::UIDistributionChannel(LMC::DistributionChannel engineValue,
                                             QuorvantixDI::SimpleResolvable &container)
    : m_value(caseOfEngineValue(Lumora::rawValue(engineValue), kDistributionChannelCases, kDistributionChannelReported,
                                kDistributionChannelUnknownReport, prod, container))
{
}

std::optional<UIDistributionChannel> UIDistributionChannel::fromRawValue(const QString &rawValue)
{
    if (const auto found = caseWithRawValue(rawValue, kDistributionChannelCases))
        return UIDistributionChannel(*found);
    return std::nullopt;
}

// The reference stays valid for the whole run because the array is static. A channel added to the
// table must be added here too.
const std::array<UIDistributionChannel, 6> &UIDistributionChannel::allCases()
{
    static constexpr std::array<UIDistributionChannel, 6> cases{prod, next, beta, internal, legacy, test};
    return cases;
}

QString UIDistributionChannel::rawValue() const
{
    return rawValueOf(m_value, kDistributionChannelCases);
}

LMC::DistributionChannel UIDistributionChannel::toLMCDistributionChannel() const
{
    return LMC::DistributionChannel{engineValueOf(m_value, kDistributionChannelCases)};
}

} // namespace Lumora
