/*
 * Decodes the JSON payloads of error, updater, log upload and notification signals and checks the
 * typed values, in some cases after a conversion to the domain type or an encoding round trip.
 * Texts in these payloads travel as Base64 and enums as bare integers, so the expected strings are
 * the decoded forms of the samples. Error records start from one valid sample, which a test copies
 * and damages in one place to show that decoding throws.
 */
#include "LumoraCore/ServerBridge/Signal/DTOs/ErrorInfoSignal.h"
#include "LumoraCore/ServerBridge/Signal/DTOs/LogUploadStatusSignal.h"
#include "LumoraCore/ServerBridge/Signal/DTOs/NotificationSignal.h"
#include "LumoraCore/ServerBridge/Signal/DTOs/UpdaterShowDialogSignal.h"
#include "LumoraCore/Utils/Json/DecodingError.h"
#include "LumoraCore/Utils/Json/JsonDocument.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

using namespace Lumora;

namespace {

nlohmann::ordered_json errorRecord()
{
    // Parsed anew on each call, so a test can edit its copy freely. The encoded texts include
    // "dXBsb2Fk" for "upload" and "RG9jcy/DqS50eHQ=" for "Docs/é.txt", whose é takes two UTF-8
    // bytes.
    return nlohmann::ordered_json::parse(
        R"({"dbId": 12, "syncDbId": 7, "time": 1767225600, "level": 4, "functionName": "dXBsb2Fk",
            "workerName": "ZXhlY3V0b3I=", "exitCode": 6, "exitCause": 18, "localNodeId": "", "remoteNodeId": "",
            "nodeType": 1, "path": "RG9jcy/DqS50eHQ=", "conflictType": 9, "cancelType": 3, "inconsistencyType": 34,
            "destinationPath": "cmVzY3VlZA==", "autoResolved": true})");
}

ErrorInfoSignal decodeError(const nlohmann::ordered_json &record)
{
    // The nested braces build an object with the single key errorInfo, since nlohmann reads a list
    // of pairs that start with a string as an object.
    return decodeJson<ErrorInfoSignal>(QByteArray::fromStdString(nlohmann::ordered_json{{"errorInfo", record}}.dump()));
}

TEST(ErrorInfoSignalTest, TheRecordBecomesTheDomainErrorFieldForField)
{
    const ErrorInfoMetadata record = decodeError(errorRecord()).errorInfo;
    EXPECT_EQ(record.time, 1767225600.0); // an integer is that many seconds
    // EnumEnd is the value 4 here, and it decodes like any other level instead of being refused.
    EXPECT_EQ(record.level, LMC::ErrorLevel::EnumEnd);

    const ErrorInfo error = makeErrorInfo(record);
    EXPECT_EQ(error.dbId, 12);
    EXPECT_EQ(error.synchroDbId, 7);
    EXPECT_EQ(error.time, 1767225600.0);
    EXPECT_EQ(error.level, LMC::ErrorLevel{4});
    EXPECT_EQ(error.functionName, QStringLiteral("upload"));
    EXPECT_EQ(error.workerName, QStringLiteral("executor"));
    EXPECT_EQ(error.exitCode, LMC::ExitCode::BackError);
    EXPECT_EQ(error.exitCause, LMC::ExitCause::FileLocked);
    // Empty Base64 gives an empty string. QString compares null and empty as equal, so this does
    // not tell the two apart.
    EXPECT_EQ(error.localNodeId, QString());
    EXPECT_EQ(error.remoteNodeId, QString());
    EXPECT_EQ(error.nodeType, LMC::NodeType::File);
    EXPECT_EQ(error.path, QStringLiteral("Docs/é.txt"));
    EXPECT_EQ(error.conflictType, LMC::ConflictType::EditEdit);
    EXPECT_EQ(error.cancelType, LMC::CancelType{3});
    EXPECT_EQ(error.inconsistencyType, LMC::InconsistencyType{34});
    EXPECT_EQ(error.destinationPath, QStringLiteral("rescued"));
    EXPECT_TRUE(error.autoResolved);
}

TEST(ErrorInfoSignalTest, EncodingAndDecodingAgainKeepsTheSeventeenValues)
{
    const ErrorInfoSignal signal = decodeError(errorRecord());
    const QByteArray encoded = encodeJson<ErrorInfoSignal>(signal);
    // Counting the keys of the encoded text catches a field that the encoder drops or adds, which
    // the comparison of the domain values might not show.
    EXPECT_EQ(nlohmann::ordered_json::parse(encoded.toStdString())["errorInfo"].size(), 17u);
    EXPECT_EQ(makeErrorInfo(decodeJson<ErrorInfoSignal>(encoded).errorInfo), makeErrorInfo(signal.errorInfo));
}

TEST(ErrorInfoSignalTest, FailsWithoutAutoResolvedOrWithATextThatIsNoBase64)
{
    nlohmann::ordered_json record = errorRecord();
    record.erase("autoResolved");
    EXPECT_THROW(decodeError(record), DecodingError);

    // Starts again from the full sample, so that the bad path is the only fault left and the
    // missing key cannot cause the second throw.
    record = errorRecord();
    record["path"] = "not base64!";
    EXPECT_THROW(decodeError(record), DecodingError);
}

TEST(ErrorRemovedSignalTest, CarriesTheRemovedErrorsId)
{
    EXPECT_EQ(decodeJson<ErrorRemovedSignal>(QByteArray(R"({"errorDbId": -1})")).errorDbId, -1);
}

TEST(UpdaterSignalTest, TheDialogSignalNeedsTheWholeVersion)
{
    // The build number is 2^64 - 1, which a signed 64-bit integer or a double could not hold
    // exactly. The download address decodes to "not a url", showing that it is kept as plain text
    // without a check of its form.
    nlohmann::ordered_json version = nlohmann::ordered_json::parse(
        R"({"channel": 9, "tag": "My42LjE=", "buildVersion": 18446744073709551615, "downloadUrl": "bm90IGEgdXJs",
            "checksum": "", "minOsVersion": "MTIuNA==", "minAppVersion": "My4wLjA="})");
    const auto signal = decodeJson<UpdaterShowDialogSignal>(
        QByteArray::fromStdString(nlohmann::ordered_json{{"versionInfo", version}}.dump()));
    const VersionInfo offered = signal.versionInfo.asVersionInfo();
    EXPECT_EQ(offered.channel, LMC::DistributionChannel{9});
    EXPECT_EQ(offered.tag, QStringLiteral("3.6.1"));
    EXPECT_EQ(offered.buildVersion, std::numeric_limits<quint64>::max());
    EXPECT_EQ(offered.downloadUrl, QStringLiteral("not a url"));
    EXPECT_EQ(offered.checksum, QString());
    EXPECT_EQ(offered.minOsVersion, QStringLiteral("12.4"));
    EXPECT_EQ(offered.minAppVersion, QStringLiteral("3.0.0"));

    // The same version decoded a moment ago, so the missing key alone makes it fail.
    version.erase("minAppVersion");
    EXPECT_THROW(decodeJson<UpdaterShowDialogSignal>(
                     QByteArray::fromStdString(nlohmann::ordered_json{{"versionInfo", version}}.dump())),
                 DecodingError);

    EXPECT_EQ(decodeJson<UpdaterStateChangedSignal>(QByteArray(R"({"updateState": 4})")).updateState,
              LMC::UpdateState{4});
}

TEST(LogUploadStatusSignalTest, KeepsAnyStateAndNeedsThePercentage)
{
    const auto done = decodeJson<LogUploadStatusSignal>(QByteArray(R"({"state": 3, "percentage": 100})"));
    EXPECT_EQ(done.state, LMC::LogUploadState{3});
    EXPECT_EQ(done.percentage, 100);
    // State 9 comes out with the same number; decoding does not map it to a fallback.
    EXPECT_EQ(decodeJson<LogUploadStatusSignal>(QByteArray(R"({"state": 9, "percentage": 0})")).state,
              LMC::LogUploadState{9});
    EXPECT_THROW(decodeJson<LogUploadStatusSignal>(QByteArray(R"({"state": 3})")), DecodingError);
}

TEST(NotificationSignalTest, TextsRoundTripAndBadBase64Fails)
{
    // The message mixes accents, a symbol and Chinese characters, so it survives only if both
    // directions agree on the text encoding beneath the Base64.
    const NotificationSignal notification{QString(), QStringLiteral("Synchronisation terminée ✓ 同步")};
    const QByteArray encoded = encodeJson<NotificationSignal>(notification);
    EXPECT_EQ(nlohmann::json::parse(encoded.toStdString())["title"], "");
    const auto decoded = decodeJson<NotificationSignal>(encoded);
    EXPECT_EQ(decoded.title, QString());
    EXPECT_EQ(decoded.message, notification.message);

    // "a-b_" belongs to the URL-safe Base64 alphabet; the standard one has + and / in place of -
    // and _, and the decoder accepts only that.
    EXPECT_THROW(decodeJson<NotificationSignal>(QByteArray(R"({"title": "", "message": "a-b_"})")), DecodingError);
}

} // namespace
