#pragma once

#include "LumoraResources/Symbols/LinkHostConfiguration.h"

#include <memory>

namespace Platform {
class Settings;
}

namespace Lumora {

// The hosts of the text links, as the settings hold them when asked (hosts/website,
// hosts/support, hosts/feedbackForms). A host that is missing or is not a plain host name gives
// way to its neutral default, which reaches no real service.
class SettingsLinkHosts final : public LinkHostConfiguration {
public:
    explicit SettingsLinkHosts(std::shared_ptr<const Platform::Settings> settings);

    QString host(LinkHost service) const override;

private:
    std::shared_ptr<const Platform::Settings> m_settings;
};

} // namespace Lumora
