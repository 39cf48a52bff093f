/*
 * Carries the proxy setting between the engine's ProxyConfigInfo and the value the preferences
 * edit. The port is held in 64 bits here and written to the engine in 32, so the way back needs a
 * range check. Credentials go back as a flag and two strings, both empty when no authentication is
 * needed.
 */
#include "LumoraCoreUI/DisplayValues/Parameters/UIProxyConfiguration.h"

#include "LumoraCoreUI/DisplayValues/Mappers/EngineValueMapping.h"
#include "QuorvantixDI/SimpleResolver.h"

#include <QDebug>

#include <algorithm>
#include <limits>

namespace Lumora {

namespace {

constexpr const char *kPortClampedReport = "UIProxyConfiguration port outside the Int32 range, clamped";

// A user and password that info still holds while needsAuth is false are dropped here, so writing
// the setting back replaces them with empty strings.
UIProxyAuthType authTypeOf(const ProxyConfigInfo &info)
{
    return info.needsAuth ? UIProxyAuthType::needsAuth(info.user, info.pwd) : UIProxyAuthType::noAuth();
}

} // namespace

UIProxyConfiguration::UIProxyConfiguration(UIProxyType type, QString hostName, qint64 port, UIProxyAuthType authType)
    : m_type(type), m_hostName(std::move(hostName)), m_port(port), m_authType(std::move(authType))
{
}

UIProxyConfiguration::UIProxyConfiguration(const ProxyConfigInfo &proxyConfigInfo,
                                           QuorvantixDI::SimpleResolvable &container)
    : m_type(UIProxyType(proxyConfigInfo.type, container)), m_hostName(proxyConfigInfo.hostName),
      m_port(proxyConfigInfo.port), m_authType(authTypeOf(proxyConfigInfo))
{
}

ProxyConfigInfo UIProxyConfiguration::toProxyConfigInfo(QuorvantixDI::SimpleResolvable &container) const
{
    // The preferences validate the port before saving, but a value beyond 32 bits must not
    // wrap around into some other port.
    constexpr qint64 lowest = std::numeric_limits<qint32>::min();
    constexpr qint64 highest = std::numeric_limits<qint32>::max();
    const qint64 port = std::clamp(m_port, lowest, highest);
    // A port of 3000000000 was clamped to 2147483647, differs from m_port and is reported; 8080
    // comes through unchanged and is not.
    if (port != m_port)
        reportUnexpectedValue(kPortClampedReport, container);
    return ProxyConfigInfo{m_type.toLMCProxyType(),  m_hostName,        static_cast<qint32>(port),
                           m_authType.isNeedsAuth(), m_authType.user(), m_authType.password()};
}

QString UIProxyConfiguration::description() const
{
    // One arg() call with several strings fills the markers in a single pass, so a host name
    // containing %3 is printed as it stands.
    return QStringLiteral("UIProxyConfiguration(type: %1, hostName: %2, port: %3, authType: %4)")
        .arg(m_type.name(), m_hostName, QString::number(m_port), m_authType.description());
}

QDebug operator<<(QDebug debug, const UIProxyConfiguration &configuration)
{
    QDebugStateSaver saver(debug);
    debug.noquote() << configuration.description();
    return debug;
}

} // namespace Lumora
