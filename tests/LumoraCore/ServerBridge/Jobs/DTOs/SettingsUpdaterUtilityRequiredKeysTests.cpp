#include "LumoraCore/ServerBridge/Jobs/DTOs/ParametersInfo.h"
#include "LumoraCore/ServerBridge/Jobs/DTOs/UpdaterVersionInfoQuery.h"
#include "LumoraCore/ServerBridge/Jobs/DTOs/UtilityBestVFSQuery.h"
#include "LumoraCore/ServerBridge/Jobs/DTOs/UtilityCheckMacOsPermissionsResponse.h"
#include "LumoraCore/ServerBridge/Jobs/DTOs/UtilityGetAppStateQuery.h"
#include "LumoraCore/ServerBridge/Jobs/DTOs/UtilityGoodPathNewSyncQuery.h"
#include "LumoraCore/ServerBridge/Jobs/DTOs/UtilityIsPathValidForNewSyncQuery.h"
#include "LumoraCore/ServerBridge/Jobs/DTOs/UtilitySendLogToSupportQuery.h"
#include "LumoraCore/ServerBridge/Jobs/DTOs/UtilitySetLaunchOnStartupQuery.h"
#include "LumoraCore/Utils/Json/JsonDocument.h"

#include "../../Support/RequiredKeys.h"

using namespace Lumora;

namespace {

template <class Record> RequiredKeys::Decoder decoderOf()
{
    return [](const QByteArray &json) { decodeJson<Record>(json); };
}

const char *const kParameters =
    R"({"language": 2, "monoIcons": false, "autoStart": true, "moveToTrash": true, "notificationsDisabled": 0,
        "useLog": true, "logLevel": 1, "extendedLog": false, "purgeOldLogs": true,
        "proxyConfigInfo": {"type": 1, "hostName": "cHJveHkuZXhhbXBsZS5vcmc=", "port": 3128, "needsAuth": true,
                            "user": "YW5u", "pwd": "czNjcmV0"},
        "darkTheme": false, "maxAllowedCpu": 50, "distributionChannel": 0, "sentryEnabled": true,
        "matomoEnabled": false, "askBeforeDelete": true})";

const char *const kVersion =
    R"({"channel": 0, "tag": "My42LjE=", "buildVersion": 18446744073709551615,
        "downloadUrl": "aHR0cHM6Ly9kb3dubG9hZC5leGFtcGxlLm9yZy9MdW1vcmEtMy42LjEucGtn", "checksum": "YWIxMg==",
        "minOsVersion": "MTIuNA==", "minAppVersion": "My4wLjA="})";

std::string wrapped(const char *key, const char *record)
{
    return std::string(R"({")") + key + R"(": )" + record + "}";
}

std::vector<RequiredKeys::Case> settingsUpdaterAndUtilityBodies()
{
    return {
        {"ParametersInfo", kParameters, decoderOf<ParametersInfo>()},
        {"ParametersInfoResponse", wrapped("parametersInfo", kParameters), decoderOf<ParametersInfoResponse>()},
        {"ParametersUpdateQuery", wrapped("parametersInfo", kParameters), decoderOf<ParametersUpdateQuery>()},
        {"VersionInfoResponse", kVersion, decoderOf<VersionInfoResponse>()},
        {"UpdaterVersionInfoResponse", wrapped("versionInfo", kVersion), decoderOf<UpdaterVersionInfoResponse>()},
        {"UpdaterVersionInfoQuery", R"({"channel": 2})", decoderOf<UpdaterVersionInfoQuery>()},
        {"UpdaterStateResponse", R"({"updateState": 4})", decoderOf<UpdaterStateResponse>()},
        {"UpdaterSkipVersionQuery", R"({"skippedVersion": "My42LjE="})", decoderOf<UpdaterSkipVersionQuery>()},
        {"UtilityBestVFSQuery", R"({"path": "L2hvbWUvYW5u"})", decoderOf<UtilityBestVFSQuery>()},
        {"UtilityBestVFSResponse", R"({"bestMode": 2})", decoderOf<UtilityBestVFSResponse>()},
        {"UtilityGoodPathNewSyncQuery", R"({"basePath": "L2hvbWUvYW5u"})", decoderOf<UtilityGoodPathNewSyncQuery>()},
        {"UtilityGoodPathNewSyncResponse", R"({"goodPath": "L2hvbWUvYW5u", "errorMessage": ""})",
         decoderOf<UtilityGoodPathNewSyncResponse>()},
        {"UtilityIsPathValidForNewSyncQuery", R"({"path": "L2hvbWUvYW5u", "syncConfiguration": 1})",
         decoderOf<UtilityIsPathValidForNewSyncQuery>()},
        {"UtilityIsPathValidForNewSyncResponse", R"({"isValid": true})",
         decoderOf<UtilityIsPathValidForNewSyncResponse>()},
        {"UtilityHasSystemLaunchOnStartupResponse", R"({"enabled": true})",
         decoderOf<UtilityHasSystemLaunchOnStartupResponse>()},
        {"UtilityHasLaunchOnStartupResponse", R"({"enabled": true})", decoderOf<UtilityHasLaunchOnStartupResponse>()},
        {"UtilitySetLaunchOnStartupQuery", R"({"enabled": false})", decoderOf<UtilitySetLaunchOnStartupQuery>()},
        {"UtilitySetAppStateQuery", R"({"key": 9, "value": "MA=="})", decoderOf<UtilitySetAppStateQuery>()},
        {"UtilityGetAppStateQuery", R"({"key": 9})", decoderOf<UtilityGetAppStateQuery>()},
        {"UtilityGetAppStateResponse", R"({"value": "MQ=="})", decoderOf<UtilityGetAppStateResponse>()},
        {"UtilitySendLogToSupportQuery", R"({"includeArchivedLogs": true})", decoderOf<UtilitySendLogToSupportQuery>()},
        {"UtilityCheckMacOsPermissionsResponse",
         R"({"fullDiskAccess": true, "nimbraExtEnabled": false, "nimbraExtFullDiskAccess": true})",
         decoderOf<UtilityCheckMacOsPermissionsResponse>()},
    };
}

INSTANTIATE_TEST_SUITE_P(SettingsUpdaterAndUtilityBodies, RequiredKeysTest,
                         ::testing::ValuesIn(settingsUpdaterAndUtilityBodies()), RequiredKeys::caseName);

} // namespace
