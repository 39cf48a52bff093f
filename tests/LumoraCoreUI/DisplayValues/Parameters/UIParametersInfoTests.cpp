/*
 * Exercises the conversion between the engine's ParametersInfo and the display model
 * UIParametersInfo in both directions, then the proxy part by itself. The settings tests mostly
 * start from engineSettings(), build a model from it and write that model back with
 * copyToParametersInfo, whose first argument is the base that supplies the fields the model lacks.
 * A ReportingContainer travels through the conversions and gathers their messages. Its take()
 * returns what has gathered and leaves the list empty, so a later emptiness check in the same test
 * covers just the steps since the previous take().
 */
#include "LumoraCoreUI/DisplayValues/Parameters/UIParametersInfo.h"

#include "support/ReportingContainer.h"

#include <QDebug>

#include <gtest/gtest.h>

#include <limits>

using namespace Lumora;

namespace {

// Engine settings whose fields all differ from the defaults of both sides.
ParametersInfo engineSettings()
{
    // Designated initializers have to follow the declaration order of ParametersInfo. A field left
    // out here would quietly take its default, and the round-trip test could then no longer tell a
    // copied value from an untouched one. The proxy part is positional: type, host, port,
    // needsAuth, user, password.
    return ParametersInfo{
        .language = LMC::Language{3},
        .monoIcons = true,
        .autoStart = false,
        .moveToTrash = false,
        .notificationsDisabled = LMC::NotificationsDisabled{2},
        .useLog = false,
        .logLevel = LMC::LogLevel{0},
        .extendedLog = false,
        .purgeOldLogs = false,
        .proxyConfigInfo = {LMC::ProxyType{3}, "proxy.example", 3128, true, "jane", "s3cret"},
        .darkTheme = true,
        .maxAllowedCpu = 42,
        .distributionChannel = LMC::DistributionChannel{2},
        .sentryEnabled = false,
        .matomoEnabled = false,
        .askBeforeDelete = true,
    };
}

// Compares field by field with non-fatal checks, so one run names each field that differs. A field
// added to ParametersInfo has to be added here by hand, otherwise the tests using this helper pass
// without looking at it.
void expectSameSettings(const ParametersInfo &actual, const ParametersInfo &expected)
{
    EXPECT_EQ(actual.language, expected.language);
    EXPECT_EQ(actual.monoIcons, expected.monoIcons);
    EXPECT_EQ(actual.autoStart, expected.autoStart);
    EXPECT_EQ(actual.moveToTrash, expected.moveToTrash);
    EXPECT_EQ(actual.notificationsDisabled, expected.notificationsDisabled);
    EXPECT_EQ(actual.useLog, expected.useLog);
    EXPECT_EQ(actual.logLevel, expected.logLevel);
    EXPECT_EQ(actual.extendedLog, expected.extendedLog);
    EXPECT_EQ(actual.purgeOldLogs, expected.purgeOldLogs);
    EXPECT_EQ(actual.proxyConfigInfo.type, expected.proxyConfigInfo.type);
    EXPECT_EQ(actual.proxyConfigInfo.hostName, expected.proxyConfigInfo.hostName);
    EXPECT_EQ(actual.proxyConfigInfo.port, expected.proxyConfigInfo.port);
    EXPECT_EQ(actual.proxyConfigInfo.needsAuth, expected.proxyConfigInfo.needsAuth);
    EXPECT_EQ(actual.proxyConfigInfo.user, expected.proxyConfigInfo.user);
    // Comparing inside EXPECT_TRUE keeps both passwords out of the failure output, where EXPECT_EQ
    // would print them.
    EXPECT_TRUE(actual.proxyConfigInfo.pwd == expected.proxyConfigInfo.pwd) << "password differs";
    EXPECT_EQ(actual.darkTheme, expected.darkTheme);
    EXPECT_EQ(actual.maxAllowedCpu, expected.maxAllowedCpu);
    EXPECT_EQ(actual.distributionChannel, expected.distributionChannel);
    EXPECT_EQ(actual.sentryEnabled, expected.sentryEnabled);
    EXPECT_EQ(actual.matomoEnabled, expected.matomoEnabled);
    EXPECT_EQ(actual.askBeforeDelete, expected.askBeforeDelete);
}

} // namespace

// Reads the fixture into a model, checks how the raw numbers translate, then writes the model over
// the same engine value and expects no difference at all.
TEST(UIParametersInfoTest, EngineSettingsRoundTripAndKeepTheFieldsTheModelDoesNotHold)
{
    LumoraTest::ReportingContainer reports;
    const ParametersInfo engine = engineSettings();
    const UIParametersInfo ui(engine, reports.container);
    // The fixture's raw numbers select these cases: language 3 is german, notifications 2 is
    // untilTomorrow, log level 0 is debug, channel 2 is beta and proxy type 3 is http.
    EXPECT_EQ(ui.language, UIAppLanguage::german);
    EXPECT_EQ(ui.notificationsState, UINotificationState::untilTomorrow);
    EXPECT_EQ(ui.logLevel, UILogLevel::debug);
    EXPECT_EQ(ui.distributionChannel, UIDistributionChannel::beta);
    EXPECT_EQ(ui.proxyConfiguration, UIProxyConfiguration(UIProxyType::http, "proxy.example", 3128,
                                                          UIProxyAuthType::needsAuth("jane", "s3cret")));
    // Four flags are checked in one expression, so a failure says that at least one was true but
    // not which.
    EXPECT_FALSE(ui.launchOnStartup || ui.isSentryEnabled || ui.isMatomoEnabled || ui.shouldUseLog);

    // The base passed in is the engine value itself. A field such as maxAllowedCpu, 42 here, comes
    // back because the base carries it, while the converted fields have to survive the trip
    // through the model.
    expectSameSettings(ui.copyToParametersInfo(engine, reports.container), engine);
    EXPECT_TRUE(reports.take().isEmpty());
}

// Writes a default-constructed model over settings that differ from it, which shows exactly which
// engine fields a write replaces.
TEST(UIParametersInfoTest, DefaultsWrittenOverEngineSettings)
{
    ParametersInfo expected = engineSettings();
    expected.language = LMC::Language{1};
    // The fixture has these five flags false, so finding them true proves that the model wrote
    // them.
    expected.autoStart = expected.moveToTrash = expected.useLog = expected.extendedLog = expected.purgeOldLogs = true;
    expected.notificationsDisabled = LMC::NotificationsDisabled{5};
    expected.logLevel = LMC::LogLevel{1};
    // The proxy is replaced as a whole: host, port 3128 and the credentials of the fixture give
    // way to empty strings, port 0 and no authentication, with nothing merged from the base.
    expected.proxyConfigInfo = {LMC::ProxyType{2}, "", 0, false, "", ""};
    expected.distributionChannel = LMC::DistributionChannel{0};
    expected.sentryEnabled = expected.matomoEnabled = true;
    // monoIcons, darkTheme, maxAllowedCpu and askBeforeDelete stay the engine's.
    LumoraTest::ReportingContainer reports;
    expectSameSettings(UIParametersInfo().copyToParametersInfo(engineSettings(), reports.container), expected);
}

// Feeds five enumerations a value without a display case. Each must fall back to a default, leave
// one report, and later be written as that default instead of the number that came in.
TEST(UIParametersInfoTest, UnexpectedValuesAreReportedInFieldOrderAndWrittenBackAsDefaults)
{
    LumoraTest::ReportingContainer reports;
    ParametersInfo engine = engineSettings();
    // The bad values are of different kinds: 7 and -3 have no name in the reports, while
    // notifications 6, proxy type 0 and channel 6 are named there as EnumEnd, Undefined and
    // Unknown.
    engine.language = LMC::Language{7};
    engine.notificationsDisabled = LMC::NotificationsDisabled{6};
    engine.logLevel = LMC::LogLevel{-3};
    engine.proxyConfigInfo.type = LMC::ProxyType{0};
    engine.distributionChannel = LMC::DistributionChannel{6};
    const UIParametersInfo ui(engine, reports.container);
    // List equality depends on order, so this also fixes the sequence in which the constructor
    // converts its fields: language, notifications, log level, proxy type, channel.
    EXPECT_EQ(reports.take(), (QStringList{
                                  "UIAppLanguage init received @unknown case",
                                  "UINotificationState init received LMC.NotificationsDisabled.EnumEnd case",
                                  "UILogLevel init received @unknown case",
                                  "UIProxyType init received LMC.ProxyType.Undefined case",
                                  "UIDistributionChannel init received LMC.DistributionChannel.Unknown case",
                              }));

    // The engine's own unexpected values are not kept: their default cases go back.
    const ParametersInfo written = ui.copyToParametersInfo(engine, reports.container);
    // The fallback for an unreadable value is not the default of a fresh model. Language 7 comes
    // back as 0 here, whereas UIParametersInfo() writes 1, and notifications and proxy type differ
    // in the same way (0 against 5, 1 against 2).
    EXPECT_EQ(written.language, LMC::Language{0});
    EXPECT_EQ(written.notificationsDisabled, LMC::NotificationsDisabled{0});
    EXPECT_EQ(written.logLevel, LMC::LogLevel{1});
    EXPECT_EQ(written.proxyConfigInfo.type, LMC::ProxyType{1});
    EXPECT_EQ(written.distributionChannel, LMC::DistributionChannel{0});
    // The bad values were replaced while reading, so the write meets valid cases and has nothing
    // to report.
    EXPECT_TRUE(reports.take().isEmpty());
}

// Equality has to include the password although descriptions hide it, or a change of password
// alone would look like no change.
TEST(UIParametersInfoTest, ModelsDifferingOnlyInTheProxyPasswordAreUnequal)
{
    UIParametersInfo first;
    UIParametersInfo second;
    EXPECT_EQ(first, second);
    // Type, host, port and user are the same on both sides, which leaves the password, a against
    // b, as the sole difference.
    first.proxyConfiguration = UIProxyConfiguration(UIProxyType::http, "p", 1, UIProxyAuthType::needsAuth("u", "a"));
    second.proxyConfiguration = UIProxyConfiguration(UIProxyType::http, "p", 1, UIProxyAuthType::needsAuth("u", "b"));
    EXPECT_NE(first, second);
}

// The needsAuth flag decides whether credentials exist; whether the user and password strings are
// empty plays no part.
TEST(UIProxyConfigurationTest, CredentialsCountOnlyWhenTheEngineAsksForThem)
{
    LumoraTest::ReportingContainer reports;
    // With the flag false, the user and password given here are dropped while reading, so writing
    // the model back yields empty strings and not the originals.
    const UIProxyConfiguration ignored(ProxyConfigInfo{LMC::ProxyType{3}, "h", 8080, false, "jane", "pw"},
                                       reports.container);
    EXPECT_EQ(ignored.authType(), UIProxyAuthType::noAuth());
    const ProxyConfigInfo back = ignored.toProxyConfigInfo(reports.container);
    EXPECT_FALSE(back.needsAuth);
    EXPECT_TRUE(back.user.isEmpty() && back.pwd.isEmpty());

    // With the flag true, empty credentials still count as authentication. Deriving the flag from
    // the strings would turn it off on the way back.
    const UIProxyConfiguration empty(ProxyConfigInfo{LMC::ProxyType{3}, "h", 8080, true, "", ""}, reports.container);
    EXPECT_EQ(empty.authType(), UIProxyAuthType::needsAuth("", ""));
    EXPECT_TRUE(empty.toProxyConfigInfo(reports.container).needsAuth);

    // Empty credentials and no credentials stay two different values, which is what lets the flag
    // survive a round trip.
    EXPECT_NE(UIProxyAuthType::needsAuth("", ""), UIProxyAuthType::noAuth());
    EXPECT_EQ(UIProxyConfiguration(UIProxyType::none, "h", 1, UIProxyAuthType::noAuth()),
              UIProxyConfiguration(UIProxyType::none, "h", 1, UIProxyAuthType::noAuth()));
    EXPECT_TRUE(reports.take().isEmpty());
}

// Covers the two parts of a proxy that have limits: a type that can be read but not chosen, and a
// port that is wider in the model than in the engine.
TEST(UIProxyConfigurationTest, TypeAndPortAsReadAndWritten)
{
    LumoraTest::ReportingContainer reports;
    const UIProxyConfiguration socks(ProxyConfigInfo{LMC::ProxyType{4}, "s", -5, false, "", ""}, reports.container);
    EXPECT_EQ(socks.type(), UIProxyType::socks5);
    // An engine already set to socks5 keeps that type through reading and writing, even though it
    // is missing from the selectable options. Code that fills a picker from selectionOptions()
    // must therefore cope with a current value outside the list.
    EXPECT_FALSE(UIProxyType::selectionOptions().contains(socks.type()));
    EXPECT_EQ(socks.port(), -5) << "a negative engine port stays negative";
    const ProxyConfigInfo back = socks.toProxyConfigInfo(reports.container);
    EXPECT_EQ(back.type, LMC::ProxyType{4});
    EXPECT_EQ(back.port, -5);
    EXPECT_EQ(back.hostName, "s");
    EXPECT_TRUE(reports.take().isEmpty());

    // A port beyond 32 bits is clamped, not wrapped, and reported once per write.
    constexpr qint64 big = qint64(1) << 40;
    // The model holds the port in 64 bits and the engine in 32. The value 2^40 has zeros in its
    // low 32 bits, so a plain narrowing would give port 0; clamping gives 2147483647, and -2^40
    // gives -2147483648.
    const std::pair<qint64, qint32> ports[] = {
        {65535, 65535}, {big, std::numeric_limits<qint32>::max()}, {-big, std::numeric_limits<qint32>::min()}};
    for (const auto &[port, written] : ports) {
        const UIProxyConfiguration configuration(UIProxyType::http, "h", port, UIProxyAuthType::noAuth());
        EXPECT_EQ(configuration.toProxyConfigInfo(reports.container).port, written);
        // Port and written value differ just when clamping took place, so 65535 expects no report
        // and the two large values expect one each.
        const QStringList expected =
            port == written ? QStringList() : QStringList{"UIProxyConfiguration port outside the Int32 range, clamped"};
        // Taking the reports inside the loop empties the list, so each port is judged on its own
        // messages.
        EXPECT_EQ(reports.take(), expected) << port;
    }
}

// Covers three ways of turning the configuration into text: its description, the description of
// its authentication, and QDebug output of both.
TEST(UIProxyConfigurationTest, ThePasswordNeverShowsInADescription)
{
    const UIProxyConfiguration configuration(UIProxyType::http, "proxy.example", 3128,
                                             UIProxyAuthType::needsAuth("jane", "s3cret-pw"));
    QString printed;
    // The temporary QDebug is destroyed at the end of this statement, which flushes its text into
    // the string before the loop reads it.
    QDebug(&printed) << configuration << configuration.authType();
    for (const QString &text : {configuration.description(), configuration.authType().description(), printed}) {
        EXPECT_FALSE(text.contains("s3cret-pw")) << qPrintable(text);
        // Requiring the user name shows that the text really describes the credentials; an empty
        // text would pass the password check as well.
        EXPECT_TRUE(text.contains("jane")) << qPrintable(text);
    }
    EXPECT_EQ(configuration.description(),
              "UIProxyConfiguration(type: http, hostName: proxy.example, port: 3128, authType: needsAuth(user: jane, "
              "password: <redacted>))");
}
