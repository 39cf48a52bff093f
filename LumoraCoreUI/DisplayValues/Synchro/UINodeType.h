#pragma once

#include "LumoraCore/Models/Engine/NodeType.h"

#include <QHashFunctions>

#include <optional>

namespace QuorvantixDI {
class SimpleResolvable;
}

namespace Lumora {

// File or folder, as activity rows and search results show it.
class UINodeType {
public:
    enum Case { directory, file };

    constexpr UINodeType(Case value) : m_value(value) {}
    // Compared and switched on as its case.
    constexpr operator Case() const { return m_value; }

    // Absent for Unknown (0) and, with a report, for EnumEnd and unknown values.
    static std::optional<UINodeType> fromSynchroNodeType(LMC::NodeType synchroNodeType,
                                                         QuorvantixDI::SimpleResolvable &container);

private:
    Case m_value;
};

inline size_t qHash(UINodeType type, size_t seed = 0) noexcept
{
    return ::qHash(int(UINodeType::Case(type)), seed);
}

} // namespace Lumora
