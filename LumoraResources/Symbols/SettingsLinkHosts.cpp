#include "LumoraResources/Symbols/SettingsLinkHosts.h"

#include "LumoraResources/Symbols/SecureWebAddress.h"

namespace Lumora {

SettingsLinkHosts::SettingsLinkHosts(const QSettings &store)
{
    for (std::size_t i = 0; i < settings.size(); ++i) {
        const QVariant value = store.value(QString::fromLatin1(settings[i].key));
        const QString configured = value.typeId() == QMetaType::QString ? value.toString() : QString();
        m_hosts[i] =
            SecureWebAddress::isHostName(configured) ? configured : QString::fromLatin1(settings[i].neutralDefault);
    }
}

QString SettingsLinkHosts::host(LinkHost service) const
{
    for (std::size_t i = 0; i < settings.size(); ++i) {
        if (settings[i].service == service)
            return m_hosts[i];
    }
    return {};
}

} // namespace Lumora
