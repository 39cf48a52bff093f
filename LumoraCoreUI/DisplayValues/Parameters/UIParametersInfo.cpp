/*
 * Converts the engine's general settings into the model the preferences edit, and back again. On
 * reading, the language, notifications, log level, proxy and distribution channel get the
 * container so that they can report a value they have no case for; the plain flags are copied.
 * Writing combines the model with a ParametersInfo from the caller, because four engine fields
 * have no place in the model. Those four go back exactly as the caller passed them, so outdated
 * engine settings given here would bring outdated values back.
 */
#include "LumoraCoreUI/DisplayValues/Parameters/UIParametersInfo.h"

#include "QuorvantixDI/SimpleResolver.h"

namespace Lumora {

// Takes the fields as given, with no conversion and no report. Several neighbouring parameters are
// bool, so two swapped arguments still compile: launchOnStartup comes before
// moveDeletedFilesToTrash, and isSentryEnabled before isMatomoEnabled.
UIParametersInfo::UIParametersInfo(UIAppLanguage aLanguage, bool aLaunchOnStartup, bool aMoveDeletedFilesToTrash,
                                   UINotificationState aNotificationsState, bool aShouldUseLog, UILogLevel aLogLevel,
                                   bool aIsExtendedLogEnabled, bool aShouldPurgeOldLogs,
                                   UIProxyConfiguration aProxyConfiguration, UIDistributionChannel aDistributionChannel,
                                   bool aIsSentryEnabled, bool aIsMatomoEnabled)
    : language(aLanguage), launchOnStartup(aLaunchOnStartup), moveDeletedFilesToTrash(aMoveDeletedFilesToTrash),
      notificationsState(aNotificationsState), shouldUseLog(aShouldUseLog), logLevel(aLogLevel),
      isExtendedLogEnabled(aIsExtendedLogEnabled), shouldPurgeOldLogs(aShouldPurgeOldLogs),
      proxyConfiguration(std::move(aProxyConfiguration)), distributionChannel(aDistributionChannel),
      isSentryEnabled(aIsSentryEnabled), isMatomoEnabled(aIsMatomoEnabled)
{
}

// Members are initialised in declaration order, which is the order the reports must come in.
UIParametersInfo::UIParametersInfo(const ParametersInfo &parametersInfo, QuorvantixDI::SimpleResolvable &container)
    : language(parametersInfo.language, container), launchOnStartup(parametersInfo.autoStart),
      moveDeletedFilesToTrash(parametersInfo.moveToTrash),
      notificationsState(parametersInfo.notificationsDisabled, container), shouldUseLog(parametersInfo.useLog),
      logLevel(parametersInfo.logLevel, container), isExtendedLogEnabled(parametersInfo.extendedLog),
      shouldPurgeOldLogs(parametersInfo.purgeOldLogs), proxyConfiguration(parametersInfo.proxyConfigInfo, container),
      distributionChannel(parametersInfo.distributionChannel, container), isSentryEnabled(parametersInfo.sentryEnabled),
      isMatomoEnabled(parametersInfo.matomoEnabled)
{
}

// Builds a new value and changes neither this model nor parametersInfo. The designated
// initialisers must follow the order in which ParametersInfo declares its fields, or the code does
// not compile. The container is needed for the proxy alone, whose port may have to be clamped and
// reported. With launchOnStartup false here and maxAllowedCpu 50 in parametersInfo, the result has
// autoStart false and maxAllowedCpu 50.
ParametersInfo UIParametersInfo::copyToParametersInfo(const ParametersInfo &parametersInfo,
                                                      QuorvantixDI::SimpleResolvable &container) const
{
    // An unexpected engine value read earlier went to its default case, and it is that case
    // that is written back: the engine's own value is not kept.
    return ParametersInfo{
        .language = language.toLMCLanguage(),
        .monoIcons = parametersInfo.monoIcons,
        .autoStart = launchOnStartup,
        .moveToTrash = moveDeletedFilesToTrash,
        .notificationsDisabled = notificationsState.toLMCNotificationsDisabled(),
        .useLog = shouldUseLog,
        .logLevel = logLevel.toLMCLogLevel(),
        .extendedLog = isExtendedLogEnabled,
        .purgeOldLogs = shouldPurgeOldLogs,
        .proxyConfigInfo = proxyConfiguration.toProxyConfigInfo(container),
        .darkTheme = parametersInfo.darkTheme,
        .maxAllowedCpu = parametersInfo.maxAllowedCpu,
        .distributionChannel = distributionChannel.toLMCDistributionChannel(),
        .sentryEnabled = isSentryEnabled,
        .matomoEnabled = isMatomoEnabled,
        .askBeforeDelete = parametersInfo.askBeforeDelete,
    };
}

} // namespace Lumora
