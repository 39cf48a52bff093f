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

// What an activity does to its item. The engine has no "renamed": the activity model makes one
// of a move that keeps the item in its folder.
class UISynchroFileInstruction {
public:
    enum Case { update, renamed, remove, move, get, put, ignore };

    constexpr UISynchroFileInstruction(Case value) : m_value(value) {}
    // Compared and switched on as its case.
    constexpr operator Case() const { return m_value; }

    // Absent for none (0) and, with a report, for EnumEnd and unknown values.
    static std::optional<UISynchroFileInstruction> fromSyncFileInstruction(LMC::SyncFileInstruction syncFileInstruction,
                                                                           QuorvantixDI::SimpleResolvable &container);

    // The localized label of the instruction.
    QString label(const LumoraLocalizable &texts) const;

private:
    Case m_value;
};

inline size_t qHash(UISynchroFileInstruction instruction, size_t seed = 0) noexcept
{
    return ::qHash(int(UISynchroFileInstruction::Case(instruction)), seed);
}

} // namespace Lumora
