/*
 * Posts notifications to a fake server on a private session bus and checks what arrives there: the
 * id to replace, the texts and the escaping of the body. The fixture registers the server, and
 * tests then connect centres under connection names of their own and await add(). A separate test
 * without the fixture covers a bus that cannot be reached and a bus without a server. Where no bus
 * daemon can be started, the parts that need one are skipped.
 */
#include "Platform/Notifications/FreedesktopNotificationCenter.h"
#include "Platform/Notifications/UserNotificationError.h"
#include "support/PrivateSessionBus.h"
#include "support/TestSupport.h"

#include <QDBusConnection>
#include <QVariantMap>

#include <gtest/gtest.h>

using Platform::FreedesktopNotificationCenter;
using Platform::UserNotificationRequest;

namespace {

// The desktop's notification server as far as the centre talks to it.
class FakeNotificationServer : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

public:
    struct Received {
        QString applicationName;
        uint replacesId;
        QString summary;
        QString body;
    };

    // Empty by default, which describes a server that does not read markup. Tests change it before
    // creating the centre that should see the new value.
    QStringList capabilities;
    std::vector<Received> received;

public Q_SLOTS:
    QStringList GetCapabilities() { return capabilities; }
    // The unused parameters must stay: Qt matches an incoming D-Bus call to a slot by its argument
    // types, and these spell out the standard Notify signature.
    uint Notify(const QString &applicationName, uint replacesId, const QString &, const QString &summary,
                const QString &body, const QStringList &, const QVariantMap &, int)
    {
        received.push_back({applicationName, replacesId, summary, body});
        // The entry is already stored when the id is computed, so the first notification gets 41
        // and the second 42. A replacement keeps the id it names, as the desktop notification
        // protocol requires.
        return replacesId ? replacesId : uint(40 + received.size());
    }
};

class FreedesktopNotificationCenterTest : public testing::Test {
protected:
    void SetUp() override
    {
        // A skip in SetUp() also keeps the test body from running, so the tests need no check of
        // their own.
        if (bus.address.isEmpty())
            GTEST_SKIP() << "no dbus-daemon to run a private bus";
        QDBusConnection serverSide = bus.connect(QStringLiteral("server"));
        // The object is exported before the service name is taken, so a client that finds the name
        // finds the object as well.
        ASSERT_TRUE(serverSide.registerObject(QString::fromLatin1(FreedesktopNotificationCenter::kPath), &server,
                                              QDBusConnection::ExportAllSlots));
        ASSERT_TRUE(serverSide.registerService(QString::fromLatin1(FreedesktopNotificationCenter::kService)));
    }

    PrivateSessionBus bus;
    FakeNotificationServer server;
};

TEST_F(FreedesktopNotificationCenterTest, AnIdentifierPostedAgainReplacesItsNotification)
{
    FreedesktopNotificationCenter center(QStringLiteral("Lumora"), bus.connect(QStringLiteral("client")));
    // Awaiting one post before starting the next lets the server's id come back before the same
    // identifier is used again.
    TestSupport::await(
        center.add({QStringLiteral("lumora_notification_A_1"), QStringLiteral("First"), QStringLiteral("one")}));
    TestSupport::await(
        center.add({QStringLiteral("lumora_notification_B_2"), QStringLiteral("Other"), QStringLiteral("two")}));
    TestSupport::await(
        center.add({QStringLiteral("lumora_notification_A_1"), QStringLiteral("Again"), QStringLiteral("three")}));

    ASSERT_EQ(server.received.size(), 3u);
    EXPECT_EQ(server.received[0].applicationName, QStringLiteral("Lumora"));
    EXPECT_EQ(server.received[0].replacesId, 0u);
    EXPECT_EQ(server.received[1].replacesId, 0u);
    // The third post repeats the first identifier, so it must name 41. The one in between has its
    // own identifier and, like the first, asks for no replacement with 0.
    EXPECT_EQ(server.received[2].replacesId, 41u) << "the id the server gave the first";
    EXPECT_EQ(server.received[2].summary, QStringLiteral("Again"));
}

TEST_F(FreedesktopNotificationCenterTest, TheBodyIsEscapedOnlyForAServerThatReadsMarkup)
{
    const UserNotificationRequest request{QStringLiteral("id"), QStringLiteral("<i>a</i>"),
                                          QStringLiteral("<b>5</b> & more")};
    {
        // Created while capabilities is still empty. The second check uses a new centre, so
        // nothing this one learned about the server can carry over.
        FreedesktopNotificationCenter plain(QStringLiteral("Lumora"), bus.connect(QStringLiteral("plain")));
        TestSupport::await(plain.add(request));
    }
    server.capabilities = {QStringLiteral("body"), QStringLiteral("body-markup")};
    FreedesktopNotificationCenter markup(QStringLiteral("Lumora"), bus.connect(QStringLiteral("markup")));
    TestSupport::await(markup.add(request));

    ASSERT_EQ(server.received.size(), 2u);
    EXPECT_EQ(server.received[0].body, QStringLiteral("<b>5</b> & more"));
    EXPECT_EQ(server.received[1].body, QStringLiteral("&lt;b&gt;5&lt;/b&gt; &amp; more"));
    EXPECT_EQ(server.received[1].summary, QStringLiteral("<i>a</i>")) << "the summary is plain text already";
}

TEST(FreedesktopNotificationCenterFailureTest, WithoutABusOrAServerPostingFails)
{
    // No bus can be reached at this path, so the centre gets a connection that is not open, and
    // add() must end with an exception instead of waiting for a reply.
    FreedesktopNotificationCenter unconnected(
        QStringLiteral("Lumora"),
        QDBusConnection::connectToBus(QStringLiteral("unix:path=/nonexistent"), QStringLiteral("nowhere")));
    EXPECT_THROW(TestSupport::await(unconnected.add({QStringLiteral("id"), QString(), QString()})),
                 Platform::UserNotificationError);
    // Qt keeps a named connection registered until it is disconnected by name.
    QDBusConnection::disconnectFromBus(QStringLiteral("nowhere"));

    PrivateSessionBus bus;
    if (bus.address.isEmpty())
        GTEST_SKIP() << "no dbus-daemon to run a private bus";
    // The bus works this time, but nobody owns the notification service name on it.
    FreedesktopNotificationCenter withoutServer(QStringLiteral("Lumora"), bus.connect(QStringLiteral("lonely")));
    EXPECT_THROW(TestSupport::await(withoutServer.add({QStringLiteral("id"), QString(), QString()})),
                 Platform::UserNotificationError);
}

} // namespace

#include "FreedesktopNotificationCenterTests.moc"
