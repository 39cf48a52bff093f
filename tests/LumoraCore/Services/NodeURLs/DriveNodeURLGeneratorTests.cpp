/*
 * Checks the links that DriveNodeURLGenerator builds for a node: the file on disk, the web
 * application page, the shop's order page and the public share link. The first three are computed
 * at once from the arguments and the configured hosts; the share link is awaited from a sync jobs
 * object that the generator obtains from a factory. The fixture supplies that factory with a fake,
 * and keeps the recorded requests itself because a new fake is made for each call.
 */
#include "LumoraCore/Services/NodeURLs/DriveNodeURLGenerator.h"

#include "LumoraCore/Constants/ServiceHosts.h"
#include "Platform/Settings/SettingsKeys.h"
#include "support/TemporarySettings.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <stdexcept>

using namespace Lumora;

namespace {

struct LinkRequest {
    qint32 driveDbId = 0;
    QString nodeId;
};

// Stands in for the synchronisation jobs: records the request and answers or fails.
class FakeSyncJobs final : public PublicLinkFetching {
public:
    // Keeps a reference to the caller's list, so the list must outlive the fake. Without an answer
    // each request fails.
    FakeSyncJobs(std::vector<LinkRequest> &requests, std::optional<QUrl> answer)
        : m_requests(requests), m_answer(std::move(answer))
    {
    }

    QCoro::Task<QUrl> getPublicLinkUrl(qint32 driveDbId, QString nodeId) override
    {
        // Recorded before the failure is thrown, so a failed request can be counted too.
        m_requests.push_back({driveDbId, nodeId});
        if (!m_answer)
            throw std::runtime_error("serverError(code: BackError, cause: Unknown)");
        co_return *m_answer;
    }

private:
    std::vector<LinkRequest> &m_requests;
    std::optional<QUrl> m_answer;
};

class DriveNodeURLGeneratorTest : public ::testing::Test {
protected:
    // The factory captures the fixture by pointer to reach its request list, so a generator made
    // here must not outlive the fixture. The answer is captured by copy and serves any number of
    // calls.
    DriveNodeURLGenerator generatorAnswering(std::optional<QUrl> answer)
    {
        return DriveNodeURLGenerator(settings.hosts,
                                     [this, answer] { return std::make_unique<FakeSyncJobs>(requests, answer); });
    }

    // Must stay above the generator and the host name: members are initialised in this order, and
    // both read the hosts from it.
    LumoraTest::TemporarySettings settings;
    std::vector<LinkRequest> requests;
    // Its share requests fail. A test that wants a link builds another generator with an answer.
    DriveNodeURLGenerator generator = generatorAnswering(std::nullopt);
    const QString webApplicationHost = settings.hosts->webApplication().host();
};

TEST_F(DriveNodeURLGeneratorTest, LocalURLAppendsTheRelativePathToTheSynchronisationFolder)
{
    const auto url =
        generator.localURL(QStringLiteral("a/b c.txt"), QUrl::fromLocalFile(QStringLiteral("/Users/x/Sync")));
    ASSERT_TRUE(url);
    EXPECT_EQ(url->toString(QUrl::FullyEncoded), QStringLiteral("file:///Users/x/Sync/a/b%20c.txt"));
    EXPECT_EQ(url->toLocalFile(), QStringLiteral("/Users/x/Sync/a/b c.txt"));

    // In URL text the hash sign would start a fragment and the question mark a query. Here both
    // must remain part of the file name.
    const auto hashAndQuery = generator.localURL(QStringLiteral("#1?.txt"), QUrl::fromLocalFile(QStringLiteral("/s")));
    ASSERT_TRUE(hashAndQuery);
    EXPECT_EQ(hashAndQuery->toLocalFile(), QStringLiteral("/s/#1?.txt"));
}

TEST_F(DriveNodeURLGeneratorTest, LocalURLRefusesPathsThatLeaveTheSynchronisationFolder)
{
    const QUrl folder = QUrl::fromLocalFile(QStringLiteral("/home/x/Sync"));
    // The paths are judged by where they end, not by how they begin: "a/../../secret" goes down
    // one level and up two. "../Sync2/file" ends in /home/x/Sync2, which begins with the folder's
    // own text, so a bare prefix comparison would let it pass.
    for (const char *escaping : {"..", "../secret", "a/../../secret", "../Sync2/file", "a/./../../.."})
        EXPECT_FALSE(generator.localURL(QString::fromLatin1(escaping), folder)) << escaping;

    // These stay inside: "a/../b" comes back to the folder and is returned as "b", a leading slash
    // does not restart at the root, an empty path is the folder itself, and "..name" is an
    // ordinary name that begins with two dots.
    for (const auto &[relative, expected] :
         std::vector<std::pair<const char *, const char *>>{{"a/../b", "/home/x/Sync/b"},
                                                            {"/etc/passwd", "/home/x/Sync/etc/passwd"},
                                                            {"", "/home/x/Sync"},
                                                            {"..name", "/home/x/Sync/..name"}}) {
        const auto url = generator.localURL(QString::fromLatin1(relative), folder);
        ASSERT_TRUE(url) << relative;
        EXPECT_EQ(url->toLocalFile(), QString::fromLatin1(expected)) << relative;
    }
    // The folder must be a local file URL; a web address yields no result.
    EXPECT_FALSE(generator.localURL(QStringLiteral("a"), QUrl(QStringLiteral("https://host/x"))));
}

// On disk the text is not enough: a symbolic link inside the folder may lead out of it.
TEST_F(DriveNodeURLGeneratorTest, LocalURLRefusesASymbolicLinkThatLeadsOut)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QString sync = root.filePath(QStringLiteral("Sync"));
    ASSERT_TRUE(QDir().mkpath(sync + QStringLiteral("/Docs")));
    // The link's target lies outside Sync, since Sync is in a directory of its own below the
    // temporary one. Judged by text alone, both "Escape" paths would look as if they were inside.
    ASSERT_TRUE(QFile::link(QDir::tempPath(), sync + QStringLiteral("/Escape")));
    const QUrl folder = QUrl::fromLocalFile(sync);
    EXPECT_FALSE(generator.localURL(QStringLiteral("Escape"), folder));
    EXPECT_FALSE(generator.localURL(QStringLiteral("Escape/file.txt"), folder));
    // The file does not exist yet, so existence is no condition for a link. The result keeps the
    // folder as it was given, even where the temporary path itself runs through a symbolic link,
    // as it does on macOS.
    const auto inside = generator.localURL(QStringLiteral("Docs/new.txt"), folder);
    ASSERT_TRUE(inside);
    EXPECT_EQ(inside->toLocalFile(), sync + QStringLiteral("/Docs/new.txt"));
}

TEST_F(DriveNodeURLGeneratorTest, RemoteAndRedirectURLsPointToTheNodeOnTheWebApplication)
{
    const QUrl remote = generator.remoteURL(QStringLiteral("42"), 7);
    EXPECT_EQ(remote.scheme(), QStringLiteral("https"));
    EXPECT_EQ(remote.host(), webApplicationHost);
    EXPECT_TRUE(remote.path().endsWith(QStringLiteral("/app/drive/7/redirect/42"))) << remote.toString().toStdString();

    const auto redirect = generator.redirectURL(7, QStringLiteral("42"));
    ASSERT_TRUE(redirect);
    EXPECT_EQ(*redirect, remote);
}

TEST_F(DriveNodeURLGeneratorTest, EngineIdsStayOneEncodedPathSegment)
{
    // Each id holds a character that would change the URL's structure or its decoding if put in
    // raw. Encoded, "a/b" becomes "a%2Fb" and "50%" becomes "50%25", so the id stays one segment
    // after /redirect/ and neither a query nor a fragment appears.
    for (const char *id : {"../../admin", "a/b", "x?y=1", "x#frag", "50%", "a b"}) {
        const QUrl remote = generator.remoteURL(QString::fromLatin1(id), 7);
        const QString encoded = remote.toString(QUrl::FullyEncoded);
        EXPECT_TRUE(remote.isValid()) << id;
        EXPECT_EQ(remote.host(), webApplicationHost) << id;
        EXPECT_FALSE(remote.hasQuery()) << id;
        EXPECT_FALSE(remote.hasFragment()) << id;
        EXPECT_TRUE(encoded.endsWith(QStringLiteral("/redirect/") +
                                     QString::fromLatin1(QUrl::toPercentEncoding(QString::fromLatin1(id)))))
            << encoded.toStdString();

        const auto redirect = generator.redirectURL(7, QString::fromLatin1(id));
        ASSERT_TRUE(redirect) << id;
        EXPECT_EQ(redirect->toString(QUrl::FullyEncoded), encoded);
    }
}

TEST_F(DriveNodeURLGeneratorTest, ShopURLIsTheDrivesOrderPage)
{
    const QUrl shop = generator.shopURL(7);
    EXPECT_EQ(shop.scheme(), QStringLiteral("https"));
    EXPECT_EQ(shop.host(), settings.hosts->shop().host());
    EXPECT_TRUE(shop.path().endsWith(QStringLiteral("/order/drive/7"))) << shop.toString().toStdString();
}

// The same generator is used before and after the change, so it must read the hosts at each call
// and not keep them from its construction.
TEST_F(DriveNodeURLGeneratorTest, AHostChangedInTheSettingsIsUsedByTheNextLink)
{
    EXPECT_EQ(generator.remoteURL(QStringLiteral("42"), 7).host(), QStringLiteral("app.lumora.example"));
    settings.settings->setValue(Platform::SettingsKeys::webApplicationHost, QStringLiteral("drive.example.org"));
    settings.settings->setValue(Platform::SettingsKeys::shopHost, QStringLiteral("store.example.org"));
    EXPECT_EQ(generator.remoteURL(QStringLiteral("42"), 7).toString(),
              QStringLiteral("https://drive.example.org/app/drive/7/redirect/42"));
    EXPECT_EQ(generator.shopURL(7).toString(), QStringLiteral("https://store.example.org/order/drive/7"));
}

TEST_F(DriveNodeURLGeneratorTest, ShareURLAsksTheEngineThroughNewSyncJobs)
{
    const QUrl link(QStringLiteral("https://share.example.org/s/abc"));
    DriveNodeURLGenerator answering = generatorAnswering(link);
    EXPECT_EQ(TestSupport::await(answering.shareURL(QStringLiteral("node-1"), 12)), link);
    // The drive id is handed on as it is, negative values included.
    EXPECT_EQ(TestSupport::await(answering.shareURL(QStringLiteral("node-2"), -3)), link);
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].driveDbId, 12);
    EXPECT_EQ(requests[0].nodeId, QStringLiteral("node-1"));
    EXPECT_EQ(requests[1].driveDbId, -3);
}

TEST_F(DriveNodeURLGeneratorTest, AFailedShareRequestIsThrownUnchanged)
{
    // The type thrown by the fake arrives without a wrapper, and the count of one shows that the
    // request is not repeated.
    EXPECT_THROW(TestSupport::await(generator.shareURL(QStringLiteral("node-1"), 12)), std::runtime_error);
    EXPECT_EQ(requests.size(), 1u);
}

} // namespace
