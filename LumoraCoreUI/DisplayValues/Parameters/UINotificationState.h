#pragma once

#include "LumoraCore/Models/Engine/EngineEnumerations.h"
#include "LumoraCoreUI/DisplayValues/Parameters/PreferenceOption.h"

#include <QHashFunctions>
#include <QString>

#include <array>
#include <optional>

namespace QuorvantixDI {
class SimpleResolvable;
}

namespace Lumora {

class LumoraLocalizable;

// For how long notifications are switched off: never means they never are, always that they always are.
// Its raw value and id are the case name.
class UINotificationState {
public:
    enum Value { always, never, forOneHour, untilTomorrow, forThreeDays, forOneWeek };

    constexpr UINotificationState(Value value) : m_value(value) {}
    // Never fails: an engine value without a case is reported once and gives the default case.
    UINotificationState(LMC::NotificationsDisabled engineValue, QuorvantixDI::SimpleResolvable &container);

    // The case named exactly rawValue (case-sensitive).
    static std::optional<UINotificationState> fromRawValue(const QString &rawValue);
    static const std::array<UINotificationState, 6> &allCases();

    constexpr Value value() const { return m_value; }
    QString rawValue() const;
    QString id() const { return rawValue(); }
    // The text a picker shows.
    QString label(const LumoraLocalizable &texts) const;
    LMC::NotificationsDisabled toLMCNotificationsDisabled() const;

    friend constexpr bool operator==(UINotificationState, UINotificationState) = default;

private:
    Value m_value;
};

inline size_t qHash(UINotificationState value, size_t seed = 0)
{
    return ::qHash(value.rawValue(), seed);
}

static_assert(PreferenceOption<UINotificationState>);

} // namespace Lumora
