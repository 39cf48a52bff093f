/*
 * Checks the settings body in both directions, starting from one filled ParametersInfo that the
 * tests share. The settings are encoded, then either decoded again, inspected as parsed JSON, or
 * changed in one place and decoded once more. Together the tests fix the wire form, the tolerance
 * for unknown keys, the refusal of values of the wrong type or range, and the hiding of the proxy
 * password in descriptions.
 */
#include "LumoraCore/ServerBridge/Jobs/DTOs/ParametersInfo.h"
#include "LumoraCore/Utils/Json/DecodingError.h"
#include "LumoraCore/Utils/Json/JsonDocument.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

using namespace Lumora;

namespace {

// The values are positional, so their order must follow the fields of ParametersInfo. Neighbouring
// booleans differ (monoIcons true, autoStart false, moveToTrash true), so two swapped fields show
// up in the read-back test.
ParametersInfo settings()
{
    return {LMC::Language{3},
            true,
            false,
            true,
            LMC::NotificationsDisabled{2},
            true,
            LMC::LogLevel{4},
            true,
            false,
            ProxyConfigInfo{LMC::ProxyType{2}, QStringLiteral("proxy.example.org"), 1080, true, QStringLiteral("ann"),
                            QStringLiteral("pässword")},
            true,
            75,
            LMC::DistributionChannel{1},
            false,
            true,
            false};
}

nlohmann::ordered_json asJson(const QByteArray &bytes)
{
    return nlohmann::ordered_json::parse(bytes.toStdString());
}

TEST(ParametersBodiesTest, AnUpdateReadsBackAsTheSameSettings)
{
    // Encoded as the update query but decoded as the info reply: this works only while both bodies
    // keep the same "parametersInfo" record.
    const QByteArray update = encodeJson<ParametersUpdateQuery>(ParametersUpdateQuery{settings()});
    const ParametersInfo readBack = decodeJson<ParametersInfoResponse>(update).parametersInfo;

    EXPECT_EQ(readBack.language, LMC::Language{3});
    EXPECT_TRUE(readBack.monoIcons);
    EXPECT_FALSE(readBack.autoStart);
    EXPECT_TRUE(readBack.moveToTrash);
    EXPECT_EQ(readBack.notificationsDisabled, LMC::NotificationsDisabled{2});
    EXPECT_TRUE(readBack.useLog);
    EXPECT_EQ(readBack.logLevel, LMC::LogLevel{4});
    EXPECT_TRUE(readBack.extendedLog);
    EXPECT_FALSE(readBack.purgeOldLogs);
    EXPECT_EQ(readBack.proxyConfigInfo.type, LMC::ProxyType{2});
    EXPECT_EQ(readBack.proxyConfigInfo.hostName, QStringLiteral("proxy.example.org"));
    EXPECT_EQ(readBack.proxyConfigInfo.port, 1080);
    EXPECT_TRUE(readBack.proxyConfigInfo.needsAuth);
    EXPECT_EQ(readBack.proxyConfigInfo.user, QStringLiteral("ann"));
    EXPECT_EQ(readBack.proxyConfigInfo.pwd, QStringLiteral("pässword"));
    EXPECT_TRUE(readBack.darkTheme);
    EXPECT_EQ(readBack.maxAllowedCpu, 75);
    EXPECT_EQ(readBack.distributionChannel, LMC::DistributionChannel{1});
    EXPECT_FALSE(readBack.sentryEnabled);
    EXPECT_TRUE(readBack.matomoEnabled);
    EXPECT_FALSE(readBack.askBeforeDelete);

    const auto wire = asJson(update);
    // Sixteen counts the top-level settings, with the whole proxy record as one. A new field in
    // ParametersInfo has to raise this number and get its own read-back expectation.
    EXPECT_EQ(wire["parametersInfo"].size(), 16u);
    EXPECT_EQ(wire["parametersInfo"]["proxyConfigInfo"]["hostName"], "cHJveHkuZXhhbXBsZS5vcmc=");
    // The ä makes the character set matter: Base64 is taken over the UTF-8 bytes, and Latin-1
    // would give a different text.
    EXPECT_EQ(wire["parametersInfo"]["proxyConfigInfo"]["pwd"],
              QStringLiteral("pässword").toUtf8().toBase64().toStdString());
}

TEST(ParametersBodiesTest, DescriptionsNeverShowTheProxyPassword)
{
    const QString text = describeJson<ParametersUpdateQuery>(ParametersUpdateQuery{settings()});
    EXPECT_FALSE(text.contains(QStringLiteral("pässword")));
    // The Base64 form must be absent as well, since anyone can turn it back into the password.
    EXPECT_FALSE(text.contains(QString::fromLatin1(QStringLiteral("pässword").toUtf8().toBase64())));
    // The marker proves that the password was replaced, not that the whole proxy record was left
    // out; the host name below is still readable.
    EXPECT_TRUE(text.contains(QString::fromLatin1(JsonWriter::kRedacted)));
    EXPECT_TRUE(text.contains(QStringLiteral("proxy.example.org")));
}

TEST(ParametersBodiesTest, EmptyProxyTextsTravelAsEmptyBase64AndUnknownKeysAreIgnored)
{
    ParametersInfo info = settings();
    info.proxyConfigInfo = ProxyConfigInfo{LMC::ProxyType{0}, QString(), 0, false, QString(), QString()};
    auto wire = asJson(encodeJson<ParametersInfoResponse>(ParametersInfoResponse{info}));
    EXPECT_EQ(wire["parametersInfo"]["proxyConfigInfo"]["user"], "");
    EXPECT_EQ(wire["parametersInfo"]["proxyConfigInfo"]["pwd"], "");

    // One unknown key goes into the outer record and one, holding null, into the nested record, so
    // both levels have to skip what they do not know.
    wire["parametersInfo"]["themeColour"] = "blue";
    wire["parametersInfo"]["proxyConfigInfo"]["pacUrl"] = nullptr;
    const auto decoded = decodeJson<ParametersInfoResponse>(QByteArray::fromStdString(wire.dump()));
    EXPECT_EQ(decoded.parametersInfo.proxyConfigInfo.hostName, QString());
}

TEST(ParametersBodiesTest, RejectsNumbersOutsideTheirRangeAndTextsThatAreNoBase64)
{
    const auto wire = asJson(encodeJson<ParametersInfoResponse>(ParametersInfoResponse{settings()}));
    // Each call changes a fresh copy, so exactly one value is wrong at a time. The pointer must
    // name an existing key: a mistyped one would add an unknown key, which decoding ignores, and
    // the expected exception would not come.
    const auto failsWith = [&](const std::string &pointer, const nlohmann::ordered_json &value) {
        nlohmann::ordered_json changed = wire;
        changed[nlohmann::ordered_json::json_pointer(pointer)] = value;
        EXPECT_THROW(decodeJson<ParametersInfoResponse>(QByteArray::fromStdString(changed.dump())), DecodingError)
            << pointer << " = " << value.dump();
    };
    // 2147483648 is one above the largest signed 32-bit integer, and -2147483649 below is one
    // under the smallest.
    failsWith("/parametersInfo/maxAllowedCpu", 2147483648LL);
    failsWith("/parametersInfo/proxyConfigInfo/port", -2147483649LL);
    failsWith("/parametersInfo/proxyConfigInfo/port", 80.5);
    // Numbers do not stand in for booleans, not even 0 or 1.
    failsWith("/parametersInfo/useLog", 1);
    failsWith("/parametersInfo/proxyConfigInfo/hostName", "proxy.example.org");
    // "YW5u" alone is the valid Base64 of "ann"; the trailing line break is enough to have it
    // refused.
    failsWith("/parametersInfo/proxyConfigInfo/user", "YW5u\n");
}

} // namespace
