#pragma once

#include "LumoraCore/Models/Engine/EngineEnumerations.h"

#include <QHashFunctions>
#include <QString>

#include <optional>

namespace QuorvantixDI {
class SimpleResolvable;
}

namespace Lumora {

class LumoraLocalizable;

// The status of a synchronisation as the screens show it.
class UISynchroStatus {
public:
    enum Case { starting, running, idle, pauseAsked, paused, stopAsked, stopped, error };

    constexpr UISynchroStatus(Case value) : m_value(value) {}
    // Compared and switched on as its case.
    constexpr operator Case() const { return m_value; }

    // Absent for "no status" (0) and, with a report, for EnumEnd and unknown values.
    static std::optional<UISynchroStatus> fromSyncStatus(LMC::SyncStatus syncStatus,
                                                         QuorvantixDI::SimpleResolvable &container);

    // A synchronisation that is stopping or stopped counts as paused too.
    constexpr bool isPaused() const
    {
        return m_value == pauseAsked || m_value == paused || m_value == stopAsked || m_value == stopped;
    }

    // The short line the tray's tooltip gives for a synchronisation in this status.
    QString statusItemTooltip(const LumoraLocalizable &texts) const;

private:
    Case m_value;
};

inline size_t qHash(UISynchroStatus status, size_t seed = 0) noexcept
{
    return ::qHash(int(UISynchroStatus::Case(status)), seed);
}

} // namespace Lumora
