#pragma once

#include "LumoraCore/ServerBridge/Jobs/DTOs/ProxyConfigInfo.h"
#include "LumoraCoreUI/DisplayValues/Parameters/UIProxyAuthType.h"
#include "LumoraCoreUI/DisplayValues/Parameters/UIProxyType.h"

namespace Lumora {

// The engine's proxy setting as the network preferences edit it. A change builds a new value.
class UIProxyConfiguration {
public:
    UIProxyConfiguration(UIProxyType type, QString hostName, qint64 port, UIProxyAuthType authType);
    // The engine's user and password count only when it says the proxy needs them.
    explicit UIProxyConfiguration(const ProxyConfigInfo &proxyConfigInfo);
    UIProxyConfiguration(const ProxyConfigInfo &proxyConfigInfo, QuorvantixDI::SimpleResolvable &container);

    // A port outside the engine's 32-bit range is clamped to it and reported once.
    ProxyConfigInfo toProxyConfigInfo(QuorvantixDI::SimpleResolvable &container) const;

    UIProxyType type() const { return m_type; }
    const QString &hostName() const { return m_hostName; }
    qint64 port() const { return m_port; }
    const UIProxyAuthType &authType() const { return m_authType; }

    // For logs: the password is redacted.
    QString description() const;

    friend bool operator==(const UIProxyConfiguration &, const UIProxyConfiguration &) = default;

private:
    UIProxyType m_type;
    QString m_hostName;
    qint64 m_port;
    UIProxyAuthType m_authType;
};

QDebug operator<<(QDebug debug, const UIProxyConfiguration &configuration);

} // namespace Lumora
