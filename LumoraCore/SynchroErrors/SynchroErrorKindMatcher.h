#pragma once

#include "LumoraCore/Models/DTOs/ErrorInfo.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <initializer_list>
#include <optional>
#include <stdexcept>

namespace Lumora {

// A small constant set of engine values. Membership compares whole integers: a value is never
// split into bits, so an inconsistency of 2 | 32 is not in {2, 32}.
template <class E>
class EngineValueSet {
public:
    static constexpr std::size_t kCapacity = 4;

    constexpr EngineValueSet(std::initializer_list<E> values)
    {
        if (values.size() > kCapacity)
            throw std::length_error("EngineValueSet holds at most four values");
        for (E value : values)
            m_values[m_count++] = value;
    }

    constexpr bool contains(E value) const
    {
        return std::find(m_values.begin(), m_values.begin() + m_count, value) != m_values.begin() + m_count;
    }
    constexpr std::size_t size() const { return m_count; }

private:
    std::array<E, kCapacity> m_values{};
    std::size_t m_count = 0;
};

// The engine values one kind of synchronisation error accepts, field by field. An error matches
// when every one of its seven fields is in the matching set.
struct SynchroErrorKindMatcher {
    EngineValueSet<LMC::ErrorLevel> levels;
    EngineValueSet<LMC::NodeType> nodeTypes;
    EngineValueSet<LMC::CancelType> cancelTypes;
    EngineValueSet<LMC::InconsistencyType> inconsistencyTypes;
    EngineValueSet<LMC::ConflictType> conflictTypes;
    EngineValueSet<LMC::ExitCode> exitCodes;
    EngineValueSet<LMC::ExitCause> exitCauses;

    template <class E>
    using Given = std::optional<EngineValueSet<E>>;

    // Absent sets take the defaults: node type Unknown, cancel and inconsistency 0, conflict
    // None, exit code Unknown, exit cause Unknown. An absent level set (no row of the table
    // omits it) matches level Unknown only.
    constexpr SynchroErrorKindMatcher(Given<LMC::ErrorLevel> aLevels, Given<LMC::NodeType> aNodeTypes,
                                      Given<LMC::CancelType> aCancelTypes,
                                      Given<LMC::InconsistencyType> aInconsistencyTypes,
                                      Given<LMC::ConflictType> aConflictTypes, Given<LMC::ExitCode> aExitCodes,
                                      Given<LMC::ExitCause> aExitCauses)
        : levels(aLevels.value_or(EngineValueSet{LMC::ErrorLevel::Unknown})),
          nodeTypes(aNodeTypes.value_or(EngineValueSet{LMC::NodeType::Unknown})),
          cancelTypes(aCancelTypes.value_or(EngineValueSet{LMC::CancelType{0}})),
          inconsistencyTypes(aInconsistencyTypes.value_or(EngineValueSet{LMC::InconsistencyType{0}})),
          conflictTypes(aConflictTypes.value_or(EngineValueSet{LMC::ConflictType::None})),
          exitCodes(aExitCodes.value_or(EngineValueSet{LMC::ExitCode::Unknown})),
          exitCauses(aExitCauses.value_or(EngineValueSet{LMC::ExitCause::Unknown}))
    {
    }

    // An error about one file or folder: level Node, node type File or Directory.
    static constexpr SynchroErrorKindMatcher node(Given<LMC::CancelType> cancelTypes,
                                                  Given<LMC::InconsistencyType> inconsistencyTypes,
                                                  Given<LMC::ConflictType> conflictTypes,
                                                  Given<LMC::ExitCode> exitCodes, Given<LMC::ExitCause> exitCauses)
    {
        return {EngineValueSet{LMC::ErrorLevel::Node},
                EngineValueSet{LMC::NodeType::File, LMC::NodeType::Directory},
                cancelTypes,
                inconsistencyTypes,
                conflictTypes,
                exitCodes,
                exitCauses};
    }

    // An error about a whole synchronisation: level SyncPal, node type Unknown unless given.
    static constexpr SynchroErrorKindMatcher syncPal(Given<LMC::NodeType> nodeTypes, Given<LMC::CancelType> cancelTypes,
                                                     Given<LMC::InconsistencyType> inconsistencyTypes,
                                                     Given<LMC::ConflictType> conflictTypes,
                                                     Given<LMC::ExitCode> exitCodes, Given<LMC::ExitCause> exitCauses)
    {
        return {EngineValueSet{LMC::ErrorLevel::SyncPal},
                nodeTypes,
                cancelTypes,
                inconsistencyTypes,
                conflictTypes,
                exitCodes,
                exitCauses};
    }

    // The seven tests in order, stopping at the first that fails.
    constexpr bool matches(const ErrorInfo &error) const
    {
        return levels.contains(error.level) && nodeTypes.contains(error.nodeType) &&
               cancelTypes.contains(error.cancelType) && inconsistencyTypes.contains(error.inconsistencyType) &&
               conflictTypes.contains(error.conflictType) && exitCodes.contains(error.exitCode) &&
               exitCauses.contains(error.exitCause);
    }
};

} // namespace Lumora
