/*
 * Checks the JSON form of the value records sent over the bridge: key names and order, number
 * ranges and which documents are refused. Records go through encodeJson and decodeJson, either
 * against a literal document or in a round trip. Cases that are awkward to write out are made by
 * editing a good document and decoding the result.
 */
#include "LumoraCore/ServerBridge/XPC/DTOs/DomainValueCodings.h"

#include "LumoraCore/Utils/Json/JsonDocument.h"
#include "LumoraCore/Utils/Json/JsonTree.h"

#include <gtest/gtest.h>

#include <limits>

using namespace Lumora;

TEST(ExclusionTemplateInfoTest, CodesPlainKeysNamedAfterTheFields)
{
    const ExclusionTemplateInfo rule{"*.tmp", true, false};
    EXPECT_EQ(encodeJson<ExclusionTemplateInfo>(rule), R"({"template":"*.tmp","warning":true,"default":false})");
    const ExclusionTemplateInfo read =
        decodeJson<ExclusionTemplateInfo>(R"({"default":true,"warning":false,"template":"~*"})");
    EXPECT_EQ(read.template_, "~*");
    EXPECT_TRUE(read.default_);
    // The key warning is absent here and holds a string in the next document; neither is replaced
    // by false.
    EXPECT_THROW(decodeJson<ExclusionTemplateInfo>(R"({"template":"a","default":true})"), DecodingError);
    EXPECT_THROW(decodeJson<ExclusionTemplateInfo>(R"({"template":"a","warning":"yes","default":true})"),
                 DecodingError);
}

TEST(VersionInfoTest, DecodesTheFullUInt64RangeAndAnyChannelNumber)
{
    // 18446744073709551615 is 2^64 - 1: too large for a signed 64-bit integer, and a double would
    // round it to 2^64.
    const QByteArray json =
        R"({"channel":9,"tag":"5.2.1","buildVersion":18446744073709551615,"downloadUrl":"https://d",)"
        R"("checksum":"abc","minOsVersion":"12.4","minAppVersion":"5.0"})";
    const VersionInfo version = decodeJson<VersionInfo>(json);
    EXPECT_EQ(version.channel, LMC::DistributionChannel{9});
    EXPECT_EQ(version.buildVersion, std::numeric_limits<quint64>::max());
    EXPECT_EQ(encodeJson<VersionInfo>(version), json);

    QByteArray negative = json;
    // The value -1 has to be refused, not wrapped round to the maximum.
    negative.replace("18446744073709551615", "-1");
    EXPECT_THROW(decodeJson<VersionInfo>(negative), DecodingError);
    QByteArray missing = json;
    // The comma goes with the member, so the text stays valid JSON and the error comes from the
    // absent key.
    missing.replace(R"(,"minAppVersion":"5.0")", "");
    EXPECT_THROW(decodeJson<VersionInfo>(missing), DecodingError);
}

TEST(SynchroNodeTest, CodingRoundTripsAllSixteenFields)
{
    const SynchroNode node{12,
                           LMC::NodeType::File,
                           "/a",
                           "/b",
                           "l1",
                           "r1",
                           LMC::SyncDirection{2},
                           LMC::SyncFileInstruction{3},
                           LMC::SyncFileStatus{6},
                           LMC::ConflictType::EditEdit,
                           LMC::InconsistencyType{1},
                           LMC::CancelType{4},
                           QDateTime::fromMSecsSinceEpoch(1'700'000'000'123, Qt::UTC),
                           1LL << 40,
                           55,
                           "oops"};
    const QByteArray json = encodeJson<SynchroNode>(node);
    const Json root = Json::parse(json.toStdString());
    EXPECT_EQ(root.size(), 16u);
    // Milliseconds become fractional seconds: 1700000000123 is written as 1700000000.123.
    EXPECT_EQ(root["date"], 1700000000.123);
    EXPECT_EQ(decodeJson<SynchroNode>(json), node);
}

TEST(SynchroNodeTest, ADateBeyondWhatADateHoldsDecodesAsNoDate)
{
    SynchroNode node;
    node.date = QDateTime::fromSecsSinceEpoch(1, Qt::UTC);
    Json root = Json::parse(encodeJson<SynchroNode>(node).toStdString());
    // 1e300 seconds is far past what 64-bit milliseconds can count, yet the record still decodes,
    // with an invalid date.
    root["date"] = 1e300;
    const QByteArray json = serializeJson(root);
    EXPECT_FALSE(decodeJson<SynchroNode>(json).date.isValid());
}
