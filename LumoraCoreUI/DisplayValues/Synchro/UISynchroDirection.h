#pragma once

#include "LumoraCore/Models/Engine/EngineEnumerations.h"

#include <QHashFunctions>

#include <optional>

namespace QuorvantixDI {
class SimpleResolvable;
}

namespace Lumora {

// Whether an activity sends an item to the drive or brings it from there.
class UISynchroDirection {
public:
    enum Case { up, down };

    constexpr UISynchroDirection(Case value) : m_value(value) {}
    // Compared and switched on as its case.
    constexpr operator Case() const { return m_value; }

    // Absent for none (0) and, with a report, for EnumEnd and unknown values.
    static std::optional<UISynchroDirection> fromSyncDirection(LMC::SyncDirection syncDirection,
                                                               QuorvantixDI::SimpleResolvable &container);

private:
    Case m_value;
};

inline size_t qHash(UISynchroDirection direction, size_t seed = 0) noexcept
{
    return ::qHash(int(UISynchroDirection::Case(direction)), seed);
}

} // namespace Lumora
