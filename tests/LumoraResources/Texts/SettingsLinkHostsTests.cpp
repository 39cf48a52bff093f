#include "QStringPrinting.h"

#include "LumoraResources/Symbols/SecureWebAddress.h"
#include "LumoraResources/Symbols/SettingsLinkHosts.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

using Lumora::LinkHost;
using Lumora::SecureWebAddress;
using Lumora::SettingsLinkHosts;

namespace {

class SettingsLinkHostsTest : public testing::Test {
protected:
    QTemporaryDir directory;
    QSettings settings{directory.filePath(QStringLiteral("Lumora.conf")), QSettings::IniFormat};
};

TEST_F(SettingsLinkHostsTest, UnsetHostsTakeNeutralDefaults)
{
    const SettingsLinkHosts hosts(settings);
    EXPECT_EQ(hosts.host(LinkHost::Website), "www.lumora.example");
    EXPECT_EQ(hosts.host(LinkHost::Support), "support.lumora.example");
    EXPECT_EQ(hosts.host(LinkHost::Feedback), "forms.lumora.example");
}

TEST_F(SettingsLinkHostsTest, ConfiguredHostsServeAndMalformedOnesAreRefused)
{
    settings.setValue("hosts/website", "www.quorvantix.test");
    settings.setValue("hosts/support", "support.test/phishing?x=");
    settings.setValue("hosts/feedbackForms", "user@forms.test");
    const SettingsLinkHosts hosts(settings);
    EXPECT_EQ(hosts.host(LinkHost::Website), "www.quorvantix.test");
    EXPECT_EQ(hosts.host(LinkHost::Support), "support.lumora.example");
    EXPECT_EQ(hosts.host(LinkHost::Feedback), "forms.lumora.example");
}

TEST(SecureWebAddress, AcceptsOnlyHttpsAddressesWithAHost)
{
    const struct {
        const char *address;
        bool valid;
    } cases[] = {
        {"https://support.example.org/en/support", true},
        {"https://example.org", true},
        {"http://example.org/", false},
        {"ftp://example.org/", false},
        {"https://", false},
        {"https:///path", false},
        {"/en/support", false},
        {"not an address", false},
        {"javascript:alert(1)", false},
        {"", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(SecureWebAddress::isValid(QString::fromLatin1(c.address)), c.valid) << c.address;
}

TEST(SecureWebAddress, HostNamesAreBareHosts)
{
    EXPECT_TRUE(SecureWebAddress::isHostName("www.example.org"));
    EXPECT_TRUE(SecureWebAddress::isHostName("Example.ORG"));
    for (const char *bad : {"", "example.org/path", "example.org:8443", "a b.org", "user@example.org", "https://x.org"})
        EXPECT_FALSE(SecureWebAddress::isHostName(QString::fromLatin1(bad))) << bad;
    EXPECT_EQ(SecureWebAddress::make("www.example.org", "/en/support"), "https://www.example.org/en/support");
    EXPECT_EQ(SecureWebAddress::make("www.example.org", "en/support"), std::nullopt);
}

} // namespace
