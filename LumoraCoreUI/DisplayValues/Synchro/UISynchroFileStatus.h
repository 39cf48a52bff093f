#pragma once

#include "LumoraCore/Models/Engine/EngineEnumerations.h"

#include <QHashFunctions>

#include <optional>

namespace QuorvantixDI {
class SimpleResolvable;
}

namespace Lumora {

// The state of one activity as its row shows it.
class UISynchroFileStatus {
public:
    enum Case { idle, syncing, done, error };

    constexpr UISynchroFileStatus(Case value) : m_value(value) {}
    // Compared and switched on as its case.
    constexpr operator Case() const { return m_value; }

    // Absent for none (0) and, with a report, for EnumEnd and unknown values.
    static std::optional<UISynchroFileStatus> fromSyncFileStatus(LMC::SyncFileStatus syncFileStatus,
                                                                 QuorvantixDI::SimpleResolvable &container);

private:
    Case m_value;
};

inline size_t qHash(UISynchroFileStatus status, size_t seed = 0) noexcept
{
    return ::qHash(int(UISynchroFileStatus::Case(status)), seed);
}

} // namespace Lumora
