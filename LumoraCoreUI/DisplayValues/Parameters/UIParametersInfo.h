#pragma once

#include "LumoraCore/ServerBridge/Jobs/DTOs/ParametersInfo.h"
#include "LumoraCoreUI/DisplayValues/Parameters/UIAppLanguage.h"
#include "LumoraCoreUI/DisplayValues/Parameters/UIDistributionChannel.h"
#include "LumoraCoreUI/DisplayValues/Parameters/UILogLevel.h"
#include "LumoraCoreUI/DisplayValues/Parameters/UINotificationState.h"
#include "LumoraCoreUI/DisplayValues/Parameters/UIProxyConfiguration.h"

namespace Lumora {

// The engine's general settings as the preferences show and edit them. The defaults stand
// until the engine's settings have been read.
struct UIParametersInfo {
    UIAppLanguage language = UIAppLanguage::english;
    bool launchOnStartup = true;
    bool moveDeletedFilesToTrash = true;
    UINotificationState notificationsState = UINotificationState::always;
    bool shouldUseLog = true;
    UILogLevel logLevel = UILogLevel::info;
    bool isExtendedLogEnabled = true;
    bool shouldPurgeOldLogs = true;
    UIProxyConfiguration proxyConfiguration{UIProxyType::system, QString(), 0, UIProxyAuthType::noAuth()};
    UIDistributionChannel distributionChannel = UIDistributionChannel::prod;
    bool isSentryEnabled = true;
    bool isMatomoEnabled = true;

    UIParametersInfo() = default;
    UIParametersInfo(UIAppLanguage language, bool launchOnStartup, bool moveDeletedFilesToTrash,
                     UINotificationState notificationsState, bool shouldUseLog, UILogLevel logLevel,
                     bool isExtendedLogEnabled, bool shouldPurgeOldLogs, UIProxyConfiguration proxyConfiguration,
                     UIDistributionChannel distributionChannel, bool isSentryEnabled, bool isMatomoEnabled);
    // Unexpected engine values are reported in this order: language, notifications, log
    // level, proxy type, distribution channel.
    explicit UIParametersInfo(const ParametersInfo &parametersInfo);
    UIParametersInfo(const ParametersInfo &parametersInfo, QuorvantixDI::SimpleResolvable &container);

    // New engine settings with this model's values; the fields the model does not hold
    // (monoIcons, darkTheme, maxAllowedCpu, askBeforeDelete) come from parametersInfo.
    ParametersInfo copyToParametersInfo(const ParametersInfo &parametersInfo,
                                        QuorvantixDI::SimpleResolvable &container) const;

    friend bool operator==(const UIParametersInfo &, const UIParametersInfo &) = default;
};

} // namespace Lumora
