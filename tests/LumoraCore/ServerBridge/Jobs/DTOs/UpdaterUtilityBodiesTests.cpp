/*
 * Checks the updater and utility bodies against exact JSON bytes. Queries are encoded and compared
 * as a whole, which fixes key names, key order and the compact form without spaces. Replies are
 * decoded from literals, and spaces between their tokens are accepted. Bad input, such as a
 * missing key, a number in place of a boolean or a text that is not UTF-8, has to end in
 * DecodingError.
 */
#include "LumoraCore/ServerBridge/Jobs/DTOs/UpdaterVersionInfoQuery.h"
#include "LumoraCore/ServerBridge/Jobs/DTOs/UtilityBestVFSQuery.h"
#include "LumoraCore/ServerBridge/Jobs/DTOs/UtilityGetAppStateQuery.h"
#include "LumoraCore/ServerBridge/Jobs/DTOs/UtilityGoodPathNewSyncQuery.h"
#include "LumoraCore/ServerBridge/Jobs/DTOs/UtilityIsPathValidForNewSyncQuery.h"
#include "LumoraCore/ServerBridge/Jobs/DTOs/UtilitySendLogToSupportQuery.h"
#include "LumoraCore/ServerBridge/Jobs/DTOs/UtilitySetLaunchOnStartupQuery.h"
#include "LumoraCore/Utils/Json/DecodingError.h"
#include "LumoraCore/Utils/Json/JsonDocument.h"

#include <gtest/gtest.h>

using namespace Lumora;

namespace {

TEST(UpdaterBodiesTest, QueriesCarryTheChannelAndTheSkippedTagAsBase64)
{
    EXPECT_EQ(encodeJson<UpdaterVersionInfoQuery>(UpdaterVersionInfoQuery{LMC::DistributionChannel{2}}),
              QByteArray(R"({"channel":2})"));
    // The space in the tag is ordinary content: the tag is encoded as it stands, neither trimmed
    // nor parsed as a version number.
    EXPECT_EQ(encodeJson<UpdaterSkipVersionQuery>(UpdaterSkipVersionQuery{QStringLiteral("3.6.1 beta")}),
              QByteArray(R"({"skippedVersion":"My42LjEgYmV0YQ=="})"));
}

TEST(UpdaterBodiesTest, TheVersionReplyNeedsItsVersionAndKeepsTheDownloadTextAsText)
{
    const auto reply = decodeJson<UpdaterVersionInfoResponse>(QByteArray(
        R"({"versionInfo": {"channel": 1, "tag": "My42LjE=", "buildVersion": 9223372036854775808,
            "downloadUrl": "OjovL25vdCBhIHVybA==", "checksum": "", "minOsVersion": "", "minAppVersion": ""}})"));
    const VersionInfo version = reply.versionInfo.asVersionInfo();
    // 9223372036854775808 is 2^63, one more than a signed 64-bit integer can hold, so the build
    // number has to stay unsigned from the wire to VersionInfo.
    EXPECT_EQ(version.buildVersion, 9223372036854775808ULL);
    // The text is no valid URL, yet it arrives unchanged; whoever opens the download has to deal
    // with a malformed address.
    EXPECT_EQ(version.downloadUrl, QStringLiteral(":://not a url"));
    EXPECT_EQ(version.checksum, QString());

    // The outer key is "versionInfo". With "version" in its place the required record is missing,
    // and no empty version is made up.
    EXPECT_THROW(decodeJson<UpdaterVersionInfoResponse>(QByteArray(R"({"version": {}})")), DecodingError);
    // An update state without a named enumerator still decodes and keeps its number.
    EXPECT_EQ(decodeJson<UpdaterStateResponse>(QByteArray(R"({"updateState": 77})")).updateState, LMC::UpdateState{77});
}

TEST(UtilityBodiesTest, TheThreeLaunchAtLoginBodiesShareTheirOneKey)
{
    // All three bodies are the single key "enabled", so a change to that key or its type affects
    // the request and both replies at once.
    EXPECT_EQ(encodeJson<UtilitySetLaunchOnStartupQuery>(UtilitySetLaunchOnStartupQuery{{true}}),
              QByteArray(R"({"enabled":true})"));
    EXPECT_EQ(encodeJson<UtilityHasLaunchOnStartupResponse>(UtilityHasLaunchOnStartupResponse{{false}}),
              QByteArray(R"({"enabled":false})"));
    EXPECT_EQ(encodeJson<UtilityHasSystemLaunchOnStartupResponse>(UtilityHasSystemLaunchOnStartupResponse{{true}}),
              QByteArray(R"({"enabled":true})"));
    EXPECT_TRUE(decodeJson<UtilityHasSystemLaunchOnStartupResponse>(QByteArray(R"({"enabled": true})")).enabled);
    // 1 is not read as true; the value must be a JSON boolean.
    EXPECT_THROW(decodeJson<UtilityHasLaunchOnStartupResponse>(QByteArray(R"({"enabled": 1})")), DecodingError);
}

TEST(UtilityBodiesTest, RequestBodiesWriteTheirTextsAsBase64)
{
    EXPECT_EQ(encodeJson<UtilityBestVFSQuery>(UtilityBestVFSQuery{QStringLiteral("/home/ann")}),
              QByteArray(R"({"path":"L2hvbWUvYW5u"})"));
    // An empty path still writes its key, with "" as the value.
    EXPECT_EQ(encodeJson<UtilityGoodPathNewSyncQuery>(UtilityGoodPathNewSyncQuery{QString()}),
              QByteArray(R"({"basePath":""})"));
    // Only texts become Base64. Enumerations such as the configuration here, or the state key
    // below, are written as their plain integer.
    EXPECT_EQ(encodeJson<UtilityIsPathValidForNewSyncQuery>(
                  UtilityIsPathValidForNewSyncQuery{QStringLiteral("/x"), LMC::SyncConfiguration{1}}),
              QByteArray(R"({"path":"L3g=","syncConfiguration":1})"));
    EXPECT_EQ(encodeJson<UtilitySetAppStateQuery>(UtilitySetAppStateQuery{LMC::AppStateKey{9}, QStringLiteral("0")}),
              QByteArray(R"({"key":9,"value":"MA=="})"));
    EXPECT_EQ(encodeJson<UtilityGetAppStateQuery>(UtilityGetAppStateQuery{LMC::AppStateKey{9}}),
              QByteArray(R"({"key":9})"));
    EXPECT_EQ(encodeJson<UtilitySendLogToSupportQuery>(UtilitySendLogToSupportQuery{false}),
              QByteArray(R"({"includeArchivedLogs":false})"));
}

TEST(UtilityBodiesTest, RepliesDecodeTheirTextsStrictly)
{
    // Both texts are present in this reply, the path and the message. The decoder does not treat
    // them as alternatives, as the next failure shows.
    const auto found = decodeJson<UtilityGoodPathNewSyncResponse>(
        QByteArray(R"({"goodPath": "L2hvbWUvYW5uL0x1bW9yYSAoMik=", "errorMessage": "Tm8gc3BhY2U="})"));
    EXPECT_EQ(found.goodPath, QStringLiteral("/home/ann/Lumora (2)"));
    EXPECT_EQ(found.errorMessage, QStringLiteral("No space"));

    // goodPath alone is not enough: errorMessage is required even when a path is returned.
    EXPECT_THROW(decodeJson<UtilityGoodPathNewSyncResponse>(QByteArray(R"({"goodPath": "L2hvbWU="})")), DecodingError);
    // The Base64 is well formed and yields the single byte 0xFF, so it is the UTF-8 check after it
    // that refuses the text; the byte is not replaced by a substitute character.
    EXPECT_THROW(decodeJson<UtilityGetAppStateResponse>(QByteArray(R"({"value": "/w=="})")),
                 DecodingError); // not UTF-8
    // An empty value is a valid text, unlike a missing key, and decodes to an empty string.
    EXPECT_EQ(decodeJson<UtilityGetAppStateResponse>(QByteArray(R"({"value": ""})")).value, QString());
    // Negative numbers pass through enumerations as well; no range is checked at this level.
    EXPECT_EQ(decodeJson<UtilityBestVFSResponse>(QByteArray(R"({"bestMode": -3})")).bestMode, LMC::VirtualFileMode{-3});
}

} // namespace
