#pragma once

#include "Lumora/UI/SynchroConfiguration/SynchroConfiguration.h"

#include <optional>

namespace Lumora {

// The screen the configuration flow shows: the form of one configuration, the remote-folder
// selection of one configuration, or the picker over all of them.
class SynchroConfigurationFlowState {
public:
    enum class Kind { configureSynchro, selectFolders, driveSelector };

    static SynchroConfigurationFlowState configureSynchro(SynchroConfiguration configuration)
    {
        return {Kind::configureSynchro, std::move(configuration)};
    }
    static SynchroConfigurationFlowState selectFolders(SynchroConfiguration configuration)
    {
        return {Kind::selectFolders, std::move(configuration)};
    }
    static SynchroConfigurationFlowState driveSelector() { return {Kind::driveSelector, std::nullopt}; }

    Kind kind() const { return m_kind; }
    // The configuration shown; none for the picker.
    const std::optional<SynchroConfiguration> &configuration() const { return m_configuration; }

    friend bool operator==(const SynchroConfigurationFlowState &, const SynchroConfigurationFlowState &) = default;

private:
    SynchroConfigurationFlowState(Kind kind, std::optional<SynchroConfiguration> configuration)
        : m_kind(kind), m_configuration(std::move(configuration))
    {
    }

    Kind m_kind;
    std::optional<SynchroConfiguration> m_configuration;
};

} // namespace Lumora
