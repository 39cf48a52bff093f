#pragma once

#include "LumoraCoreUI/DisplayValues/Mappers/EngineValueMapping.h"

#include <QString>

#include <array>
#include <optional>

namespace QuorvantixDI {
class SimpleResolvable;
}

namespace Lumora {

// How the raw values of one engine enumeration map to a display enumeration: raw values 0 to
// N - 1 by the table (absent where the display has nothing, silently), N (the enumeration's
// EnumEnd) and every other value to absent with a report. Raw values compare as unsigned, so
// a negative one is "any other value".
template <class Case, std::size_t N>
struct EngineValueTable {
    std::array<std::optional<Case>, N> cases;
    const char *enumEndReport;
    const char *unknownReport;

    std::optional<Case> map(qint32 rawValue, QuorvantixDI::SimpleResolvable &container) const
    {
        const auto value = static_cast<quint32>(rawValue);
        if (value < N)
            return cases[value];
        reportUnexpectedValue(value == N ? enumEndReport : unknownReport, container);
        return std::nullopt;
    }
};

} // namespace Lumora
