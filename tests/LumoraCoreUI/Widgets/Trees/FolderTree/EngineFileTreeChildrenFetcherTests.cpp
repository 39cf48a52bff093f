/*
 * Checks how EngineFileTreeChildrenFetcher turns folder tree questions into engine requests and
 * handles the replies. The engine is scripted: a test first queues replies, refusals or held
 * requests, then awaits a fetch, and finally looks at the result, the requests sent and the log.
 * Failures do not reach the caller as errors but as an empty list, a missing path or no size, so
 * the log lines are part of what is checked. Text fields travel in base64, which the helpers below
 * encode and decode.
 */
#include "LumoraCoreUI/Widgets/Trees/FolderTree/EngineFileTreeChildrenFetcher.h"

#include "ServerBridge/Jobs/JobsTestFixture.h"

using namespace Lumora;
using namespace LumoraTest;

namespace {

// Builds one node as the engine would send it. The placeholders follow the JSON, not the
// parameters: %1 is the name and %2 the id.
QByteArray nodeRecord(const QString &id, const QString &name, const QString &path, bool accessDenied)
{
    return QStringLiteral(R"({"modtime":1,"name":"%1","nodeId":"%2","parentNodeId":"","path":"%3","size":77,)"
                          R"("accessDenied":%4})")
        .arg(b64(name), b64(id), b64(path), accessDenied ? "true" : "false")
        .toUtf8();
}

// Undoes the base64 of the request's nodeId, so tests can compare plain ids; at() throws if the
// field is missing.
QString sentNodeId(const ScriptedQueryFetcher::SentRequest &request)
{
    const auto encoded = QByteArray::fromStdString(request.parsed().at("params").at("nodeId").get<std::string>());
    return QString::fromUtf8(QByteArray::fromBase64(encoded));
}

class EngineFileTreeChildrenFetcherTest : public JobsTest {
protected:
    std::shared_ptr<EngineFileTreeChildrenFetcher> fetcher(std::optional<QString> root = std::nullopt)
    {
        // User 3 and drive 9 come back in the request parameters and in the expected log lines.
        return EngineFileTreeChildrenFetcher::create(3, 9, std::move(root), container);
    }

    QStringList warnings(const char *prefix) const { return log.messagesStartingWith(QString::fromLatin1(prefix)); }

    const FileTreeItem item{"item-id", "Item", "/Item", std::nullopt, true, true};
};

TEST_F(EngineFileTreeChildrenFetcherTest, ChildrenAreAskedForTheItemElseTheRootElseTheDriveRoot)
{
    struct Case {
        const char *name;
        std::optional<FileTreeItem> item;
        std::optional<QString> root;
        QString sent;
    };
    // The first case sends an empty id, which stands for the root of the drive.
    const std::vector<Case> cases = {
        {"no item, no root", std::nullopt, std::nullopt, ""},
        {"no item, a root", std::nullopt, "root-id", "root-id"},
        {"an item wins over the root", item, "root-id", "item-id"},
    };
    engine->replyParams(RequestNum::NODE_SUBFOLDERS, R"({"nodeSubFolderInfoList":[]})");
    for (const auto &row : cases) {
        SCOPED_TRACE(row.name);
        TestSupport::await(fetcher(row.root)->fetchChildren(row.item, {}));
        EXPECT_EQ(engine->last().num, RequestNum::NODE_SUBFOLDERS);
        EXPECT_EQ(sentNodeId(engine->last()), row.sent);
        EXPECT_EQ(engine->last().parsed().at("params").at("userDbId").get<int>(), 3);
        EXPECT_EQ(engine->last().parsed().at("params").at("driveId").get<int>(), 9);
        EXPECT_TRUE(engine->last().parsed().at("params").at("withPath").get<bool>());
    }
}

TEST_F(EngineFileTreeChildrenFetcherTest, ChildrenKeepTheReplyOrderAndDisableAccessDeniedFolders)
{
    // Zeta comes before Alpha on purpose: sorting by name would reverse them and fail. Alpha's
    // denied access turns up as false in the last field of its item.
    engine->replyParams(RequestNum::NODE_SUBFOLDERS, R"({"nodeSubFolderInfoList":[)" +
                                                         nodeRecord("z", "Zeta", "/Zeta", false) + "," +
                                                         nodeRecord("a", "Alpha", "/Alpha", true) + "]}");
    const auto items = TestSupport::await(fetcher()->fetchChildren(std::nullopt, {}));
    EXPECT_EQ(items, (QList<FileTreeItem>{{"z", "Zeta", "/Zeta", std::nullopt, true, true},
                                          {"a", "Alpha", "/Alpha", std::nullopt, true, false}}));
}

// A refusal gives an empty list plus one warning that names the user, the drive and the node. A
// cancelled fetch is empty as well but was asked for, so it must not be logged as a failure.
TEST_F(EngineFileTreeChildrenFetcherTest, AFailedChildrenFetchIsEmptyWithOneLineUnlessCancelled)
{
    engine->refuse(RequestNum::NODE_SUBFOLDERS, LMC::ExitCode::SystemError);
    EXPECT_TRUE(TestSupport::await(fetcher()->fetchChildren(item, {})).isEmpty());
    EXPECT_EQ(warnings("[LM] Folder children"),
              QStringList{"[LM] Folder children fetch failed userDbId=3 driveDbId=9 nodeId=item-id fallback=empty"});
    EXPECT_EQ(log.levelOf(warnings("[LM] Folder children").constFirst()), LogLevel::warning);

    Platform::CancellationToken cancelled;
    cancelled.cancel();
    EXPECT_TRUE(TestSupport::await(fetcher()->fetchChildren(std::nullopt, cancelled)).isEmpty());
    // Still 1: the only line is the one from the refused fetch.
    EXPECT_EQ(warnings("[LM] Folder children").size(), 1);
}

TEST_F(EngineFileTreeChildrenFetcherTest, NoIdsSendNothing)
{
    EXPECT_TRUE(TestSupport::await(fetcher()->fetchPaths({}, {})).isEmpty());
    EXPECT_TRUE(engine->sent().isEmpty());
}

TEST_F(EngineFileTreeChildrenFetcherTest, PathsLeaveOutEmptyAndFailedLookupsAndSayHowManyResolved)
{
    // Scripts three different outcomes: a path, an empty path and a refusal. Only the first counts
    // as resolved, hence requested=3 resolved=1 below.
    engine->replyParams(RequestNum::NODE_INFO, R"({"nodeInfo":)" + nodeRecord("x", "X", "/X", false) + "}");
    engine->replyParams(RequestNum::NODE_INFO, R"({"nodeInfo":)" + nodeRecord("y", "Y", "", false) + "}");
    engine->refuse(RequestNum::NODE_INFO, LMC::ExitCode::SystemError);
    const auto paths = TestSupport::await(fetcher()->fetchPaths({"a", "b", "c"}, {}));
    ASSERT_EQ(engine->sent().size(), 3);
    // The id sent first got the only path; it is keyed by the id asked for.
    EXPECT_EQ(paths, (QHash<QString, QString>{{sentNodeId(engine->sent().at(0)), "/X"}}));
    EXPECT_EQ(warnings("[LM] Exclusion"),
              QStringList{"[LM] Exclusion paths partially resolved driveDbId=9 requested=3 resolved=1"});

    Platform::CancellationToken cancelled;
    cancelled.cancel();
    // A cancelled lookup resolves nothing but adds no warning, so the count stays at 1.
    TestSupport::await(fetcher()->fetchPaths({"d"}, cancelled));
    EXPECT_EQ(warnings("[LM] Exclusion").size(), 1);

    engine->replyParams(RequestNum::NODE_INFO, R"({"nodeInfo":)" + nodeRecord("e", "E", "/E", false) + "}");
    EXPECT_EQ(TestSupport::await(fetcher()->fetchPaths({"e"}, {})), (QHash<QString, QString>{{"e", "/E"}}));
    // A lookup that resolves each id it was given, here 1 of 1, logs nothing either.
    EXPECT_EQ(warnings("[LM] Exclusion").size(), 1);
}

TEST_F(EngineFileTreeChildrenFetcherTest, AtMostFourPathLookupsAreInFlight)
{
    std::vector<Platform::OneShot<>> gates;
    // One gate for each of the six ids, set up before anything is sent, so no lookup can finish
    // early and hide how many run at once.
    for (int i = 0; i < 6; ++i)
        gates.push_back(engine->holdNext(RequestNum::NODE_INFO));
    engine->replyParams(RequestNum::NODE_INFO, R"({"nodeInfo":)" + nodeRecord("x", "X", "/X", false) + "}");
    // Kept without awaiting, since it cannot finish while the gates are closed.
    auto task = fetcher()->fetchPaths({"1", "2", "3", "4", "5", "6"}, {});
    // Lets the fetcher go as far as it can, so the count shows its limit and not just a slow
    // start.
    TestSupport::drainEvents();
    EXPECT_EQ(engine->sent().size(), 4);
    // One finished lookup frees one slot, so exactly one more request goes out: 4 + 1 = 5.
    gates[0].resolve();
    TestSupport::drainEvents();
    EXPECT_EQ(engine->sent().size(), 5);
    for (auto &gate : gates)
        gate.resolve();
    // All six ids got the same path "/X"; the size is still 6 because the result is keyed by id.
    EXPECT_EQ(TestSupport::await(std::move(task)).size(), 6);
}

TEST_F(EngineFileTreeChildrenFetcherTest, SizeIsTheEnginesOrNothingOnFailure)
{
    engine->replyParams(RequestNum::NODE_FOLDER_SIZE, R"({"folderSize":4096})");
    EXPECT_EQ(TestSupport::await(fetcher()->fetchSize(item, {})), std::optional<qint64>(4096));
    EXPECT_EQ(sentNodeId(engine->last()), "item-id");
    engine->refuse(RequestNum::NODE_FOLDER_SIZE, LMC::ExitCode::SystemError);
    EXPECT_EQ(TestSupport::await(fetcher()->fetchSize(item, {})), std::nullopt);
    // Unlike the children fetch, a failed size lookup stays silent and only gives no value.
    EXPECT_TRUE(log.messagesStartingWith("[LM]").isEmpty());
}

} // namespace
