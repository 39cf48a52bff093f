/*
 * Exercises NodeJobs and ErrorJobs through the scripted engine: the exact JSON they send, the
 * values their replies become and what the cache receives. The table tests cover the sending half
 * with small valid replies, and the later tests script fuller replies and read the results. Node
 * replies go to the caller without a cache write. The error list is handed to the cache in one
 * call after a successful reply, and a cache failure there does not reach the caller.
 */
#include "LumoraCore/ServerBridge/Jobs/DTOs/ErrorInfoListResponse.h"
#include "LumoraCore/ServerBridge/Jobs/ErrorJobs.h"
#include "LumoraCore/ServerBridge/Jobs/NodeJobs.h"
#include "ServerBridge/Jobs/JobsTestFixture.h"

using namespace Lumora;
using namespace LumoraTest;

namespace {

class NodeAndErrorJobsTest : public JobsTest {
protected:
    // Used by the tests that read results. The table tests build temporaries from the container
    // they are passed.
    NodeJobs nodes{&container};
    ErrorJobs errors{&container};
};

// Joins one node's JSON by hand instead of using the encoder, so decoding is checked against
// independent text. The name "b" gives nodeId "id-b" and path "/ä/b". Base64 contains no character
// that JSON would need escaped, so the pieces can be quoted directly.
QByteArray nodeRecord(const char *name, double modtime)
{
    // number() writes 2.5 as "2.5" and 1 as "1", so both fractional and whole times are decoded.
    // It keeps six significant digits by default, so larger times would be rounded here.
    return QByteArray(R"({"modtime":)") + QByteArray::number(modtime) + R"(,"name":")" + QByteArray(name).toBase64() +
           R"(","nodeId":")" + QByteArray("id-").append(name).toBase64() + R"(","parentNodeId":")" +
           QByteArray("p").toBase64() + R"(","path":")" + QByteArray("/ä/").append(name).toBase64() +
           R"(","size":12,"accessDenied":false})";
}

} // namespace

TEST_F(NodeAndErrorJobsTest, NodeRequestShapes)
{
    const QByteArray node = nodeRecord("n", 1);
    // Each reply must decode even though its result is ignored, because a row fails when its call
    // throws. The two getNodeSubfolders overloads go out as different requests: user 1 and drive 2
    // use NODE_SUBFOLDERS, while the single id 7 uses NODE_SUBFOLDERS2 and is sent as driveDbId.
    expectRequestShapes(
        *engine, &container,
        {{"getNodePath", RequestNum::NODE_PATH, QStringLiteral(R"({"syncDbId":4,"nodeId":"%1"})").arg(b64("nœud")),
          R"({"path":")" + QByteArray("/a").toBase64() + R"("})",
          [](auto c) { return ignoring(NodeJobs(c).getNodePath(4, QStringLiteral("nœud"))); }},
         {"getNodeInfo", RequestNum::NODE_INFO,
          QStringLiteral(R"({"userDbId":1,"driveId":2,"nodeId":"%1","withPath":true})").arg(b64("x")),
          R"({"nodeInfo":)" + node + "}",
          [](auto c) { return ignoring(NodeJobs(c).getNodeInfo(1, 2, QStringLiteral("x"), true)); }},
         {"getNodeSubfolders by user and drive", RequestNum::NODE_SUBFOLDERS,
          QStringLiteral(R"({"userDbId":1,"driveId":2,"nodeId":"%1","withPath":false})").arg(b64("x")),
          R"({"nodeSubFolderInfoList":[]})",
          [](auto c) { return ignoring(NodeJobs(c).getNodeSubfolders(1, 2, QStringLiteral("x"), false)); }},
         {"getNodeSubfolders by drive", RequestNum::NODE_SUBFOLDERS2,
          QStringLiteral(R"({"driveDbId":7,"nodeId":"%1","withPath":true})").arg(b64("x")),
          R"({"nodeSubFolderInfoList":[]})",
          [](auto c) { return ignoring(NodeJobs(c).getNodeSubfolders(7, QStringLiteral("x"), true)); }},
         {"getFolderSize", RequestNum::NODE_FOLDER_SIZE,
          QStringLiteral(R"({"userDbId":1,"driveId":2,"nodeId":"%1"})").arg(b64("x")), R"({"folderSize":5})",
          [](auto c) { return ignoring(NodeJobs(c).getFolderSize(1, 2, QStringLiteral("x"))); }},
         {"createMissingFolders", RequestNum::NODE_CREATEMISSINGFOLDERS,
          QStringLiteral(R"({"userDbId":1,"driveId":2,"parentNodeId":"%1","relativePath":"%2"})")
              .arg(b64("root"), b64("Été/Photos")),
          R"({"nodeId":")" + QByteArray("new").toBase64() + R"("})",
          [](auto c) {
              // The relative path is encoded as one text, slash included, and not folder by
              // folder.
              return ignoring(
                  NodeJobs(c).createMissingFolders(1, 2, QStringLiteral("root"), QStringLiteral("Été/Photos")));
          }},
         {"getNodeConflictInfo", RequestNum::NODE_CONFLICT_INFO,
          QStringLiteral(R"({"syncDbId":4,"relativePath":"%1","replicaSide":2})").arg(b64("a/ö.txt")),
          R"({"nodeConflictInfo":{"authorName":"","fileSize":1,"lastModificationDate":5}})", [](auto c) {
              // The enum value travels as its plain number, 2.
              return ignoring(NodeJobs(c).getNodeConflictInfo(4, QStringLiteral("a/ö.txt"), LMC::ReplicaSide{2}));
          }}});
}

TEST_F(NodeAndErrorJobsTest, ErrorRequestShapesSendTheLimitAndEmptyListsAsArrays)
{
    // errorInfoList is called without arguments, so the limit of 1000 is supplied by the job. Id
    // lists are plain numbers in the caller's order, and an empty list is sent as [] and not left
    // out.
    expectRequestShapes(*engine, &container,
                        {{"errorInfoList", RequestNum::ERROR_INFOLIST, R"({"limit":1000})", R"({"errorInfoList":[]})",
                          [](auto c) { return ignoring(ErrorJobs(c).errorInfoList()); }},
                         {"refreshSyncErrors", RequestNum::ERROR_SYNC_REFRESH, R"({"syncDbId":4})", "{}",
                          [](auto c) { return ErrorJobs(c).refreshSyncErrors(4); }},
                         {"resolveConflicts", RequestNum::ERROR_RESOLVE_CONFLICTS,
                          R"({"keepLocalErrorDbIdList":[3,1],"keepRemoteErrorDbIdList":[2]})", "{}",
                          [](auto c) {
                              // The first argument fills keepLocalErrorDbIdList and the second
                              // keepRemoteErrorDbIdList. Their lengths differ, so a swap would
                              // show, and [3,1] would reveal sorting.
                              return ErrorJobs(c).resolveConflicts({3, 1}, {2});
                          }},
                         {"resolveConflicts with nothing", RequestNum::ERROR_RESOLVE_CONFLICTS,
                          R"({"keepLocalErrorDbIdList":[],"keepRemoteErrorDbIdList":[]})", "{}",
                          [](auto c) { return ErrorJobs(c).resolveConflicts({}, {}); }},
                         {"resolveConflictsQuick", RequestNum::ERROR_RESOLVE_CONFLICTS_QUICK,
                          R"({"errorDbIdList":[5,6],"strategy":1})", "{}", [](auto c) {
                              // The ids come before the strategy, which is sent as its number.
                              return ErrorJobs(c).resolveConflictsQuick({5, 6}, LMC::ConflictResolutionStrategy{1});
                          }}});
}

TEST_F(NodeAndErrorJobsTest, NodeRepliesBecomeDomainValuesInReplyOrder)
{
    // "b" at 2.5 precedes "a" at 1, so sorting by name or by ascending time would swap the two
    // folders.
    engine->replyParams(RequestNum::NODE_SUBFOLDERS2,
                        R"({"nodeSubFolderInfoList":[)" + nodeRecord("b", 2.5) + "," + nodeRecord("a", 1) + "]}");
    const QList<NodeInfo> folders = TestSupport::await(nodes.getNodeSubfolders(7, "x", true));
    ASSERT_EQ(folders.size(), 2);
    EXPECT_EQ(folders[0].name, "b");
    EXPECT_EQ(folders[0].path, "/ä/b");
    EXPECT_EQ(folders[0].modtime, 2.5);
    EXPECT_EQ(folders[1].nodeId, "id-a");

    // The overload by user and drive is covered with an empty list, which is a valid answer and
    // not an error.
    engine->replyParams(RequestNum::NODE_SUBFOLDERS, R"({"nodeSubFolderInfoList":[]})");
    EXPECT_TRUE(TestSupport::await(nodes.getNodeSubfolders(1, 2, "x", false)).isEmpty());

    // The author's name is Base64 like other texts, while the size and the date are bare integers.
    engine->replyParams(RequestNum::NODE_CONFLICT_INFO, R"({"nodeConflictInfo":{"authorName":")" +
                                                            QByteArray("Zoë").toBase64() +
                                                            R"(","fileSize":9,"lastModificationDate":5}})");
    const NodeConflictInfo conflict = TestSupport::await(nodes.getNodeConflictInfo(4, "f", LMC::ReplicaSide{1}));
    EXPECT_EQ(conflict.authorName, "Zoë");
    EXPECT_EQ(conflict.fileSize, 9);
    EXPECT_EQ(conflict.lastModificationDate, 5.0) << "the engine's integer date, unscaled";

    // The id of the created folder arrives in Base64 and is returned as plain text.
    engine->replyParams(RequestNum::NODE_CREATEMISSINGFOLDERS,
                        R"({"nodeId":")" + QByteArray("nø").toBase64() + R"("})");
    EXPECT_EQ(TestSupport::await(nodes.createMissingFolders(1, 2, "p", "a/b")), "nø");
    // Covers the node calls above together: none of them wrote to the cache.
    EXPECT_TRUE(cache->writes.isEmpty());
}

TEST_F(NodeAndErrorJobsTest, ErrorListKeepsTheEngineOrderAndReachesTheCacheInOneCall)
{
    // dbId 3 goes ahead of dbId 1, so sorting by id would change both the returned and the stored
    // list.
    ErrorInfoMetadata later;
    later.dbId = 3;
    later.syncDbId = 8;
    later.path = QStringLiteral("ä/b");
    ErrorInfoMetadata earlier;
    earlier.dbId = 1;
    earlier.level = LMC::ErrorLevel::Server;
    engine->reply(RequestNum::ERROR_INFOLIST, ErrorInfoListResponse{{later, earlier}});

    const QList<ErrorInfo> listed = TestSupport::await(errors.errorInfoList());

    ASSERT_EQ(listed.size(), 2);
    EXPECT_EQ(listed[0].dbId, 3);
    // The wire's syncDbId is named synchroDbId in the domain value.
    EXPECT_EQ(listed[0].synchroDbId, 8);
    EXPECT_EQ(listed[0].path, "ä/b");
    EXPECT_EQ(listed[1].dbId, 1);
    // One stored list for two errors means a single call with the whole list, not one call per
    // error.
    ASSERT_EQ(cache->storedErrorLists.size(), 1);
    EXPECT_EQ(cache->storedErrorLists[0], listed);
}

TEST_F(NodeAndErrorJobsTest, ErrorListIsHandedToTheCacheWholeEvenEmptyOrWhenTheCacheFails)
{
    engine->replyParams(RequestNum::ERROR_INFOLIST, R"({"errorInfoList":[]})");
    EXPECT_TRUE(TestSupport::await(errors.errorInfoList()).isEmpty());
    // An empty reply is still passed on, not taken as a reason to skip the cache.
    ASSERT_EQ(cache->storedErrorLists.size(), 1);
    EXPECT_TRUE(cache->storedErrorLists[0].isEmpty());

    // From here on the cache fails error writes. The attempt is still recorded, which is why two
    // equal entries are expected below, and the caller sees no exception.
    cache->failErrorWrites = true;
    EXPECT_NO_THROW(TestSupport::await(errors.errorInfoList()));
    EXPECT_EQ(cache->writes, (QStringList{"updateErrors(0)", "updateErrors(0)"}));

    // Runs last, when two writes are already recorded, so an unchanged count shows that the
    // refusal stopped the job before the cache.
    engine->refuse(RequestNum::ERROR_INFOLIST, LMC::ExitCode::DbError);
    EXPECT_THROW(TestSupport::await(errors.errorInfoList()), CallbackError);
    EXPECT_EQ(cache->writes.size(), 2) << "a failed request writes nothing";
    EXPECT_TRUE(log.messages().isEmpty()) << "the error jobs write no lines of their own";
}
