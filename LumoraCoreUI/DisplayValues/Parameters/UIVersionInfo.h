#pragma once

#include "LumoraCoreUI/DisplayValues/Parameters/UIDistributionChannel.h"

#include <QString>

namespace Lumora {

struct VersionInfo;

// A version the updater offers, as the application shows it.
class UIVersionInfo {
public:
    UIVersionInfo(UIDistributionChannel channel, QString tag, qint64 buildVersion);
    // The download address, checksum and minimum versions are not carried. A build number
    // beyond the signed 64-bit range is clamped to its top and reported once.
    explicit UIVersionInfo(const VersionInfo &versionInfo);
    UIVersionInfo(const VersionInfo &versionInfo, QuorvantixDI::SimpleResolvable &container);

    UIDistributionChannel channel() const { return m_channel; }
    qint64 buildVersion() const { return m_buildVersion; }
    const QString &tag() const { return m_tag; }

private:
    UIDistributionChannel m_channel;
    qint64 m_buildVersion;
    QString m_tag;
};

} // namespace Lumora
