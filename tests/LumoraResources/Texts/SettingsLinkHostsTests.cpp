/*
 * Checks where link hosts come from and what counts as an acceptable web address. The fixture
 * writes an INI file with QSettings, and the hosts are read from that same file through the
 * settings service. An absent or malformed host gives way to a default. The last two tests take
 * the address rules by themselves, without any settings.
 */
#include "QStringPrinting.h"

#include "LumoraResources/Symbols/SecureWebAddress.h"
#include "LumoraResources/Symbols/SettingsLinkHosts.h"
#include "Platform/Settings/SettingsKeys.h"
#include "Platform/Settings/UserDefaults.h"
#include "Platform/Settings/UserDefaultsSettings.h"

#include <gtest/gtest.h>

#include <QSettings>
#include <QTemporaryDir>

using Lumora::LinkHost;
using Lumora::SecureWebAddress;
using Lumora::SettingsLinkHosts;

namespace {

class SettingsLinkHostsTest : public testing::Test {
protected:
    // The hosts as read from the file now, through the settings service.
    SettingsLinkHosts readHosts() const
    {
        // Builds new settings objects on the file at each call, so a test calls this after it has
        // written its values.
        return SettingsLinkHosts(std::make_shared<Platform::UserDefaultsSettings>(
            std::make_shared<Platform::UserDefaults>(settings.fileName())));
    }

    // Declared before settings, which takes its path from here. Destruction runs in reverse, so
    // the settings object is gone before the folder is removed.
    QTemporaryDir directory;
    // Written by hand, as a user configures the hosts: plain text without type tags.
    QSettings settings{directory.filePath(QStringLiteral("Lumora.conf")), QSettings::IniFormat};
};

TEST_F(SettingsLinkHostsTest, UnsetHostsTakeNeutralDefaults)
{
    const SettingsLinkHosts hosts = readHosts();
    EXPECT_EQ(hosts.host(LinkHost::Website), "www.lumora.example");
    EXPECT_EQ(hosts.host(LinkHost::Support), "support.lumora.example");
    EXPECT_EQ(hosts.host(LinkHost::Feedback), "forms.lumora.example");
}

TEST_F(SettingsLinkHostsTest, ConfiguredHostsServeAndMalformedOnesAreRefused)
{
    // Each key is judged by itself. The first value is a bare host and is used. The second carries
    // a path and a query and the third a user part, so both are dropped for their defaults, not
    // trimmed down to the host inside them.
    settings.setValue("hosts/website", "www.quorvantix.test");
    settings.setValue("hosts/support", "support.test/phishing?x=");
    settings.setValue("hosts/feedbackForms", "user@forms.test");
    // QSettings can hold changes in memory for a while; this writes them to the file before it is
    // opened again.
    settings.sync();
    const SettingsLinkHosts hosts = readHosts();
    EXPECT_EQ(hosts.host(LinkHost::Website), "www.quorvantix.test");
    EXPECT_EQ(hosts.host(LinkHost::Support), "support.lumora.example");
    EXPECT_EQ(hosts.host(LinkHost::Feedback), "forms.lumora.example");
}

TEST_F(SettingsLinkHostsTest, AHostChangedThroughTheSettingsServiceIsUsedAtOnce)
{
    // Shared between the test and the hosts object, so that the change below goes through the same
    // service the hosts read from.
    const auto service =
        std::make_shared<Platform::UserDefaultsSettings>(std::make_shared<Platform::UserDefaults>(settings.fileName()));
    const SettingsLinkHosts hosts(service);
    EXPECT_EQ(hosts.host(LinkHost::Support), "support.lumora.example");
    service->setValue(Platform::SettingsKeys::supportHost, QStringLiteral("help.example.org"));
    // The same hosts object is asked again, so a host remembered from the first call would fail
    // here.
    EXPECT_EQ(hosts.host(LinkHost::Support), "help.example.org");
}

TEST(SecureWebAddress, AcceptsOnlyHttpsAddressesWithAHost)
{
    // The https scheme alone is not enough: with nothing or only a path after the slashes there is
    // no host, and the address is refused. A host without a path is accepted.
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
    // An empty text is refused, and so is a host with a path, a port, a space, a user part or a
    // scheme. Capital letters are no obstacle, as the check above shows.
    for (const char *bad : {"", "example.org/path", "example.org:8443", "a b.org", "user@example.org", "https://x.org"})
        EXPECT_FALSE(SecureWebAddress::isHostName(QString::fromLatin1(bad))) << bad;
    EXPECT_EQ(SecureWebAddress::make("www.example.org", "/en/support"), "https://www.example.org/en/support");
    // The path must begin with a slash. Joined without one, "org" and "en" would run together as
    // "orgen" and name another host, so no address is returned.
    EXPECT_EQ(SecureWebAddress::make("www.example.org", "en/support"), std::nullopt);
}

} // namespace
