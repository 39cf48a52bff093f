/*
 * Converts the setting for how long notifications are disabled between the engine's number, its
 * case name and the text of a picker. The engine and name conversions share one table, while
 * allCases and label list the cases themselves. An engine value without a case is reported and
 * becomes never, so an unreadable setting leaves notifications enabled.
 */
#include "LumoraCoreUI/DisplayValues/Parameters/UINotificationState.h"

#include "LumoraCoreUI/DisplayValues/Mappers/EngineValueMapping.h"
#include "LumoraResources/Symbols/LumoraLocalizable.h"
#include "QuorvantixDI/SimpleResolver.h"

namespace Lumora {

namespace {

// The engine puts always last, at 5, while it comes first here, so each later case is one lower
// than its position in the enumeration: forOneHour is at position 2 but is 1 for the engine.
// Convert through the rows and never by a cast.
constexpr std::array<CaseRow<UINotificationState::Value>, 6> kNotificationStateCases{{
    {UINotificationState::always, "always", 5},
    {UINotificationState::never, "never", 0},
    {UINotificationState::forOneHour, "forOneHour", 1},
    {UINotificationState::untilTomorrow, "untilTomorrow", 2},
    {UINotificationState::forThreeDays, "forThreeDays", 3},
    {UINotificationState::forOneWeek, "forOneWeek", 4},
}};

constexpr std::array<ReportedEngineValue, 1> kNotificationStateReported{{
    {6, "UINotificationState init received LMC.NotificationsDisabled.EnumEnd case"},
}};

constexpr const char *kNotificationStateUnknownReport = "UINotificationState init received @unknown case";

} // namespace

// The fallback is named explicitly and is not the first row: raw 6 or 7 gives never, and writing
// that back gives 0.
UINotificationState::UINotificationState(LMC::NotificationsDisabled engineValue,
                                         QuorvantixDI::SimpleResolvable &container)
    : m_value(caseOfEngineValue(Lumora::rawValue(engineValue), kNotificationStateCases, kNotificationStateReported,
                                kNotificationStateUnknownReport, never, container))
{
}

std::optional<UINotificationState> UINotificationState::fromRawValue(const QString &rawValue)
{
    if (const auto found = caseWithRawValue(rawValue, kNotificationStateCases))
        return UINotificationState(*found);
    return std::nullopt;
}

// This order, with always and never before the timed cases, is independent of the engine's
// numbers.
const std::array<UINotificationState, 6> &UINotificationState::allCases()
{
    static constexpr std::array<UINotificationState, 6> cases{always,        never,        forOneHour,
                                                              untilTomorrow, forThreeDays, forOneWeek};
    return cases;
}

QString UINotificationState::rawValue() const
{
    return rawValueOf(m_value, kNotificationStateCases);
}

QString UINotificationState::label(const LumoraLocalizable &texts) const
{
    switch (m_value) {
    case always:
        return texts.notificationsDisabledAlways();
    case never:
        return texts.notificationsDisabledNever();
    case forOneHour:
        return texts.forOneHour();
    case untilTomorrow:
        return texts.untilTomorrow();
    case forThreeDays:
        return texts.forThreeDays();
    case forOneWeek:
        return texts.forOneWeek();
    }
    return {};
}

// A case without a row would give the first row's value, 5, which is always; a new case therefore
// needs its row.
LMC::NotificationsDisabled UINotificationState::toLMCNotificationsDisabled() const
{
    return LMC::NotificationsDisabled{engineValueOf(m_value, kNotificationStateCases)};
}

} // namespace Lumora
