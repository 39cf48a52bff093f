/*
 * Tests behaviour that the job types share: when services are resolved, how requests are numbered,
 * how errors travel and what may reach the log. The first test uses a container that counts
 * builds, and the others use the fixture's. The last one swaps the scripted engine for an
 * XPCQueryFetcher over an echoing transport, so that request bytes and log lines are actually
 * produced. Jobs values only hold a container pointer and are often temporaries, so the container
 * must outlive the awaited tasks.
 */
#include "LumoraCore/ServerBridge/Jobs/AccountJobs.h"
#include "LumoraCore/ServerBridge/Jobs/BlacklistJobs.h"
#include "LumoraCore/ServerBridge/Jobs/DriveJobs.h"
#include "LumoraCore/ServerBridge/Jobs/ErrorJobs.h"
#include "LumoraCore/ServerBridge/Jobs/ExclusionAppJobs.h"
#include "LumoraCore/ServerBridge/Jobs/ExclusionTemplateJobs.h"
#include "LumoraCore/ServerBridge/Jobs/LoginJob.h"
#include "LumoraCore/ServerBridge/Jobs/NodeJobs.h"
#include "LumoraCore/ServerBridge/Jobs/ParametersJobs.h"
#include "LumoraCore/ServerBridge/Jobs/SyncJobs.h"
#include "LumoraCore/ServerBridge/Jobs/UpdaterJobs.h"
#include "LumoraCore/ServerBridge/Jobs/UserJobs.h"
#include "LumoraCore/ServerBridge/Jobs/UtilityJobs.h"
#include "LumoraCore/ServerBridge/XPC/XPCQueryFetcher.h"
#include "LumoraCore/Utils/Json/JsonTree.h"
#include "ServerBridge/Jobs/JobsTestFixture.h"
#include "support/StubTransport.h"

using namespace Lumora;
using namespace LumoraTest;

namespace {

class JobFrameTest : public JobsTest {};

// Counts how often each of the jobs' services is built.
struct BuildCounts {
    int fetcher = 0;
    int cache = 0;
    int conversions = 0;
    int ids = 0;
};

} // namespace

TEST_F(JobFrameTest, JobsValuesResolveNothingUntilAnOperationNeedsIt)
{
    QuorvantixDI::SimpleResolver counting;
    // Shared, so that the factory lambdas, which capture by value, all update the same counters
    // the test reads.
    auto counts = std::make_shared<BuildCounts>();
    counting.store(QuorvantixDI::Factory::of<XPCQueryFetcherProtocol>([counts, engine = engine](const auto &, auto &) {
        ++counts->fetcher;
        return engine;
    }));
    counting.store(QuorvantixDI::Factory::of<CoherentCache>([counts, cache = cache](const auto &, auto &) {
        ++counts->cache;
        return cache;
    }));
    counting.store(
        QuorvantixDI::Factory::of<VFSConversionCaching>([counts, conversions = conversions](const auto &, auto &) {
            ++counts->conversions;
            return conversions;
        }));
    // Creates a new object per build, unlike the factories above, which hand out the fixture's.
    // Two builds would mean two generators, each with its own numbering.
    counting.store(QuorvantixDI::Factory::of<AutoIncrementIDGenerator>([counts](const auto &, auto &) {
        ++counts->ids;
        return std::make_shared<AutoIncrementIDGenerator>();
    }));

    {
        // The inner scope ends before the counts are read, so destroying the values is covered as
        // well as building them.
        const UserJobs users(&counting);
        const AccountJobs accounts(&counting);
        const DriveJobs drives(&counting);
        const SyncJobs syncs(&counting);
        const NodeJobs nodes(&counting);
        const ErrorJobs errors(&counting);
        const BlacklistJobs blacklist(&counting);
        const ExclusionTemplateJobs templates(&counting);
        const ExclusionAppJobs apps(&counting);
        const ParametersJobs parameters(&counting);
        const UpdaterJobs updater(&counting);
        const UtilityJobs utility(&counting);
        const LoginJob login(&counting);
    }
    // Counts cannot be negative, so a sum of 0 means that each of the four is 0.
    EXPECT_EQ(counts->fetcher + counts->cache + counts->conversions + counts->ids, 0);

    // The counting factory returns the fixture's engine, so a reply scripted here also serves jobs
    // built on the other container.
    engine->replyParams(RequestNum::SYNC_STATUS, R"({"syncStatus":1})");
    TestSupport::await(SyncJobs(&counting).syncStatus(1));
    TestSupport::await(SyncJobs(&counting).syncStatus(1));
    // Two SyncJobs values send two requests, yet each service is built once: the container keeps
    // what it built and shares it.
    EXPECT_EQ(counts->fetcher, 1);
    EXPECT_EQ(counts->ids, 1);
    EXPECT_EQ(counts->cache + counts->conversions, 0) << "a plain request touches no cache";
}

TEST_F(JobFrameTest, RequestIdsFollowTheOrderRequestsAreBuiltInWhateverOrderTheyAreAnswered)
{
    engine->replyParams(RequestNum::SYNC_STATUS, R"({"syncStatus":1})");
    engine->replyEmpty(RequestNum::SYNC_TRIGGER_PROGRESS_UPDATE);
    // Holds back the next SYNC_STATUS answer until resolve() is called, so the request sent first
    // can be answered last. It must be set before that request starts.
    const Platform::OneShot<> firstAnswer = engine->holdNext(RequestNum::SYNC_STATUS);

    // Built as a temporary: the operation must not need the Jobs value once it has started.
    auto first = SyncJobs(&container).syncStatus(1);
    TestSupport::await(SyncJobs(&container).triggerSyncProgressUpdate());
    // Confirms that the second request finished while the first was still waiting. Otherwise the
    // test would only cover answers arriving in order.
    EXPECT_FALSE(first.isReady());
    firstAnswer.resolve();
    // QCoro tasks can be moved but not copied, so awaiting the stored task takes it over.
    EXPECT_EQ(TestSupport::await(std::move(first)), LMC::SyncFileStatus{1});

    ASSERT_EQ(engine->sent().size(), 2);
    // Numbering starts at 1 because each test has a container, and so a generator, of its own.
    EXPECT_EQ(engine->sent()[0].id, 1);
    EXPECT_EQ(engine->sent()[1].id, 2);
    EXPECT_EQ(engine->sent()[0].parsed().at("id"), 1) << "the envelope carries the id it was built with";
}

TEST_F(JobFrameTest, TheFetchersErrorsReachTheCallerUnchanged)
{
    // A plain standard exception stands for a transport failure and must come out with its own
    // type, not wrapped in a query error.
    engine->failTransport(RequestNum::NODE_PATH, std::make_exception_ptr(std::logic_error("transport down")));
    EXPECT_THROW(TestSupport::await(NodeJobs(&container).getNodePath(1, "n")), std::logic_error);

    // The reply arrives but holds a text where a number is needed, which surfaces as a QueryError.
    engine->replyParams(RequestNum::NODE_FOLDER_SIZE, R"({"folderSize":"twelve"})");
    EXPECT_THROW(TestSupport::await(NodeJobs(&container).getFolderSize(1, 2, "n")), QueryError);

    // A refusal is an error even when its code is Ok. The try block is used because the cause, 9,
    // has to be compared too, which EXPECT_THROW cannot do.
    engine->refuse(RequestNum::UPDATER_STATE, LMC::ExitCode::Ok, LMC::ExitCause{9});
    try {
        TestSupport::await(UpdaterJobs(&container).updaterState());
        FAIL();
    } catch (const CallbackError &error) {
        EXPECT_EQ(error, CallbackError::serverError(LMC::ExitCode::Ok, LMC::ExitCause{9}));
    }
    EXPECT_TRUE(log.messages().isEmpty());
}

namespace {

// Answers every request with a success envelope around the params it is given.
class EchoTransport final : public StubTransport {
public:
    // The default suits operations without a result. A test changes it between calls when the next
    // one needs a body.
    QByteArray replyParams = "{}";
    QList<QByteArray> sent;

    QCoro::Task<QByteArray> sendQuery(QByteArray data) override
    {
        sent.append(data);
        // The id is copied from the request so that the envelope answers that very request; code
        // and cause stay 0 for success.
        const qint32 id = Json::parse(data.toStdString()).at("id").get<qint32>();
        co_return R"({"cause":0,"code":0,"id":)" + QByteArray::number(id) + R"(,"params":)" + replyParams + "}";
    }
};

} // namespace

TEST_F(JobFrameTest, NeitherTheSettingsNorTheLoginBodyReachesALogLine)
{
    auto transport = std::make_shared<EchoTransport>();
    // Must happen before the first job call, because the container goes on sharing a fetcher once
    // it is built.
    container.store(QuorvantixDI::Factory::of<XPCQueryFetcherProtocol>(
        [transport, this](const auto &, auto &) { return std::make_shared<XPCQueryFetcher>(transport, &container); }));
    ParametersInfo settings;
    settings.proxyConfigInfo.needsAuth = true;
    settings.proxyConfigInfo.user = QStringLiteral("proxy-user");
    settings.proxyConfigInfo.pwd = QStringLiteral("pr0xy-pässword");

    TestSupport::await(ParametersJobs(&container).updateParameters(settings));
    // Login reads a user id from its reply, whereas the update before it is answered with the
    // empty default body.
    transport->replyParams = R"({"userDbId":7})";
    EXPECT_EQ(TestSupport::await(LoginJob(&container).login("auth-cöde", "pkce-verifier")), 7);

    ASSERT_EQ(transport->sent.size(), 2);
    // Decodes the bytes that were really sent: the password has to stay out of the log without
    // being lost on its way to the engine.
    EXPECT_EQ(
        decodeJson<RequestMessage<ParametersUpdateQuery>>(transport->sent[0]).body.parametersInfo.proxyConfigInfo.pwd,
        settings.proxyConfigInfo.pwd)
        << "the engine gets the password";
    // With no messages at all, the loops below would pass without checking anything.
    ASSERT_FALSE(log.messages().isEmpty()) << "the fetcher's job lines were written";
    for (const QString &secret :
         {settings.proxyConfigInfo.pwd, QStringLiteral("auth-cöde"), QStringLiteral("pkce-verifier")}) {
        for (const QString &message : log.messages()) {
            EXPECT_FALSE(message.contains(secret)) << message.toStdString();
            // Text fields are Base64 in the request, so a logged raw body would show the secret in
            // this form and not in clear.
            EXPECT_FALSE(message.contains(b64(secret))) << message.toStdString();
        }
    }
}
