#include "StandinFixture.h"

#include "tools/EngineStandin/StandinWorld.h"

#include <QJsonArray>

#include <map>

namespace EndToEnd {
namespace {

QString b64(const char *text)
{
    return QString::fromLatin1(QByteArray(text).toBase64());
}

// A body each request number accepts against the demo world.
QJsonObject bodyFor(qint32 num)
{
    const QJsonObject sync{{QStringLiteral("syncDbId"), 1}};
    const QJsonObject node{{QStringLiteral("userDbId"), 1}, {QStringLiteral("driveId"), 1001},
                           {QStringLiteral("nodeId"), b64("10")}, {QStringLiteral("withPath"), true}};
    static const std::map<qint32, QJsonObject> bodies{
        {1, {{QStringLiteral("code"), b64("code")}, {QStringLiteral("codeVerifier"), b64("verifier")}}},
        {4, {{QStringLiteral("userDbId"), 1}}},
        {5, {{QStringLiteral("userDbId"), 1}}},
        {8, {{QStringLiteral("driveInfo"), QJsonObject{{QStringLiteral("accountId"), 702}, {QStringLiteral("driveId"), 1003},
                                                        {QStringLiteral("name"), b64("Archive")}, {QStringLiteral("color"), b64("#000")},
                                                        {QStringLiteral("userDbId"), 1}, {QStringLiteral("userId"), 4242},
                                                        {QStringLiteral("accountName"), b64("Studio")}}}}},
        {9, {{QStringLiteral("driveDbId"), 2}}},
        {10, {{QStringLiteral("syncDbId"), 1}, {QStringLiteral("searchString"), b64("web")}, {QStringLiteral("cursor"), QString()}}},
        {16, {{QStringLiteral("userDbId"), 1}, {QStringLiteral("accountId"), 701}, {QStringLiteral("driveId"), 1001},
              {QStringLiteral("localFolderPath"), b64("/home/demo/New")}, {QStringLiteral("serverFolderPath"), b64("/Documents")},
              {QStringLiteral("serverFolderNodeId"), b64("10")}, {QStringLiteral("nimbra"), false}, {QStringLiteral("blackList"), QJsonArray()}}},
        {17, {{QStringLiteral("driveDbId"), 1}, {QStringLiteral("localFolderPath"), b64("/home/demo/Other")},
              {QStringLiteral("serverFolderPath"), b64("/Photos")}, {QStringLiteral("serverFolderNodeId"), b64("30")},
              {QStringLiteral("nimbra"), true}, {QStringLiteral("blackList"), QJsonArray()}}},
        {18, {{QStringLiteral("userDbId"), 1}}},
        {20, {{QStringLiteral("driveDbId"), 1}, {QStringLiteral("nodeId"), b64("10")}}},
        {21, {{QStringLiteral("driveDbId"), 1}, {QStringLiteral("nodeId"), b64("10")}}},
        {23, {{QStringLiteral("syncDbId"), 1}, {QStringLiteral("value"), false}}},
        {24, {{QStringLiteral("syncDbId"), 1}, {QStringLiteral("userChoice"), 1}}},
        {26, {{QStringLiteral("syncDbId"), 1}, {QStringLiteral("nodeIdList"), QJsonArray{b64("20")}}}},
        {27, {{QStringLiteral("syncDbId"), 1}, {QStringLiteral("nodeId"), b64("10")}}},
        {30, {{QStringLiteral("driveDbId"), 1}, {QStringLiteral("nodeId"), b64("1")}, {QStringLiteral("withPath"), true}}},
        {31, {{QStringLiteral("userDbId"), 1}, {QStringLiteral("driveId"), 1001}, {QStringLiteral("nodeId"), b64("10")}}},
        {32, {{QStringLiteral("userDbId"), 1}, {QStringLiteral("driveId"), 1001}, {QStringLiteral("parentNodeId"), b64("10")},
              {QStringLiteral("relativePath"), b64("Taxes/2026")}}},
        {34, {{QStringLiteral("syncDbId"), 1}, {QStringLiteral("relativePath"), b64("Documents/Letters/draft.docx")},
              {QStringLiteral("replicaSide"), 1}}},
        {35, {{QStringLiteral("limit"), 1000}}},
        {44, {{QStringLiteral("keepLocalErrorDbIdList"), QJsonArray{1}}, {QStringLiteral("keepRemoteErrorDbIdList"), QJsonArray()}}},
        {45, {{QStringLiteral("errorDbIdList"), QJsonArray{2}}, {QStringLiteral("strategy"), 1}}},
        {47, {{QStringLiteral("name"), b64("notes.tmp")}}},
        {48, {{QStringLiteral("default"), true}}},
        {49, {{QStringLiteral("exclusionTemplateList"), QJsonArray()}}},
        {50, {{QStringLiteral("default"), true}}},
        {51, {{QStringLiteral("default"), false}, {QStringLiteral("applicationList"), QJsonArray()}}},
        {54, {{QStringLiteral("parametersInfo"), QJsonObject{{QStringLiteral("language"), 1}}}}},
        {55, {{QStringLiteral("path"), b64("/home/demo")}}},
        {57, {{QStringLiteral("basePath"), b64("/home/demo/Lumora")}}},
        {58, {{QStringLiteral("path"), b64("/home/demo/New")}, {QStringLiteral("syncConfiguration"), 0}}},
        {63, {{QStringLiteral("enabled"), false}}},
        {64, {{QStringLiteral("key"), 1}, {QStringLiteral("value"), b64("x")}}},
        {65, {{QStringLiteral("key"), 1}}},
        {66, {{QStringLiteral("includeArchivedLogs"), false}}},
        {75, {{QStringLiteral("channel"), 0}}},
        {78, {{QStringLiteral("skippedVersion"), b64("1.0.0")}}},
    };
    if (num == 19)
        return {{QStringLiteral("syncDbId"), 3}}; // the one the request 16 before it added
    for (qint32 syncRequest : {12, 13, 14, 15, 25, 42}) {
        if (num == syncRequest)
            return sync;
    }
    if (num == 28 || num == 29)
        return node;
    const auto found = bodies.find(num);
    return found == bodies.end() ? QJsonObject() : found->second;
}

bool hasParams(const QJsonObject &reply)
{
    return reply.value(QStringLiteral("params")).isObject();
}

TEST_F(StandinTest, ConnectsThroughTheAgentAndAnswersTheWholeLists)
{
    startStandin();
    startManager();
    ASSERT_TRUE(waitForConnection());

    const QJsonObject users = query(3)->json();
    EXPECT_EQ(users.value(QStringLiteral("code")).toInt(), 0);
    ASSERT_EQ(users.value(QStringLiteral("params")).toObject().value(QStringLiteral("userInfoList")).toArray().size(), 1);
    EXPECT_EQ(query(6)->json().value(QStringLiteral("params")).toObject().value(QStringLiteral("accountInfoList")).toArray().size(), 2);
    EXPECT_EQ(query(7)->json().value(QStringLiteral("params")).toObject().value(QStringLiteral("driveInfoList")).toArray().size(), 2);
    EXPECT_EQ(query(11)->json().value(QStringLiteral("params")).toObject().value(QStringLiteral("syncInfoList")).toArray().size(), 2);
    EXPECT_GE(query(35, {{QStringLiteral("limit"), 1000}})->json().value(QStringLiteral("params")).toObject()
                  .value(QStringLiteral("errorInfoList")).toArray().size(), 3);
    // The error list stops at the limit asked for.
    EXPECT_EQ(query(35, {{QStringLiteral("limit"), 1}})->json().value(QStringLiteral("params")).toObject()
                  .value(QStringLiteral("errorInfoList")).toArray().size(), 1);
}

// Every request number the jobs send is answered once, with its id, "params" and success;
// quit last, which answers and then ends the process.
TEST_F(StandinTest, AnswersEveryRequestNumberTheJobsSend)
{
    QProcess &standin = startStandin();
    startManager();
    ASSERT_TRUE(waitForConnection());

    const auto &numbers = LumoraStandin::StandinWorld::answeredRequests();
    ASSERT_EQ(numbers.size(), 66u);
    for (qint32 num : numbers) {
        if (num == 69 || num == 70)
            continue;
        const auto outcome = query(num, bodyFor(num));
        ASSERT_TRUE(outcome->reply) << "request " << num << " failed";
        const QJsonObject reply = outcome->json();
        EXPECT_EQ(reply.value(QStringLiteral("id")).toInt(), lastId) << num;
        EXPECT_EQ(reply.value(QStringLiteral("code")).toInt(), 0) << num;
        EXPECT_EQ(reply.value(QStringLiteral("cause")).toInt(), 0) << num;
        EXPECT_TRUE(hasParams(reply)) << num;
    }
    const auto quit = query(70);
    ASSERT_TRUE(quit->reply);
    EXPECT_TRUE(hasParams(quit->json()));
    ASSERT_TRUE(standin.waitForFinished(5000));
    EXPECT_EQ(standin.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(standin.exitCode(), 0);
    EXPECT_FALSE(Platform::EngineLock::isHeld(lockPath()));
}

TEST_F(StandinTest, RefusesARequestNumberTheJobsDoNotSend)
{
    startStandin();
    startManager();
    ASSERT_TRUE(waitForConnection());

    const QJsonObject reply = query(74, {{QStringLiteral("channel"), 1}})->json();
    EXPECT_NE(reply.value(QStringLiteral("code")).toInt(), 0);
    EXPECT_TRUE(hasParams(reply));
}

TEST_F(StandinTest, ReportsChangesThroughSignalsAfterTheReply)
{
    startStandin();
    startManager();
    ASSERT_TRUE(waitForConnection());

    EXPECT_EQ(query(14, {{QStringLiteral("syncDbId"), 1}})->json().value(QStringLiteral("params")).toObject(), QJsonObject());
    EXPECT_TRUE(waitForSignal(16, [](const QJsonObject &params) {
        return params.value(QStringLiteral("syncDbId")).toInt() == 1 && params.value(QStringLiteral("syncStatus")).toInt() == 7;
    }));

    const QJsonObject added = query(17, bodyFor(17))->json().value(QStringLiteral("params")).toObject();
    const qint32 newSync = added.value(QStringLiteral("syncInfo")).toObject().value(QStringLiteral("dbId")).toInt();
    EXPECT_EQ(newSync, 3);
    EXPECT_TRUE(waitForSignal(13, [&](const QJsonObject &params) {
        return params.value(QStringLiteral("syncInfo")).toObject().value(QStringLiteral("dbId")).toInt() == newSync;
    }));

    query(45, bodyFor(45));
    EXPECT_TRUE(waitForSignal(29, [](const QJsonObject &params) { return params.value(QStringLiteral("errorDbId")).toInt() == 2; }));

    query(66, bodyFor(66));
    EXPECT_TRUE(waitForSignal(33, [](const QJsonObject &params) { return params.value(QStringLiteral("state")).toInt() == 3; }));

    const qint32 userDbId = query(1, bodyFor(1))->json().value(QStringLiteral("params")).toObject().value(QStringLiteral("userDbId")).toInt();
    EXPECT_TRUE(waitForSignal(1, [&](const QJsonObject &params) {
        return params.value(QStringLiteral("userInfo")).toObject().value(QStringLiteral("dbId")).toInt() == userDbId;
    }));

    query(19, {{QStringLiteral("syncDbId"), newSync}});
    EXPECT_TRUE(waitForSignal(15, [&](const QJsonObject &params) { return params.value(QStringLiteral("syncDbId")).toInt() == newSync; }));
    // The removed synchronisation is gone from the next list.
    EXPECT_EQ(query(11)->json().value(QStringLiteral("params")).toObject().value(QStringLiteral("syncInfoList")).toArray().size(), 2);
}

TEST_F(StandinTest, AfterACrashTheFrontEndReconnectsToTheRestartedStandin)
{
    QProcess &first = startStandin();
    startManager();
    ASSERT_TRUE(waitForConnection());

    const auto crash = query(69);
    EXPECT_TRUE(crash->reply) << "the crash request is answered before the crash";
    ASSERT_TRUE(first.waitForFinished(5000));
    EXPECT_EQ(first.exitStatus(), QProcess::CrashExit);
    ASSERT_TRUE(waitUntil([&] { return manager->guiConnectionState() != Lumora::XPCConnectionState::connected; }));

    startStandin();
    ASSERT_TRUE(waitForConnection());
    EXPECT_TRUE(query(3)->reply);
}

TEST_F(StandinTest, LateRegistrationIsWaitedFor)
{
    startStandin(R"({"registerDelayMs": 400})");
    startManager();
    ASSERT_TRUE(waitForConnection());
    EXPECT_TRUE(query(3)->reply);
}

TEST_F(StandinTest, ADroppedLinkFailsThePendingRequestAndIsRebuilt)
{
    startStandin(R"({"requests": {"3": {"drop": true, "times": 1}}})");
    startManager();
    ASSERT_TRUE(waitForConnection());

    const auto dropped = query(3);
    EXPECT_FALSE(dropped->reply);
    EXPECT_TRUE(dropped->error);
    ASSERT_TRUE(waitForConnection());
    EXPECT_TRUE(query(3)->reply);
}

// One fault per kind, each on its own request number.
TEST_F(StandinTest, ScriptedFaultsShapeTheReplies)
{
    startStandin(R"({"requests": {
        "2": {"code": 4, "cause": 3},
        "3": {"malformed": true},
        "6": {"empty": true},
        "7": {"missingParams": true},
        "11": {"delayMs": 300},
        "53": {"noReply": true}}})");
    startManager();
    ASSERT_TRUE(waitForConnection());

    const QJsonObject refused = query(2)->json();
    EXPECT_EQ(refused.value(QStringLiteral("code")).toInt(), 4);
    EXPECT_EQ(refused.value(QStringLiteral("cause")).toInt(), 3);
    EXPECT_TRUE(hasParams(refused));

    const auto malformed = query(3);
    ASSERT_TRUE(malformed->reply);
    EXPECT_TRUE(QJsonDocument::fromJson(*malformed->reply).isNull());

    const auto empty = query(6);
    ASSERT_TRUE(empty->reply);
    EXPECT_TRUE(empty->reply->isEmpty());

    const QJsonObject withoutParams = query(7)->json();
    EXPECT_EQ(withoutParams.value(QStringLiteral("code")).toInt(), 0);
    EXPECT_FALSE(withoutParams.contains(QStringLiteral("params")));

    EXPECT_EQ(query(11)->json().value(QStringLiteral("params")).toObject().value(QStringLiteral("syncInfoList")).toArray().size(), 2);

    const auto unanswered = startQuery(53);
    EXPECT_FALSE(waitUntil([&] { return unanswered->done; }, std::chrono::milliseconds(500)));
    // The other requests still go through.
    EXPECT_TRUE(query(3)->reply);
}

TEST_F(StandinTest, SignalFaultsReachTheFrontEnd)
{
    startStandin(R"({"signals": [
        {"kind": "malformed", "afterMs": 300},
        {"kind": "unknown", "afterMs": 300},
        {"kind": "burst", "afterMs": 300, "count": 50}]})");
    startManager();
    ASSERT_TRUE(waitForConnection());

    // 50 progress signals (with completed items between them), one malformed and one unknown.
    const auto count = [&](const std::function<bool(const QJsonObject &)> &matches) {
        const auto decoded = receivedSignals();
        return std::count_if(decoded.begin(), decoded.end(), matches);
    };
    const auto isNum = [](qint32 num) {
        return [num](const QJsonObject &signal) { return signal.value(QStringLiteral("num")).toInt() == num; };
    };
    ASSERT_TRUE(waitUntil([&] { return count(isNum(16)) == 50 && count(isNum(10)) == 1; }));
    EXPECT_TRUE(waitUntil([&] { return count([](const QJsonObject &signal) { return signal.isEmpty(); }) == 1; }));
}

TEST_F(StandinTest, DemoActivityShowsProgressAndCompletedItems)
{
    startStandin({}, {QStringLiteral("--activity-interval"), QStringLiteral("50")});
    startManager();
    ASSERT_TRUE(waitForConnection());

    EXPECT_TRUE(waitForSignal(16));
    EXPECT_TRUE(waitForSignal(17));
}

TEST_F(StandinTest, ASecondStandinDoesNotStartWhileTheLockIsHeld)
{
    startStandin();
    QProcess second;
    second.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    second.start(QStringLiteral(LUMORA_ENGINE_STANDIN),
                 {QStringLiteral("--runtime-dir"), directory.path(), QStringLiteral("--agent-name"), QStringLiteral("agent")});
    ASSERT_TRUE(second.waitForFinished(5000));
    EXPECT_EQ(second.exitCode(), 1);
}

} // namespace
} // namespace EndToEnd
