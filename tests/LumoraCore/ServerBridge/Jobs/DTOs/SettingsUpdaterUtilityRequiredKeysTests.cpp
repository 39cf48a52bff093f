// Every request and reply body of the parameters, updater and utility requests: its sample
// decodes, and every key of it (nested records included) is required.

#include "../../Support/FuzzSeeds.h"
#include "../../Support/RequiredKeys.h"

#include "LumoraCore/ServerBridge/Jobs/DTOs/ParametersInfo.h"
#include "LumoraCore/ServerBridge/Jobs/DTOs/UpdaterVersionInfoQuery.h"
#include "LumoraCore/ServerBridge/Jobs/DTOs/UtilityBestVFSQuery.h"
#include "LumoraCore/ServerBridge/Jobs/DTOs/UtilityCheckMacOsPermissionsResponse.h"
#include "LumoraCore/ServerBridge/Jobs/DTOs/UtilityGetAppStateQuery.h"
#include "LumoraCore/ServerBridge/Jobs/DTOs/UtilityGoodPathNewSyncQuery.h"
#include "LumoraCore/ServerBridge/Jobs/DTOs/UtilityIsPathValidForNewSyncQuery.h"
#include "LumoraCore/ServerBridge/Jobs/DTOs/UtilitySendLogToSupportQuery.h"
#include "LumoraCore/ServerBridge/Jobs/DTOs/UtilitySetLaunchOnStartupQuery.h"

using namespace Lumora;
using RequiredKeys::recordCase;

namespace {

// A row whose sample is the "params" of a fuzz seed, e.g. reply-UpdaterStateResponse.json.
template <class Record>
RequiredKeys::Case seedCase(const std::string &kind, const std::string &name)
{
    // kind is the file name's prefix and name its stem, and name also becomes the row's name. The
    // two must match a file in the corpus, while Record must be the type that file holds; the
    // compiler checks neither.
    return recordCase<Record>(name, FuzzSeeds::params(QString::fromStdString(kind + "-" + name + ".json")));
}

// Supplies the settings record for the ParametersUpdateQuery row from the reply's seed, so the
// request and the reply are tested with the same keys and a new setting is added to one file only.
std::string parametersInfo()
{
    // The seed's params have the form {"parametersInfo": {...}}. at() takes out the inner object,
    // and throws if the key is absent, where operator[] on a mutable value would quietly add a
    // null. dump() turns the object back into text for the caller to wrap again.
    return nlohmann::ordered_json::parse(FuzzSeeds::params(QStringLiteral("reply-ParametersInfoResponse.json")))
        .at("parametersInfo")
        .dump();
}

// In the first row the raw string stops right after "parametersInfo": , the record's text is
// inserted, and the final "}" closes the outer object. The other samples are complete literals.
std::vector<RequiredKeys::Case> settingsUpdaterUtilityRequestCases()
{
    return {
        recordCase<ParametersUpdateQuery>("ParametersUpdateQuery", R"({"parametersInfo": )" + parametersInfo() + "}"),
        recordCase<UpdaterVersionInfoQuery>("UpdaterVersionInfoQuery", R"({"channel": 2})"),
        recordCase<UpdaterSkipVersionQuery>("UpdaterSkipVersionQuery", R"({"skippedVersion": "My42LjE="})"),
        recordCase<UtilityBestVFSQuery>("UtilityBestVFSQuery", R"({"path": "L2hvbWUvYW5u"})"),
        recordCase<UtilityGoodPathNewSyncQuery>("UtilityGoodPathNewSyncQuery", R"({"basePath": "L2hvbWUvYW5u"})"),
        recordCase<UtilityIsPathValidForNewSyncQuery>("UtilityIsPathValidForNewSyncQuery",
                                                      R"({"path": "L2hvbWUvYW5u", "syncConfiguration": 1})"),
        recordCase<UtilitySetLaunchOnStartupQuery>("UtilitySetLaunchOnStartupQuery", R"({"enabled": false})"),
        recordCase<UtilitySetAppStateQuery>("UtilitySetAppStateQuery", R"({"key": 9, "value": "MA=="})"),
        recordCase<UtilityGetAppStateQuery>("UtilityGetAppStateQuery", R"({"key": 9})"),
        recordCase<UtilitySendLogToSupportQuery>("UtilitySendLogToSupportQuery", R"({"includeArchivedLogs": true})"),
    };
}

// Every row but one takes its sample from the corpus. UtilityHasSystemLaunchOnStartupResponse has
// its single key written inline, so it needs no seed file.
std::vector<RequiredKeys::Case> settingsUpdaterUtilityReplyCases()
{
    return {
        seedCase<ParametersInfoResponse>("reply", "ParametersInfoResponse"),
        seedCase<UpdaterVersionInfoResponse>("reply", "UpdaterVersionInfoResponse"),
        seedCase<UpdaterStateResponse>("reply", "UpdaterStateResponse"),
        seedCase<UtilityBestVFSResponse>("reply", "UtilityBestVFSResponse"),
        seedCase<UtilityGoodPathNewSyncResponse>("reply", "UtilityGoodPathNewSyncResponse"),
        seedCase<UtilityIsPathValidForNewSyncResponse>("reply", "UtilityIsPathValidForNewSyncResponse"),
        seedCase<UtilityHasLaunchOnStartupResponse>("reply", "UtilityHasLaunchOnStartupResponse"),
        recordCase<UtilityHasSystemLaunchOnStartupResponse>("UtilityHasSystemLaunchOnStartupResponse",
                                                            R"({"enabled": true})"),
        seedCase<UtilityGetAppStateResponse>("reply", "UtilityGetAppStateResponse"),
        seedCase<UtilityCheckMacOsPermissionsResponse>("reply", "UtilityCheckMacOsPermissionsResponse"),
    };
}

} // namespace

// The prefix must differ from those of the other RequiredKeysTest instantiations, as it is what
// tells their rows apart in test names and filters.
INSTANTIATE_TEST_SUITE_P(SettingsUpdaterUtilityRequests, RequiredKeysTest,
                         ::testing::ValuesIn(settingsUpdaterUtilityRequestCases()), RequiredKeys::caseName);
// Building these rows asks for the seed files while GoogleTest is registering tests, so a problem
// with a seed appears before the first test body runs.
INSTANTIATE_TEST_SUITE_P(SettingsUpdaterUtilityReplies, RequiredKeysTest,
                         ::testing::ValuesIn(settingsUpdaterUtilityReplyCases()), RequiredKeys::caseName);
