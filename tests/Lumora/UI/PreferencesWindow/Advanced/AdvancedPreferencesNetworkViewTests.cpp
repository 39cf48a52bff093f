/*
 * Checks the proxy page of the preferences window: which input it accepts, what it shows for a
 * stored configuration and when it writes one. Two tests exercise the view model's validation and
 * port reading without a page. The others put the page over stored settings, edit its fields with
 * simulated keys and clicks, and compare the repository, the recorded writes, the events and the
 * log. Choosing the system type is written at once, while a manual proxy waits for Save. Refused
 * and late answers are produced through the fake settings cache, by updateFailure and holdUpdates.
 */
#include "Lumora/UI/PreferencesWindow/Advanced/Proxy/AdvancedPreferencesNetworkView.h"
#include "Lumora/UI/PreferencesWindow/Advanced/Proxy/AdvancedPreferencesNetworkViewModel.h"
#include "LumoraCoreUI/Widgets/Alerts/AlertBox.h"
#include "LumoraCoreUI/Widgets/Buttons/LoadingButton.h"
#include "support/LogCapture.h"
#include "support/PreferencesPageWorld.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

using namespace Lumora;

namespace AdvancedPreferencesNetworkViewTests {

// Distinctive enough that finding it in a log message can only mean the password was logged.
const QString kNetworkPassword = QStringLiteral("pw-7d1e-secret");

// The network page over a stored configuration, shown as the window shows it.
struct NetworkPageWorld {
    explicit NetworkPageWorld(const UIProxyConfiguration &stored)
    {
        // Members are initialized before this body runs, so the page already exists when the
        // settings are stored. It has to pick them up from the repository by the time it is shown
        // and the events are drained.
        world.storeSettings([&](UIParametersInfo &info) { info.proxyConfiguration = stored; });
        page.show();
        TestSupport::drainEvents();
    }

    // A missing widget fails the test but still returns null, and most callers use the result
    // directly. Where absence is a valid result, as with the error alert, tests call findChild()
    // on the page instead.
    template <class T>
    T *find(const char *name) const
    {
        T *widget = page.findChild<T *>(QString::fromLatin1(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    QComboBox *typeMenu() const { return find<QComboBox>("proxyType"); }
    LoadingButton *save() const { return find<LoadingButton>("buttonSave"); }

    void choose(UIProxyType type)
    {
        // The menu index is the type's position in selectionOptions(); a type that is not offered
        // gives -1.
        const int index = int(UIProxyType::selectionOptions().indexOf(type));
        typeMenu()->setCurrentIndex(index);
        // QComboBox emits activated only for a choice made by the user, not for setCurrentIndex(),
        // so the signal is sent by hand to imitate one.
        Q_EMIT typeMenu()->activated(index);
        TestSupport::drainEvents();
    }
    void type(const char *field, const QString &text)
    {
        QLineEdit *edit = find<QLineEdit>(field);
        // Clears the old text first, so the field ends up with the new text only. Key events are
        // used because QLineEdit does not emit textEdited for setText().
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, text);
    }
    // Gives one entry per recorded settings write, in order, so an empty list means that nothing
    // was written at all.
    QStringList proxyWrites()
    {
        QStringList written;
        for (const UIParametersInfo &info : world.writes())
            written << info.proxyConfiguration.description();
        return written;
    }

    // The order matters: the log capture is set up before the page is built, and on destruction
    // the page goes first, while the repository and services it refers to still exist.
    LumoraTest::PreferencesPageWorld world;
    LumoraTest::LogCapture log{world.services.container()};
    AdvancedPreferencesNetworkView page{world.services.container(), world.repository, nullptr};
};

// Host and port are fixed at proxy.test and 8080, so tests that start from it differ only in their
// credentials.
UIProxyConfiguration networkManual(UIProxyAuthType authType)
{
    return UIProxyConfiguration(UIProxyType::http, QStringLiteral("proxy.test"), 8080, std::move(authType));
}

} // namespace AdvancedPreferencesNetworkViewTests

using namespace AdvancedPreferencesNetworkViewTests;

TEST(AdvancedPreferencesNetworkViewModelTest, AConfigurationIsValidWithAServerAPortInRangeAndFullCredentials)
{
    struct Case {
        const char *name;
        QString host;
        // Wider than a port needs, so 65536 stays 65536 and can be refused; in 16 bits it would
        // wrap to 0. No value stands for text that could not be read as a port.
        std::optional<qint64> port;
        bool auth;
        QString password;
        bool valid;
    };
    const QString host = QStringLiteral("proxy.test");
    const QString secret = QStringLiteral("secret");
    // The port rows test both sides of each limit: 0 and 65536 fail, 1 and 65535 pass. The host
    // rows show that spaces are refused rather than trimmed, and that single-label names and both
    // kinds of IP address are accepted.
    const Case cases[] = {
        {"port 0", host, 0, false, {}, false},
        {"port 1", host, 1, false, {}, true},
        {"port 65535", host, 65535, false, {}, true},
        {"port 65536", host, 65536, false, {}, false},
        {"unreadable port", host, std::nullopt, false, {}, false},
        {"auth with an empty password", host, 8080, true, {}, false},
        {"auth with both", host, 8080, true, secret, true},
        {"a server of spaces", QStringLiteral("   "), 8080, false, {}, false},
        {"a scheme and spaces", QStringLiteral("http://bad host!!"), 8080, false, {}, false},
        {"a name with a space before", QStringLiteral(" proxy.test"), 8080, false, {}, false},
        {"a label ending in a hyphen", QStringLiteral("proxy-.test"), 8080, false, {}, false},
        {"a one-label name", QStringLiteral("localhost"), 8080, false, {}, true},
        {"an IPv4 address", QStringLiteral("10.0.0.1"), 8080, false, {}, true},
        {"an IPv6 address", QStringLiteral("::1"), 8080, false, {}, true},
        {"no server", QString(), 8080, false, {}, false},
    };
    for (const Case &c : cases) {
        // The user name is always "ann", so in the rows with authentication the password alone
        // decides.
        EXPECT_EQ(AdvancedPreferencesNetworkViewModel::isConfigurationValid(c.host, c.port, c.auth,
                                                                            QStringLiteral("ann"), c.password),
                  c.valid)
            << c.name;
    }
}

TEST(AdvancedPreferencesNetworkViewModelTest, APortIsReadFromDigitsOnly)
{
    LumoraTest::PreferencesPageWorld world;
    AdvancedPreferencesNetworkViewModel model(world.services.container(), world.repository, nullptr);
    // A leading zero is read as decimal, so "080" gives 80. Signs, spaces, group separators and
    // exponents are refused, so "1e3" does not become 1000.
    const std::pair<const char *, std::optional<qint64>> cases[] = {
        {"8080", 8080},        {"080", 80},           {" 8080", std::nullopt}, {"8080 ", std::nullopt},
        {"+80", std::nullopt}, {"-80", std::nullopt}, {"8,080", std::nullopt}, {"8.080", std::nullopt},
        {"", std::nullopt},    {"1e3", std::nullopt},
    };
    for (const auto &[text, port] : cases) {
        // One model serves all rows, so a refused text must also clear the port before it: after
        // "080" has given 80, " 8080" has to leave no value.
        model.setPortText(QString::fromLatin1(text));
        EXPECT_EQ(model.port(), port) << text;
    }
}

TEST(AdvancedPreferencesNetworkViewTest, ABadServerOrPortSaysWhyBesideItsField)
{
    NetworkPageWorld w(networkManual(UIProxyAuthType::noAuth()));
    auto *hostProblem = w.page.findChild<QLabel *>(QStringLiteral("proxyHostProblem"));
    auto *portProblem = w.page.findChild<QLabel *>(QStringLiteral("proxyPortProblem"));
    ASSERT_TRUE(hostProblem && portProblem);
    EXPECT_FALSE(hostProblem->isVisible());
    EXPECT_FALSE(portProblem->isVisible());

    w.type("proxyHost", QStringLiteral("http://bad host!!"));
    // All digits, so it can be read as a number, but 70000 is above 65535. The page must refuse
    // the range as well as the form.
    w.type("proxyPort", QStringLiteral("70000"));
    EXPECT_TRUE(hostProblem->isVisible());
    EXPECT_EQ(hostProblem->text(), QStringLiteral("Enter a host name or an IP address, without a scheme or spaces."));
    EXPECT_TRUE(portProblem->isVisible());
    EXPECT_EQ(portProblem->text(), QStringLiteral("The port is a whole number from 1 to 65535."));
    EXPECT_FALSE(w.page.findChild<QWidget *>(QStringLiteral("buttonSave"))->isEnabled());

    // Correcting the fields must remove both messages while typing, without a press on Save.
    w.type("proxyHost", QStringLiteral("proxy.test"));
    w.type("proxyPort", QStringLiteral("3128"));
    EXPECT_FALSE(hostProblem->isVisible());
    EXPECT_FALSE(portProblem->isVisible());
}

TEST(AdvancedPreferencesNetworkViewTest, StoredCredentialsOpenWithTheToggleOnAndThePasswordMasked)
{
    NetworkPageWorld w(networkManual(UIProxyAuthType::needsAuth(QStringLiteral("ann"), kNetworkPassword)));

    // Index 2 is the menu entry for the manual HTTP type.
    EXPECT_EQ(w.typeMenu()->currentIndex(), 2);
    EXPECT_EQ(w.find<QLineEdit>("proxyHost")->text(), "proxy.test");
    EXPECT_EQ(w.find<QLineEdit>("proxyPort")->text(), "8080");
    EXPECT_TRUE(w.find<QCheckBox>("proxyNeedAuth")->isChecked());
    EXPECT_EQ(w.find<QLineEdit>("proxyUser")->text(), "ann");
    QLineEdit *password = w.find<QLineEdit>("proxyPassword");
    EXPECT_EQ(password->echoMode(), QLineEdit::Password);
    // The echo mode masks only what is drawn; text() still returns the stored password.
    EXPECT_EQ(password->text(), kNetworkPassword);
    EXPECT_TRUE(w.save()->isEnabled());
    EXPECT_TRUE(w.proxyWrites().isEmpty());
    EXPECT_EQ(w.world.events(), QStringList{"advancedSettingsPage/changeProxyMode"}) << "loading changes the type";

    // An unchanged Save records and writes nothing.
    w.save()->click();
    TestSupport::drainEvents();
    EXPECT_TRUE(w.proxyWrites().isEmpty());
    EXPECT_EQ(w.world.events().constLast(), "advancedSettingsPage/changeProxySettings");

    // Same as system clears the fields and is written at once.
    w.choose(UIProxyType::system);
    // The one write carries an empty host, port 0 and no authentication, so the former server and
    // credentials leave the stored settings too.
    EXPECT_EQ(w.proxyWrites(),
              QStringList{UIProxyConfiguration(UIProxyType::system, {}, 0, UIProxyAuthType::noAuth()).description()});
    EXPECT_FALSE(w.find<QWidget>("AdvancedPreferencesNetworkDetailView")->isVisible());
    EXPECT_TRUE(w.find<QLineEdit>("proxyPassword")->text().isEmpty());
}

TEST(AdvancedPreferencesNetworkViewTest, AStoredValueThePageCannotShowIsNotWrittenOnOpening)
{
    // Neither value survives a round trip through the page: socks5 has no menu entry, and the
    // system type is written by the page without host and port. Writing on load would therefore
    // lose data.
    const UIProxyConfiguration stored[] = {
        UIProxyConfiguration(UIProxyType::socks5, QStringLiteral("socks.test"), 1080, UIProxyAuthType::noAuth()),
        UIProxyConfiguration(UIProxyType::system, QStringLiteral("system.test"), 3128, UIProxyAuthType::noAuth()),
    };
    for (const UIProxyConfiguration &configuration : stored) {
        SCOPED_TRACE(configuration.description().toStdString());
        NetworkPageWorld w(configuration);
        EXPECT_TRUE(w.proxyWrites().isEmpty());
        // Compares the whole configuration, so a system entry that lost system.test or 3128 would
        // fail even though its type is unchanged.
        EXPECT_EQ(w.world.repository.parametersInfo().proxyConfiguration, configuration);
        EXPECT_EQ(w.world.events(), QStringList{"advancedSettingsPage/changeProxyMode"});
        EXPECT_FALSE(w.find<QWidget>("AdvancedPreferencesNetworkDetailView")->isVisible());
        if (configuration.type() == UIProxyType::socks5) {
            EXPECT_EQ(w.typeMenu()->currentIndex(), -1) << "no entry";
        }
    }
}

TEST(AdvancedPreferencesNetworkViewTest, ManualIsWrittenOnlyBySaveAndItsLogCarriesNoPassword)
{
    NetworkPageWorld w(UIProxyConfiguration(UIProxyType::none, {}, 0, UIProxyAuthType::noAuth()));
    EXPECT_TRUE(w.world.events().isEmpty()) << "none is the page's own first type";

    w.choose(UIProxyType::http);
    // Choosing the manual type only reveals its fields. Writing now would store a proxy without a
    // server.
    EXPECT_TRUE(w.proxyWrites().isEmpty());
    EXPECT_TRUE(w.find<QWidget>("AdvancedPreferencesNetworkDetailView")->isVisible());
    EXPECT_FALSE(w.save()->isEnabled()) << "no server yet";

    w.type("proxyHost", QStringLiteral("proxy.test"));
    w.type("proxyPort", QStringLiteral("80a"));
    EXPECT_FALSE(w.save()->isEnabled()) << "not a number";
    w.type("proxyPort", QStringLiteral("3128"));
    EXPECT_TRUE(w.save()->isEnabled());
    // Turning authentication on makes a valid form incomplete again, so Save stays disabled until
    // both user and password are filled in.
    w.find<QCheckBox>("proxyNeedAuth")->click();
    w.type("proxyUser", QStringLiteral("ann"));
    EXPECT_FALSE(w.save()->isEnabled()) << "no password yet";
    w.type("proxyPassword", kNetworkPassword);
    EXPECT_TRUE(w.save()->isEnabled());
    EXPECT_TRUE(w.proxyWrites().isEmpty());

    w.save()->click();
    TestSupport::drainEvents();
    const UIProxyConfiguration saved(UIProxyType::http, QStringLiteral("proxy.test"), 3128,
                                     UIProxyAuthType::needsAuth(QStringLiteral("ann"), kNetworkPassword));
    ASSERT_EQ(w.world.writes().size(), 1u);
    EXPECT_EQ(w.world.writes().front().proxyConfiguration, saved);
    EXPECT_EQ(w.world.repository.parametersInfo().proxyConfiguration, saved);
    // Typing records nothing: one event comes from choosing the type and one from Save.
    EXPECT_EQ(w.world.events(),
              (QStringList{"advancedSettingsPage/changeProxyMode", "advancedSettingsPage/changeProxySettings"}));
    // Without this check an empty log would let the loop below pass without having looked at any
    // message.
    EXPECT_FALSE(w.log.messages().isEmpty()) << "the repository logs the write";
    for (const QString &message : w.log.messages())
        EXPECT_FALSE(message.contains(kNetworkPassword)) << qPrintable(message);
}

TEST(AdvancedPreferencesNetworkViewTest, SaveSaysWhetherTheEngineTookTheConfiguration)
{
    const UIProxyConfiguration stored = networkManual(UIProxyAuthType::noAuth());
    struct Case {
        const char *name;
        bool refused;
        QString shownHost;
        UIProxyConfiguration storedAfter;
    };
    // Both rows type other.test over proxy.test. When taken, the new host is stored and shown;
    // when refused, the field returns to proxy.test and the repository keeps the old
    // configuration.
    const Case cases[] = {
        {"taken", false, QStringLiteral("other.test"),
         UIProxyConfiguration(UIProxyType::http, QStringLiteral("other.test"), 8080, UIProxyAuthType::noAuth())},
        {"refused", true, QStringLiteral("proxy.test"), stored},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        NetworkPageWorld w(stored);
        auto *saved = w.find<QLabel>("proxySettingsSaved");
        EXPECT_FALSE(saved->isVisible());
        if (c.refused)
            w.world.services.settingsCache->updateFailure = std::make_exception_ptr(std::runtime_error("refused"));

        w.type("proxyHost", QStringLiteral("other.test"));
        w.save()->click();
        TestSupport::drainEvents();

        EXPECT_EQ(w.world.repository.parametersInfo().proxyConfiguration, c.storedAfter);
        EXPECT_EQ(w.find<QLineEdit>("proxyHost")->text(), c.shownHost) << "the fields show what is stored";
        EXPECT_EQ(saved->isVisible(), !c.refused);
        // The alert need not exist after a successful save, so it is looked up without find(),
        // which would report null as a failure.
        auto *alert = w.page.findChild<AlertBox *>(QStringLiteral("proxySaveErrorAlert"));
        EXPECT_EQ(alert != nullptr && alert->isVisible(), c.refused);
        EXPECT_TRUE(w.save()->isEnabled());

        // The sign is of what was saved: the next edit takes it away.
        w.type("proxyPort", QStringLiteral("3128"));
        EXPECT_FALSE(saved->isVisible());
    }
}

TEST(AdvancedPreferencesNetworkViewTest, ARefusedSaveShowsTheStoredTypeWhenItWasNotManual)
{
    NetworkPageWorld w(UIProxyConfiguration(UIProxyType::system, {}, 0, UIProxyAuthType::noAuth()));
    w.choose(UIProxyType::http);
    w.type("proxyHost", QStringLiteral("proxy.test"));
    w.type("proxyPort", QStringLiteral("8080"));
    // Set only after the fields are filled, so it is the write caused by Save that gets refused.
    w.world.services.settingsCache->updateFailure = std::make_exception_ptr(std::runtime_error("refused"));

    w.save()->click();
    TestSupport::drainEvents();

    EXPECT_EQ(w.world.repository.parametersInfo().proxyConfiguration.type(), UIProxyType::system);
    // The menu had been moved to the manual type, which was never stored. After the refusal it
    // must go back to system, and the detail view, visible only for a manual proxy, must hide
    // again.
    EXPECT_EQ(w.typeMenu()->currentIndex(), int(UIProxyType::selectionOptions().indexOf(UIProxyType::system)));
    EXPECT_FALSE(w.find<QWidget>("AdvancedPreferencesNetworkDetailView")->isVisible());
    EXPECT_NE(w.page.findChild<AlertBox *>(QStringLiteral("proxySaveErrorAlert")), nullptr);
}

TEST(AdvancedPreferencesNetworkViewTest, ASecondPressWaitsForTheFirstAndThePageMayGoBeforeTheAnswer)
{
    LumoraTest::PreferencesPageWorld world;
    world.storeSettings(
        [](UIParametersInfo &info) { info.proxyConfiguration = networkManual(UIProxyAuthType::noAuth()); });
    // Held by unique_ptr, unlike the page in NetworkPageWorld, so the test can destroy it while
    // the repository lives on.
    auto page = std::make_unique<AdvancedPreferencesNetworkView>(world.services.container(), world.repository, nullptr);
    page->show();
    TestSupport::drainEvents();
    auto *host = page->findChild<QLineEdit *>(QStringLiteral("proxyHost"));
    host->selectAll();
    QTest::keyClicks(host, QStringLiteral("other.test"));
    // From here an update stays in heldUpdates until it is resolved, which keeps the first save
    // running while Save is pressed again.
    world.services.settingsCache->holdUpdates = true;

    auto *save = page->findChild<LoadingButton *>(QStringLiteral("buttonSave"));
    save->click();
    TestSupport::drainEvents();
    save->click();
    TestSupport::drainEvents();
    ASSERT_EQ(world.services.settingsCache->heldUpdates.size(), 1u) << "one write while the first runs";

    // The window shows another page; the engine answers afterwards.
    page.reset();
    // The answer arrives after the page is gone, so whatever continues the save must not touch its
    // widgets, and the repository still has to take the new host.
    world.services.settingsCache->heldUpdates.front().resolve();
    TestSupport::drainEvents();
    EXPECT_EQ(world.repository.parametersInfo().proxyConfiguration.hostName(), QStringLiteral("other.test"));
}
