// Every request and reply body of the user, account, login, drive, search, synchronisation,
// blacklist, node, error and exclusion requests: its sample decodes, and every key of it
// (nested records and list elements included) is required.

#include "../../Support/FuzzSeeds.h"
#include "../../Support/RequiredKeys.h"

#include "LumoraCore/ServerBridge/Jobs/DTOs/AccountInfo.h"
#include "LumoraCore/ServerBridge/Jobs/DTOs/AvailableDriveResponse.h"
#include "LumoraCore/ServerBridge/Jobs/DTOs/BlacklistedNodeListQuery.h"
#include "LumoraCore/ServerBridge/Jobs/DTOs/DriveResponse.h"
#include "LumoraCore/ServerBridge/Jobs/DTOs/DriveSearchQuery.h"
#include "LumoraCore/ServerBridge/Jobs/DTOs/ErrorInfoListQuery.h"
#include "LumoraCore/ServerBridge/Jobs/DTOs/ErrorInfoListResponse.h"
#include "LumoraCore/ServerBridge/Jobs/DTOs/ExclusionAppInfoExchange.h"
#include "LumoraCore/ServerBridge/Jobs/DTOs/ExclusionTemplateInfoResponse.h"
#include "LumoraCore/ServerBridge/Jobs/DTOs/LinkQuery.h"
#include "LumoraCore/ServerBridge/Jobs/DTOs/LoginQuery.h"
#include "LumoraCore/ServerBridge/Jobs/DTOs/NewSyncQuery.h"
#include "LumoraCore/ServerBridge/Jobs/DTOs/NodeConflictInfoMetadata.h"
#include "LumoraCore/ServerBridge/Jobs/DTOs/NodeInfoResponseMetadata.h"
#include "LumoraCore/ServerBridge/Jobs/DTOs/NodePathResponse.h"
#include "LumoraCore/ServerBridge/Jobs/DTOs/NodeQuery.h"
#include "LumoraCore/ServerBridge/Jobs/DTOs/SearchResponse.h"
#include "LumoraCore/ServerBridge/Jobs/DTOs/SyncInfo.h"
#include "LumoraCore/ServerBridge/Jobs/DTOs/SyncQuery.h"
#include "LumoraCore/ServerBridge/Jobs/DTOs/UserInfoResponse.h"
#include "LumoraCore/ServerBridge/Jobs/DTOs/UserQuery.h"
#include "LumoraCore/ServerBridge/XPC/DTOs/Messages/CallbackMessage.h"
#include "LumoraCore/ServerBridge/XPC/DTOs/Messages/EmptyResponse.h"

#include <QDir>

using namespace Lumora;
using RequiredKeys::recordCase;

namespace {

// A reply row whose sample is the "params" of the reply's fuzz seed.
template <class Reply>
RequiredKeys::Case replyCase(const std::string &name, std::vector<std::string> openObjects = {})
{
    // The row name also picks the seed file, so replyCase<LoginResponse>("LoginResponse") reads
    // reply-LoginResponse.json. Renaming a row therefore means renaming its file in the corpus as
    // well. openObjects lists, as JSON pointers into the sample, the objects whose member names
    // are content and so are not treated as required keys. By default there are none, and every
    // member found in the sample counts as a key.
    return recordCase<Reply>(name, FuzzSeeds::params(QString::fromStdString("reply-" + name + ".json")),
                             std::move(openObjects));
}

// "YWJj" is the Base64 of "abc".
std::vector<RequiredKeys::Case> requestCases()
{
    // Each sample has to spell out every key of its body, because a key left out here cannot be
    // checked as required. For the same reason a list of records needs at least one complete
    // element: applicationList and exclusionTemplateList each hold one, while an empty list is
    // enough where the elements are plain ids or texts. The spelling of the keys is part of the
    // wire format. An application element says "def" where a template element says "default", and
    // NewSyncQueryAlternate has the single driveDbId in place of userDbId, accountId and driveId.
    return {
        recordCase<UserQuery>("UserQuery", R"({"userDbId": 1})"),
        recordCase<LoginQuery>("LoginQuery", R"({"code": "YWJj", "codeVerifier": "YWJj"})"),
        recordCase<DriveListQuery>("DriveListQuery", R"({"userDbId": 1})"),
        recordCase<DriveUpdateQuery>(
            "DriveUpdateQuery",
            R"({"driveInfo": {"accountId": 7, "accountName": "YWJj", "driveId": 3, "userDbId": 1, "userId": 4,
                "name": "YWJj", "color": "IzFhMmIzYw=="}})"),
        recordCase<DriveDeleteQuery>("DriveDeleteQuery", R"({"driveDbId": 3})"),
        recordCase<DriveSearchQuery>("DriveSearchQuery", R"({"syncDbId": 5, "searchString": "YWJj", "cursor": ""})"),
        recordCase<SyncQuery>("SyncQuery", R"({"syncDbId": 5})"),
        recordCase<NewSyncQuery>(
            "NewSyncQuery",
            R"({"userDbId": 1, "accountId": 2, "driveId": 3, "localFolderPath": "YWJj", "serverFolderPath": "YWJj",
                "serverFolderNodeId": "YWJj", "nimbra": true, "blackList": ["YWJj"]})"),
        recordCase<NewSyncQueryAlternate>(
            "NewSyncQueryAlternate",
            R"({"driveDbId": 3, "localFolderPath": "YWJj", "serverFolderPath": "YWJj", "serverFolderNodeId": "YWJj",
                "nimbra": false, "blackList": []})"),
        recordCase<LinkQuery>("LinkQuery", R"({"driveDbId": 3, "nodeId": "YWJj"})"),
        recordCase<SetSupportsVirtualFilesQuery>("SetSupportsVirtualFilesQuery", R"({"syncDbId": 5, "value": true})"),
        recordCase<AcknowledgeManyDeletesQuery>("AcknowledgeManyDeletesQuery", R"({"syncDbId": 5, "userChoice": 1})"),
        recordCase<BlacklistedNodeListQuery>("BlacklistedNodeListQuery", R"({"syncDbId": 5})"),
        recordCase<BlacklistedNodeSetListQuery>("BlacklistedNodeSetListQuery",
                                                R"({"syncDbId": 5, "nodeIdList": ["YWJj"]})"),
        recordCase<NodePathQuery>("NodePathQuery", R"({"syncDbId": 5, "nodeId": "YWJj"})"),
        recordCase<NodeQuery>("NodeQuery", R"({"userDbId": 1, "driveId": 3, "nodeId": "YWJj", "withPath": true})"),
        recordCase<NodeAlternateQuery>("NodeAlternateQuery", R"({"driveDbId": 3, "nodeId": "YWJj", "withPath": true})"),
        recordCase<NodeSizeQuery>("NodeSizeQuery", R"({"userDbId": 1, "driveId": 3, "nodeId": "YWJj"})"),
        recordCase<CreateMissingFoldersQuery>(
            "CreateMissingFoldersQuery",
            R"({"userDbId": 1, "driveId": 3, "parentNodeId": "YWJj", "relativePath": "YWJj"})"),
        recordCase<NodeConflictInfoQuery>("NodeConflictInfoQuery",
                                          R"({"syncDbId": 5, "relativePath": "YWJj", "replicaSide": 2})"),
        recordCase<ErrorInfoListQuery>("ErrorInfoListQuery", R"({"limit": 1000})"),
        recordCase<ErrorResolveConflictsQuery>("ErrorResolveConflictsQuery",
                                               R"({"keepLocalErrorDbIdList": [1], "keepRemoteErrorDbIdList": []})"),
        recordCase<ErrorResolveConflictsQuickQuery>("ErrorResolveConflictsQuickQuery",
                                                    R"({"errorDbIdList": [1, 2], "strategy": 3})"),
        recordCase<ExclusionAppGetListQuery>("ExclusionAppGetListQuery", R"({"default": false})"),
        recordCase<ExclusionAppSetListQuery>(
            "ExclusionAppSetListQuery",
            R"({"default": false, "applicationList": [{"appId": "YWJj", "description": "YWJj", "def": false}]})"),
        recordCase<ExclusionTemplateGetExcludedQuery>("ExclusionTemplateGetExcludedQuery", R"({"name": "YWJj"})"),
        recordCase<ExclusionTemplateGetListQuery>("ExclusionTemplateGetListQuery", R"({"default": true})"),
        recordCase<ExclusionTemplateSetUserListQuery>(
            "ExclusionTemplateSetUserListQuery",
            R"({"exclusionTemplateList": [{"template": "YWJj", "warning": true, "default": false}]})"),
    };
}

// These samples come from the fuzz corpus instead of being written inline, so one set of files
// serves the fuzzer, these rows and FuzzSeedsTest below. A new reply type needs both a row here
// and a reply-<name>.json file whose "params" shows every key, with at least one element in each
// list of records. Editing a seed changes what is checked here: a key removed from the file is no
// longer tested as required.
std::vector<RequiredKeys::Case> replyCases()
{
    // The string passed to replyCase must match the seed's file name exactly, while the template
    // argument decides which record decodes it. Nothing ties the two together at compile time, so
    // a row copied from its neighbour needs both changed.
    return {
        replyCase<UserInfoListResponse>("UserInfoListResponse"),
        replyCase<UserDbIdsListResponse>("UserDbIdsListResponse"),
        replyCase<AccountListResponse>("AccountListResponse"),
        replyCase<LoginResponse>("LoginResponse"),
        replyCase<DriveInfoListResponse>("DriveInfoListResponse"),
        replyCase<DriveListResponse>("DriveListResponse"),
        replyCase<SearchInfoList>("SearchInfoList"),
        replyCase<SyncInfoList>("SyncInfoList"),
        replyCase<SyncInfoSingle>("SyncInfoSingle"),
        replyCase<LinkResponse>("LinkResponse"),
        replyCase<SyncStatusResponse>("SyncStatusResponse"),
        replyCase<OfflineFilesSizeResponse>("OfflineFilesSizeResponse"),
        replyCase<BlacklistedNodeListResponse>("BlacklistedNodeListResponse"),
        replyCase<NodePathResponse>("NodePathResponse"),
        replyCase<NodeInfoResponse>("NodeInfoResponse"),
        replyCase<NodeSubfoldersResponse>("NodeSubfoldersResponse"),
        replyCase<NodeSizeResponse>("NodeSizeResponse"),
        replyCase<CreateMissingFoldersResponse>("CreateMissingFoldersResponse"),
        replyCase<NodeConflictInfoResponse>("NodeConflictInfoResponse"),
        replyCase<ErrorInfoListResponse>("ErrorInfoListResponse"),
        replyCase<ExclusionAppGetListResponse>("ExclusionAppGetListResponse"),
        replyCase<ExclusionAppSetListResponse>("ExclusionAppSetListResponse"),
        // The table's members are data, not keys.
        replyCase<ExclusionAppGetFetchingAppListResponse>("ExclusionAppGetFetchingAppListResponse",
                                                          {"/applicationTable"}),
        replyCase<ExclusionTemplateGetExcludedResponse>("ExclusionTemplateGetExcludedResponse"),
        replyCase<ExclusionTemplateGetListResponse>("ExclusionTemplateGetListResponse"),
        replyCase<ExclusionTemplateSetUserListResponse>("ExclusionTemplateSetUserListResponse"),
    };
}

} // namespace

// GoogleTest calls requestCases() and replyCases() while it registers parameterised tests during
// its initialisation, not during static initialisation and not inside a test body. All rows are
// built even when a filter selects a single test. Names returned by the name generator must be
// unique within one instantiation and may hold only letters, digits and underscores, which the
// record type names used as row names satisfy.
INSTANTIATE_TEST_SUITE_P(JobRequests, RequiredKeysTest, ::testing::ValuesIn(requestCases()), RequiredKeys::caseName);
INSTANTIATE_TEST_SUITE_P(JobReplies, RequiredKeysTest, ::testing::ValuesIn(replyCases()), RequiredKeys::caseName);

// The fuzzer's seeds must stay valid replies, or it starts from nothing.
TEST(FuzzSeedsTest, EveryReplySeedIsASuccessfulReplyEnvelope)
{
    // The pattern picks up every reply seed in the directory, including those used by rows of
    // other tests, such as reply-UpdaterStateResponse.json. A newly added seed is thus checked
    // without an edit here. The directory macro must expand to a string literal, since
    // QStringLiteral accepts nothing else. entryList() returns bare file names, which is the form
    // FuzzSeeds::seed() is given below.
    const QStringList seeds =
        QDir(QStringLiteral(LUMORA_FUZZ_CORPUS_DIR)).entryList({QStringLiteral("reply-*.json")}, QDir::Files);
    // QDir lists a missing directory as empty instead of failing. Without this assertion a wrong
    // corpus path would make the loop run zero times and the test pass.
    ASSERT_FALSE(seeds.isEmpty());
    for (const QString &seed : seeds) {
        // EmptyResponse serves as the body type for every seed, so this looks at the envelope
        // alone, whatever the "params" hold; the bodies are covered by the required-key rows. An
        // exception from decodeJson is not caught here and ends the test at that seed.
        const CallbackMessage<EmptyResponse> header = decodeJson<CallbackMessage<EmptyResponse>>(FuzzSeeds::seed(seed));
        // validate() reports a bad envelope by throwing. The expectation is not fatal, so the
        // remaining seeds are still checked, and the streamed file name tells which one failed.
        EXPECT_NO_THROW(header.validate()) << seed.toStdString();
    }
}
