#include "LumoraCore/Constants/Constants.h"
#include "LumoraCore/Constants/ServiceHosts.h"
#include "LumoraCore/Constants/SystemPreferencesURL.h"
#include "LumoraCore/Constants/URLConstants.h"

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

TEST(URLConstantsTest, LinksKeepTheirFixedPathsWhateverTheHost)
{
    EXPECT_EQ(URLConstants::lumora(123456).path(), "/app/drive/123456");
    EXPECT_EQ(URLConstants::lumora(123456).scheme(), "https");
    EXPECT_EQ(URLConstants::help().path(), "/gtl/help");
    EXPECT_TRUE(URLConstants::faq().path().endsWith("/2923"));
    EXPECT_TRUE(URLConstants::permissionsFaq().path().endsWith("/2935"));

    const QUrl notes = URLConstants::releaseNote("3.6.1 beta", "fr");
    EXPECT_TRUE(notes.toString(QUrl::FullyEncoded).endsWith("/drive/desktopclient/Lumora-3.6.1%20beta-macos-fr.html"))
        << qPrintable(notes.toString());
    EXPECT_EQ(URLConstants::appendingPathComponent(QUrl("https://h.example/a/"), "b c").toString(QUrl::FullyEncoded),
              "https://h.example/a/b%20c");
    EXPECT_EQ(URLConstants::appendingPathComponent(QUrl("https://h.example"), "x").toString(), "https://h.example/x");
}

TEST(SystemPreferencesURLTest, EndpointSecurityLinkDependsOnTheSystemVersion)
{
    EXPECT_EQ(SystemPreferencesURL::endpointSecurityExtension(15).toString(),
              "x-apple.systempreferences:com.apple.preference.security?Security");
    EXPECT_EQ(SystemPreferencesURL::endpointSecurityExtension(26).toString(),
              "x-apple.systempreferences:com.apple.ExtensionsPreferences?extensionPointIdentifier=com.apple."
              "system_extension.endpoint_security.extension-point");
    EXPECT_EQ(SystemPreferencesURL::endpointSecurityExtension(), SystemPreferencesURL::endpointSecurityExtension(0));
    EXPECT_EQ(SystemPreferencesURL::loginItems().toString(),
              "x-apple.systempreferences:com.apple.LoginItems-Settings.extension");
}

TEST(ServiceHostsTest, ConfiguredHostNamesWinAndAnythingElseFallsBackToNeutralOrNothing)
{
    QTemporaryDir folder;
    QSettings store(folder.filePath("Lumora.conf"), QSettings::IniFormat);
    {
        const ServiceHosts defaults(store);
        EXPECT_EQ(defaults.website(), QUrl("https://www.lumora.example"));
        EXPECT_EQ(defaults.webApplication(), QUrl("https://app.lumora.example"));
        EXPECT_TRUE(defaults.analytics().isEmpty());
        EXPECT_TRUE(defaults.errorReportingDsn().isEmpty());
    }
    store.setValue("hosts/website", "www.quorvantix.example");
    store.setValue("hosts/faq", "faq.example.org/evil?x=");
    store.setValue("hosts/analytics", "stats.example.org");
    store.setValue("errorReporting/dsn", " https://key@errors.example.org/42 ");
    const ServiceHosts configured(store);
    EXPECT_EQ(configured.website(), QUrl("https://www.quorvantix.example"));
    EXPECT_EQ(configured.faq(), QUrl("https://faq.lumora.example"));
    EXPECT_EQ(configured.analytics(), QUrl("https://stats.example.org"));
    EXPECT_EQ(configured.errorReportingDsn(), "https://key@errors.example.org/42");
}
