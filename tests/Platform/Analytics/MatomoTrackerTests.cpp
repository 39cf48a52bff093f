/*
 * Drives the analytics tracker from queued event to HTTP request, with virtual time for the
 * dispatch timer and a loopback server as the receiver. Tracked events wait in a queue until the
 * clock passes the dispatch interval, then leave in one JSON POST whose "requests" array holds a
 * query string per event. Tests without the server check the encoding of a query and which
 * endpoints and site ids let an event be queued at all.
 */
#include "Platform/Analytics/MatomoTracker.h"
#include "Platform/Async/VirtualClock.h"

#include "support/LoopbackHttpServer.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrlQuery>

#include <gtest/gtest.h>

using namespace Platform;

namespace {

// Leaving out value gives an event without a number, which differs from an event whose value is
// zero.
AnalyticsEvent event(const QString &name, std::optional<float> value = std::nullopt)
{
    return {QStringLiteral("homePage"), QStringLiteral("click"), name, value};
}

QStringList requestsOf(const QByteArray &body)
{
    QStringList queries;
    // A body that is not the expected JSON yields an empty list here, so callers assert the size
    // before they index.
    for (const auto &entry : QJsonDocument::fromJson(body).object().value("requests").toArray())
        queries.append(entry.toString());
    return queries;
}

// Declaration order matters: the tracker's URL needs the port of a server that already exists, and
// its clock must be built first. Destruction runs in reverse, so the tracker goes before the
// server.
struct MatomoTrackerFixture : testing::Test {
    TestSupport::LoopbackHttpServer server;
    std::shared_ptr<VirtualClock> clock = std::make_shared<VirtualClock>();
    MatomoTracker tracker{QStringLiteral("41"),
                          QUrl(QStringLiteral("http://127.0.0.1:%1/matomo.php").arg(server.port())), clock};
};

} // namespace

TEST_F(MatomoTrackerFixture, QueuedEventsGoOutTogetherAfterTheDispatchInterval)
{
    ASSERT_TRUE(server.isListening());
    ASSERT_TRUE(tracker.isConfigured());
    tracker.track(event(QStringLiteral("first")));
    // Zero is a real value and must be sent as e_v=0; a test for truth instead of presence would
    // drop it.
    tracker.track(event(QStringLiteral("second"), 0.0f));
    EXPECT_EQ(clock->pendingTimers(), 1u) << "one dispatch for both";

    clock->advance(MatomoTracker::kDispatchInterval);
    // Virtual time only triggers the dispatch. The exchange itself uses a real socket and has to
    // be waited for, and front() below needs at least one request.
    ASSERT_TRUE(server.waitForRequests(1));
    const auto &request = server.requests().front();
    EXPECT_EQ(request.requestLine, "POST /matomo.php HTTP/1.1");
    EXPECT_TRUE(request.headers.toLower().contains("content-type: application/json\r\n"));
    const QStringList queries = requestsOf(request.body);
    ASSERT_EQ(queries.size(), 2);
    // Each entry starts with a question mark; mid(1) removes it, or the first key would be read as
    // "?idsite".
    const QUrlQuery first(queries[0].mid(1));
    EXPECT_EQ(first.queryItemValue("idsite"), "41");
    EXPECT_EQ(first.queryItemValue("rec"), "1");
    EXPECT_EQ(first.queryItemValue("e_c"), "homePage");
    EXPECT_EQ(first.queryItemValue("e_a"), "click");
    EXPECT_EQ(first.queryItemValue("e_n"), "first");
    EXPECT_FALSE(first.hasQueryItem("e_v"));
    EXPECT_EQ(QUrlQuery(queries[1].mid(1)).queryItemValue("e_v"), "0");
    EXPECT_EQ(clock->pendingTimers(), 0u) << "nothing left to send";
}

TEST_F(MatomoTrackerFixture, OptingOutDropsWhatIsQueuedAndDiscardsWhatFollows)
{
    tracker.track(event(QStringLiteral("before")));
    tracker.setOptOut(true);
    EXPECT_TRUE(tracker.isOptedOut());
    tracker.track(event(QStringLiteral("while out")));
    // Opting back in does not bring back earlier events: "before" was dropped from the queue,
    // "while out" was never added, so one query remains.
    tracker.setOptOut(false);
    tracker.track(event(QStringLiteral("after")));

    clock->advance(MatomoTracker::kDispatchInterval);
    ASSERT_TRUE(server.waitForRequests(1));
    const QStringList queries = requestsOf(server.requests().front().body);
    ASSERT_EQ(queries.size(), 1);
    EXPECT_EQ(QUrlQuery(queries[0].mid(1)).queryItemValue("e_n"), "after");
}

TEST(MatomoTrackerTest, TextsArePercentEncoded)
{
    MatomoTracker tracker(QStringLiteral("41"), QUrl(QStringLiteral("https://analytics.example/matomo.php")),
                          std::make_shared<VirtualClock>());
    const QByteArray query =
        tracker.queryOf({QStringLiteral("a&b=c"), QStringLiteral("click"), QStringLiteral("Ünïcode ?#"), 2.5f});
    // Unescaped, the category a&b=c would split into two parameters. Letters outside ASCII are
    // encoded as UTF-8 bytes, so Ü becomes %C3%9C, and a space becomes %20 rather than a plus
    // sign.
    EXPECT_EQ(query, "?idsite=41&rec=1&apiv=1&send_image=0&e_c=a%26b%3Dc&e_a=click&e_n=%C3%9Cn%C3%AFcode%20%3F%23"
                     "&e_v=2.5");
}

TEST(MatomoTrackerTest, WithoutAUsableEndpointOrSiteNothingIsQueued)
{
    // Plain http is accepted for loopback hosts only, https for a remote host too. Other schemes,
    // an empty address and an https address without a host are refused.
    const struct {
        const char *endpoint;
        bool usable;
    } rows[] = {{"https://analytics.example/matomo.php", true}, {"http://127.0.0.1:8080/matomo.php", true},
                {"http://localhost/matomo.php", true},          {"http://[::1]/matomo.php", true},
                {"http://analytics.example/matomo.php", false}, {"", false},
                {"ftp://127.0.0.1/matomo.php", false},          {"https:///matomo.php", false}};
    for (const auto &row : rows) {
        EXPECT_EQ(MatomoTracker::isUsableEndpoint(QUrl(QString::fromLatin1(row.endpoint))), row.usable) << row.endpoint;
        auto clock = std::make_shared<VirtualClock>();
        MatomoTracker tracker(QStringLiteral("41"), QUrl(QString::fromLatin1(row.endpoint)), clock);
        tracker.track(event(QStringLiteral("x")));
        // A pending timer is the visible sign that an event was queued, so a refused endpoint must
        // leave none.
        EXPECT_EQ(clock->pendingTimers(), row.usable ? 1u : 0u) << row.endpoint;
    }
    auto clock = std::make_shared<VirtualClock>();
    // The endpoint is a usable one here, so the missing site id alone makes the tracker
    // unconfigured.
    MatomoTracker noSite(QString(), QUrl(QStringLiteral("https://analytics.example/matomo.php")), clock);
    EXPECT_FALSE(noSite.isConfigured());
    noSite.track(event(QStringLiteral("x")));
    EXPECT_EQ(clock->pendingTimers(), 0u);
}
