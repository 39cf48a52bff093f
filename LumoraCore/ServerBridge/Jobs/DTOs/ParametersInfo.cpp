#include "LumoraCore/ServerBridge/Jobs/DTOs/ParametersInfo.h"

namespace Lumora {

ParametersInfo ParametersInfo::decode(const JsonReader &json)
{
    return {json.read<LMC::Language>("language"),
            json.read<bool>("monoIcons"),
            json.read<bool>("autoStart"),
            json.read<bool>("moveToTrash"),
            json.read<LMC::NotificationsDisabled>("notificationsDisabled"),
            json.read<bool>("useLog"),
            json.read<LMC::LogLevel>("logLevel"),
            json.read<bool>("extendedLog"),
            json.read<bool>("purgeOldLogs"),
            json.read<ProxyConfigInfo>("proxyConfigInfo"),
            json.read<bool>("darkTheme"),
            json.read<qint32>("maxAllowedCpu"),
            json.read<LMC::DistributionChannel>("distributionChannel"),
            json.read<bool>("sentryEnabled"),
            json.read<bool>("matomoEnabled"),
            json.read<bool>("askBeforeDelete")};
}

void ParametersInfo::encode(JsonWriter &json) const
{
    json.write("language", language);
    json.write("monoIcons", monoIcons);
    json.write("autoStart", autoStart);
    json.write("moveToTrash", moveToTrash);
    json.write("notificationsDisabled", notificationsDisabled);
    json.write("useLog", useLog);
    json.write("logLevel", logLevel);
    json.write("extendedLog", extendedLog);
    json.write("purgeOldLogs", purgeOldLogs);
    json.write("proxyConfigInfo", proxyConfigInfo);
    json.write("darkTheme", darkTheme);
    json.write("maxAllowedCpu", maxAllowedCpu);
    json.write("distributionChannel", distributionChannel);
    json.write("sentryEnabled", sentryEnabled);
    json.write("matomoEnabled", matomoEnabled);
    json.write("askBeforeDelete", askBeforeDelete);
}

} // namespace Lumora
