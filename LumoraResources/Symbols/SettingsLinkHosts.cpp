/*
 * Maps a link service to its settings key and asks the settings for the host on each call, keeping
 * no copy.
 */
#include "LumoraResources/Symbols/SettingsLinkHosts.h"

#include "Platform/Settings/Settings.h"
#include "Platform/Settings/SettingsKeys.h"

namespace Lumora {

SettingsLinkHosts::SettingsLinkHosts(std::shared_ptr<const Platform::Settings> settings)
    : m_settings(std::move(settings))
{
}

QString SettingsLinkHosts::host(LinkHost service) const
{
    switch (service) {
    case LinkHost::Website:
        return m_settings->hostName(Platform::SettingsKeys::websiteHost);
    case LinkHost::Support:
        return m_settings->hostName(Platform::SettingsKeys::supportHost);
    case LinkHost::Feedback:
        return m_settings->hostName(Platform::SettingsKeys::feedbackFormsHost);
    case LinkHost::None:
        break;
    }
    // LinkHost::None has no settings key and ends here, as would a value outside the enumeration.
    return {};
}

} // namespace Lumora
