/*
 * Pins the fixed identifiers and links of the core and how they react to the bundle's values, the
 * configured hosts and the system version. Tests that need hosts take them from temporary
 * settings. A host name written there shows in the next link built, while a value that isn't a
 * bare host name gives way to the default.
 */
#include "LumoraCore/Constants/BundleInfo.h"
#include "LumoraCore/Constants/Constants.h"
#include "LumoraCore/Constants/ServiceHosts.h"
#include "LumoraCore/Constants/SystemPreferencesURL.h"
#include "LumoraCore/Constants/URLConstants.h"

#include "Platform/Settings/SettingsKeys.h"
#include "support/TemporarySettings.h"

#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Lumora;

TEST(ConstantsTest, FixedValuesAndTheirFallbacks)
{
    EXPECT_EQ(Constants::appName(), "Lumora");
    EXPECT_EQ(Constants::bundleID(), "com.quorvantix.drive");
    EXPECT_EQ(Constants::nimbraBundleID(), "com.quorvantix.drive.desktopclient.NimbraExt");
    EXPECT_EQ(Constants::lumoraRootNodeId(), "1");
    EXPECT_EQ(Constants::matomoId(), "41");
}

TEST(ConstantsTest, TheAppNameIsTheBundlesWhenItIsText)
{
    const QString key = QString::fromLatin1(BundleInfo::kBundleNameKey);
    EXPECT_EQ(Constants::appNameOf(BundleInfo(QVariantMap{{key, QStringLiteral("Other")}})), "Other");
    // An invalid value, a null string and the number 7 all count as no name, so each of them gives
    // "Lumora".
    for (const QVariant &absent : {QVariant(), QVariant(QString()), QVariant(7)})
        EXPECT_EQ(Constants::appNameOf(BundleInfo(QVariantMap{{key, absent}})), "Lumora")
            << qPrintable(absent.typeName());
    // Also requires the compiled-in bundle to carry a text name, because an absent one would never
    // equal a string.
    EXPECT_EQ(Constants::appName(), BundleInfo::main().string(key));
}

// One source for the identifier: whatever the Info says, not a copy of it.
TEST(ConstantsTest, TheBundleIdentifierIsTheInfosOwn)
{
    const QString key = QString::fromLatin1(BundleInfo::kBundleIdentifierKey);
    EXPECT_EQ(Constants::bundleIDOf(BundleInfo(QVariantMap{{key, QStringLiteral("org.example.other")}})),
              "org.example.other");
    // Unlike the name, the identifier has no fallback: an empty Info gives an empty string.
    EXPECT_EQ(Constants::bundleIDOf(BundleInfo()), QString());
    EXPECT_EQ(Constants::bundleID(), BundleInfo::main().string(key));
}

TEST(URLConstantsTest, LinksKeepTheirFixedPathsWhateverTheHost)
{
    const LumoraTest::TemporarySettings settings;
    const ServiceHosts &hosts = *settings.hosts;
    EXPECT_EQ(URLConstants::lumora(hosts, 123456).path(), "/app/drive/123456");
    EXPECT_EQ(URLConstants::lumora(hosts, 123456).scheme(), "https");
    EXPECT_EQ(URLConstants::help(hosts).path(), "/gtl/help");
    // Only the ending is pinned here and for the next link, so the rest of the path may change
    // without failing the test.
    EXPECT_TRUE(URLConstants::faq(hosts).path().endsWith("/2923"));
    EXPECT_TRUE(URLConstants::permissionsFaq(hosts).path().endsWith("/2935"));
    EXPECT_TRUE(URLConstants::matomo(hosts).isEmpty()) << "no analytics host by default";
    EXPECT_EQ(URLConstants::shop(hosts, 7).path(), "/order/drive/7");

    const QUrl notes = URLConstants::releaseNote(hosts, "3.6.1 beta", "fr");
    // The space of the tag must come out as %20. The fully encoded form is compared because
    // toString() by default shows a plain space.
    EXPECT_TRUE(notes.toString(QUrl::FullyEncoded).endsWith("/drive/desktopclient/Lumora-3.6.1%20beta-macos-fr.html"))
        << qPrintable(notes.toString());
}

TEST(URLConstantsTest, ReleaseNoteKeepsTheTagInOneSegmentAndTakesOnlyLanguageCodes)
{
    const LumoraTest::TemporarySettings settings;
    const ServiceHosts &hosts = *settings.hosts;
    // The slashes, the question mark and the hash must come out as %2F, %3F and %23. Left as they
    // are, "../" would climb out of the directory, and "?" or "#" would end the path.
    const QUrl slashed = URLConstants::releaseNote(hosts, "3.6/../../x?y#z", "en");
    EXPECT_TRUE(slashed.toString(QUrl::FullyEncoded)
                    .endsWith("/drive/desktopclient/Lumora-3.6%2F..%2F..%2Fx%3Fy%23z-macos-en.html"))
        << qPrintable(slashed.toString(QUrl::FullyEncoded));
    struct Row {
        const char *code;
        bool accepted;
    };
    // Codes of two or three letters pass, as en and fil do; e is too short, engl too long, and a
    // digit or a slash is refused. A refused code gives an empty URL, not a link in another
    // language.
    const std::vector<Row> rows = {{"en", true}, {"fil", true}, {"e", false},   {"engl", false},
                                   {"", false},  {"e1", false}, {"../", false}, {"en/x", false}};
    for (const auto &row : rows)
        EXPECT_EQ(URLConstants::releaseNote(hosts, "3.6.1", row.code).isEmpty(), !row.accepted) << row.code;
}

TEST(URLConstantsTest, AHostChangedInTheSettingsIsSeenByTheNextLinkBuilt)
{
    const LumoraTest::TemporarySettings settings;
    const ServiceHosts &hosts = *settings.hosts;
    EXPECT_EQ(URLConstants::help(hosts).toString(), "https://www.lumora.example/gtl/help");
    // hosts is the object already used above, so the checks pass only if it reads the settings
    // again instead of keeping the first name.
    settings.settings->setValue(Platform::SettingsKeys::websiteHost, QStringLiteral("www.example.org"));
    settings.settings->setValue(Platform::SettingsKeys::analyticsHost, QStringLiteral("stats.example.org"));
    EXPECT_EQ(URLConstants::help(hosts).toString(), "https://www.example.org/gtl/help");
    EXPECT_EQ(URLConstants::matomo(hosts).toString(), "https://stats.example.org/matomo.php");
    settings.settings->setValue(Platform::SettingsKeys::websiteHost, QStringLiteral("not a host/"));
    EXPECT_EQ(URLConstants::help(hosts).toString(), "https://www.lumora.example/gtl/help");
}

TEST(SystemPreferencesURLTest, EndpointSecurityLinkDependsOnTheSystemVersion)
{
    // 15 and 26 lie on either side of the change of link; the version at which it changes isn't
    // pinned.
    EXPECT_EQ(SystemPreferencesURL::endpointSecurityExtension(15).toString(),
              "x-apple.systempreferences:com.apple.preference.security?Security");
    EXPECT_EQ(SystemPreferencesURL::endpointSecurityExtension(26).toString(),
              "x-apple.systempreferences:com.apple.ExtensionsPreferences?extensionPointIdentifier=com.apple."
              "system_extension.endpoint_security.extension-point");
    // Leaving out the version must give the same link as version 0.
    EXPECT_EQ(SystemPreferencesURL::endpointSecurityExtension(), SystemPreferencesURL::endpointSecurityExtension(0));
    EXPECT_EQ(SystemPreferencesURL::loginItems().toString(),
              "x-apple.systempreferences:com.apple.LoginItems-Settings.extension");
}

TEST(ServiceHostsTest, ConfiguredHostNamesWinAndAnythingElseFallsBackToNeutralOrNothing)
{
    const LumoraTest::TemporarySettings settings;
    {
        const ServiceHosts &defaults = *settings.hosts;
        EXPECT_EQ(defaults.website(), QUrl("https://www.lumora.example"));
        EXPECT_EQ(defaults.webApplication(), QUrl("https://app.lumora.example"));
        EXPECT_TRUE(defaults.analytics().isEmpty());
        EXPECT_TRUE(defaults.errorReportingDsn().isEmpty());
    }
    // Written by hand, as a user configures them: plain text without type tags.
    QSettings store(settings.defaults->filePath(), QSettings::IniFormat);
    store.setValue("hosts/website", "www.quorvantix.example");
    // Has a path and a query besides the host, so the entry is refused as a whole: faq() gives the
    // default below instead of cutting the value down to faq.example.org.
    store.setValue("hosts/faq", "faq.example.org/evil?x=");
    store.setValue("hosts/analytics", "stats.example.org");
    // The spaces at both ends must be gone when the value is read back, with the rest unchanged.
    store.setValue("errorReporting/dsn", " https://key@errors.example.org/42 ");
    // Writes the file now; otherwise the reader opened next could miss values still held in
    // memory.
    store.sync();
    const Platform::UserDefaultsSettings reread(
        std::make_shared<Platform::UserDefaults>(settings.defaults->filePath()));
    // reread lives on the stack, so the shared pointer gets a deleter that does nothing.
    // configured therefore doesn't keep reread alive and must stay declared after it, to be
    // destroyed first.
    const SettingsServiceHosts configured(std::shared_ptr<const Platform::Settings>(&reread, [](auto *) {}));
    EXPECT_EQ(configured.website(), QUrl("https://www.quorvantix.example"));
    EXPECT_EQ(configured.faq(), QUrl("https://faq.lumora.example"));
    EXPECT_EQ(configured.analytics(), QUrl("https://stats.example.org"));
    EXPECT_EQ(configured.errorReportingDsn(), "https://key@errors.example.org/42");
}
