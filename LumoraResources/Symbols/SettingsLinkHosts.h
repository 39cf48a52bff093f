#pragma once

#include "LumoraResources/Symbols/LinkHostConfiguration.h"

#include <QSettings>

#include <array>

namespace Lumora {

// The hosts of the text links, read from the settings once when built. A host that is missing
// or is not a plain host name gives way to its neutral default, which reaches no real service.
class SettingsLinkHosts final : public LinkHostConfiguration {
public:
    struct Setting {
        LinkHost service;
        const char *key;
        const char *neutralDefault;
    };
    static constexpr std::array<Setting, 3> settings{{
        {LinkHost::Website, "hosts/website", "www.lumora.example"},
        {LinkHost::Support, "hosts/support", "support.lumora.example"},
        {LinkHost::Feedback, "hosts/feedbackForms", "forms.lumora.example"},
    }};

    explicit SettingsLinkHosts(const QSettings &settings);

    QString host(LinkHost service) const override;

private:
    std::array<QString, settings.size()> m_hosts;
};

} // namespace Lumora
