/*
 * Follows a report from the parsing of its DSN, through the client, to the transport that delivers
 * it. Two client tests plug in a transport that keeps envelopes in memory and inspect what arrived
 * there; the last test posts over HTTP to a loopback server. A client needs start with a usable
 * DSN before a message goes out, and each message that passes the filter becomes one envelope,
 * whose event line carries the breadcrumbs held at that moment.
 */
#include "Platform/ErrorReporting/HttpReportTransport.h"
#include "Platform/ErrorReporting/SentryClient.h"

#include "support/LoopbackHttpServer.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace Platform;

namespace {

// Takes the place of the network: each send is appended in call order, so the index in sent tells
// which message an envelope came from. Tests hold their own shared pointer to it besides the one
// given to the client, which lets them read it afterwards.
struct RecordingTransport : ReportTransport {
    struct Sent {
        QUrl url;
        QByteArray auth;
        QByteArray envelope;
    };
    void send(const QUrl &url, const QByteArray &auth, const QByteArray &envelope) override
    {
        sent.push_back({url, auth, envelope});
    }
    std::vector<Sent> sent;
};

// The event document of an envelope: header line, item header line, event line.
QJsonObject eventOf(const QByteArray &envelope)
{
    // Three lines, each ended by a newline, split into four parts, the last of them empty.
    const auto lines = envelope.split('\n');
    EXPECT_EQ(lines.size(), 4) << envelope.constData();
    // EXPECT_EQ records a failure but carries on, so this guard keeps lines[1] and lines[2] in
    // range; the caller then gets an empty object.
    if (lines.size() < 3)
        return {};
    const auto item = QJsonDocument::fromJson(lines[1]).object();
    EXPECT_EQ(item.value("type").toString(), "event");
    // The length is in bytes and leaves out the newline that ends the event line.
    EXPECT_EQ(item.value("length").toInt(), lines[2].size());
    return QJsonDocument::fromJson(lines[2]).object();
}

Breadcrumb crumb(const QString &message)
{
    return {ReportLevel::info, "XPC", message, QDateTime(QDate(2024, 3, 5), QTime(1, 2, 3), Qt::UTC), "log",
            {{"line", 7}}};
}

} // namespace

TEST(SentryDsnTest, AcceptsOnlySecureOrLoopbackAddressesWithAKeyAndAProject)
{
    // The last path segment is the project; what precedes it stays in front of the endpoint, so
    // /prefix/42 becomes /prefix/api/42/envelope/.
    const auto dsn = SentryDsn::parse("https://0123abcd@errors.example.org/prefix/42");
    ASSERT_TRUE(dsn);
    EXPECT_EQ(dsn->publicKey(), "0123abcd");
    EXPECT_EQ(dsn->projectId(), "42");
    EXPECT_EQ(dsn->envelopeUrl(), QUrl("https://errors.example.org/prefix/api/42/envelope/"));
    EXPECT_EQ(dsn->authHeader(), "Sentry sentry_version=7, sentry_client=lumora-reporter/1.0, sentry_key=0123abcd");
    // Plain http is accepted for loopback hosts, given as a name, IPv4 or IPv6, and the port is
    // kept.
    EXPECT_EQ(SentryDsn::parse("http://key@127.0.0.1:9000/7")->envelopeUrl(),
              QUrl("http://127.0.0.1:9000/api/7/envelope/"));
    EXPECT_TRUE(SentryDsn::parse("http://key@localhost/7"));
    EXPECT_TRUE(SentryDsn::parse("http://key@[::1]/7"));

    // In order: empty, not a URL, plain http to a remote host, no key, no project, and a scheme
    // other than http or https even on loopback.
    for (const char *rejected : {"", "not a url", "http://key@errors.example.org/42", "https://errors.example.org/42",
                                 "https://key@errors.example.org/", "ftp://key@127.0.0.1/1"})
        EXPECT_FALSE(SentryDsn::parse(rejected)) << rejected;
}

TEST(SentryClientTest, WithoutAUsableDsnNothingIsKeptOrSent)
{
    auto transport = std::make_shared<RecordingTransport>();
    SentryClient client(transport);
    client.addBreadcrumb(crumb("before start"));
    client.captureMessage("before start");
    // Starting with a DSN that is empty or refused leaves the client as silent as before start.
    for (const char *dsn : {"", "http://key@errors.example.org/1"}) {
        client.start({dsn, 100, {}});
        client.addBreadcrumb(crumb("after start"));
        client.captureMessage("after start");
    }
    EXPECT_TRUE(transport->sent.empty());
}

TEST(SentryClientTest, EventsCarryTheLatestBreadcrumbsTheScopeAndPassTheFilter)
{
    auto transport = std::make_shared<RecordingTransport>();
    SentryClient client(transport);
    bool allow = true;
    // The 3 caps the breadcrumbs kept. The filter returns the event to let it through or nullopt
    // to drop it; it captures allow by reference, so setting the flag later changes its answer
    // without another start.
    client.start({"https://key@errors.example.org/42", 3, [&allow](ReportEvent event) -> std::optional<ReportEvent> {
                      if (!allow)
                          return std::nullopt;
                      return event;
                  }});
    // Five crumbs against a cap of 3: 0 and 1 are pushed out, leaving 2, 3 and 4, oldest first.
    for (int i = 0; i < 5; ++i)
        client.addBreadcrumb(crumb("crumb " + QString::number(i)));
    client.captureMessage("plain");
    client.captureMessage("scoped", [](ReportScope &scope) {
        scope.setLevel(ReportLevel::fatal);
        scope.setContext("log", {{"file", "a.cpp"}, {"line", 3}});
    });
    allow = false;
    client.captureMessage("filtered out");

    // Three messages, two envelopes, as the filter dropped the last. This must be an ASSERT
    // because both entries are indexed below.
    ASSERT_EQ(transport->sent.size(), 2u);
    EXPECT_EQ(transport->sent[0].url, QUrl("https://errors.example.org/api/42/envelope/"));
    const auto plain = eventOf(transport->sent[0].envelope);
    EXPECT_EQ(plain.value("level").toString(), "info");
    EXPECT_EQ(plain.value("message").toObject().value("formatted").toString(), "plain");
    const auto crumbs = plain.value("breadcrumbs").toObject().value("values").toArray();
    ASSERT_EQ(crumbs.size(), 3);
    EXPECT_EQ(crumbs[0].toObject().value("message").toString(), "crumb 2");
    EXPECT_EQ(crumbs[2].toObject().value("message").toString(), "crumb 4");
    EXPECT_EQ(crumbs[2].toObject().value("type").toString(), "log");
    EXPECT_EQ(crumbs[2].toObject().value("category").toString(), "XPC");
    EXPECT_EQ(crumbs[2].toObject().value("data").toObject().value("line").toInt(), 7);

    const auto scoped = eventOf(transport->sent[1].envelope);
    EXPECT_EQ(scoped.value("level").toString(), "fatal");
    EXPECT_EQ(scoped.value("contexts").toObject().value("log").toObject(),
              (QJsonObject{{"file", "a.cpp"}, {"line", 3}}));
    EXPECT_NE(scoped.value("event_id").toString(), plain.value("event_id").toString());
    EXPECT_EQ(scoped.value("event_id").toString().size(), 32);
}

// The real transport against a loopback server started here.
TEST(HttpReportTransportTest, PostsTheEnvelopeWithItsAuthHeaderToTheProjectsEnvelopeEndpoint)
{
    TestSupport::LoopbackHttpServer server;
    ASSERT_TRUE(server.isListening());

    SentryClient client(std::make_shared<HttpReportTransport>());
    // The port is known only once the server listens, so the DSN is built here.
    client.start({QStringLiteral("http://f00d@127.0.0.1:%1/9").arg(server.port()), 100, {}});
    client.addBreadcrumb(crumb("on the way"));
    client.captureMessage("sent for real", [](ReportScope &scope) { scope.setLevel(ReportLevel::error); });

    // Waiting comes before front(), which is undefined on an empty list.
    ASSERT_TRUE(server.waitForRequests(1));
    const auto &received = server.requests().front();
    // Put back together as one raw message, so the checks can match whole header lines with their
    // line ends.
    const QByteArray request = received.requestLine + "\r\n" + received.headers + "\r\n" + received.body;
    EXPECT_TRUE(request.startsWith("POST /api/9/envelope/ HTTP/1.1\r\n")) << request.left(80).constData();
    EXPECT_TRUE(request.contains("X-Sentry-Auth: Sentry sentry_version=7, sentry_client=lumora-reporter/1.0, "
                                 "sentry_key=f00d\r\n"));
    // Header names have no fixed case in HTTP, so this one is compared in lower case.
    EXPECT_TRUE(request.toLower().contains("content-type: application/x-sentry-envelope\r\n"));
    // The body starts after the first blank line; 4 is the length of "\r\n\r\n".
    const auto event = eventOf(request.mid(request.indexOf("\r\n\r\n") + 4));
    EXPECT_EQ(event.value("message").toObject().value("formatted").toString(), "sent for real");
    EXPECT_EQ(event.value("level").toString(), "error");
    EXPECT_EQ(event.value("breadcrumbs").toObject().value("values").toArray().size(), 1);
}
