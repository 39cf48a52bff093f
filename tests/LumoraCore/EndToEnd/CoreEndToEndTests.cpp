// The core on its own, end to end: the real connection manager, query fetcher, signal processor,
// signal handlers and caches, assembled by the core's own records, against an agent and an
// engine on real sockets in a private runtime directory.
#include "LumoraCore/ServerBridge/Cache/Observation/UsersObservation.h"
#include "LumoraCore/ServerBridge/Cache/SettingsCaching.h"
#include "LumoraCore/ServerBridge/Signal/DTOs/DriveInfoSignal.h"
#include "LumoraCore/ServerBridge/Signal/DTOs/ErrorInfoSignal.h"
#include "LumoraCore/ServerBridge/Signal/DTOs/NotificationSignal.h"
#include "LumoraCore/ServerBridge/Signal/DTOs/SyncInfoSignal.h"
#include "LumoraCore/ServerBridge/Signal/DTOs/SyncProgressInfoSignal.h"
#include "LumoraCore/ServerBridge/XPC/DTOs/Messages/SignalMessage.h"
#include "support/AssembledCore.h"
#include "support/DemoWorld.h"
#include "support/TestEnginePeers.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Lumora;
using namespace LumoraTest;
using namespace std::chrono_literals;

namespace {

// Given to both the test agent and the core, which find each other by it.
constexpr char kAgentName[] = "agent";
// The engine listens under this name and the agent holds it as its GUI endpoint; the core itself
// is given only the agent's name.
constexpr char kEngineEndpoint[] = "engine";

// Puts one core between a test agent and a test engine. The engine answers queries from world,
// while push sends signals that are independent of it, so a test can make the two disagree: a
// change to world alone reaches the core only when the core next queries the engine.
class CoreEndToEndTest : public testing::Test {
protected:
    CoreEndToEndTest() : directory(Platform::RuntimeDirectory::prepare(temporary.path() + QStringLiteral("/lumora")))
    {
        agent.guiEndpoint = QString::fromLatin1(kEngineEndpoint);
        // Each answer is built when its request arrives, so changes a test makes to world count
        // from the next request on.
        engine.reply = [this](const QByteArray &request) { return world.answer(request); };
    }

    void connect()
    {
        core.startTransport();
        ASSERT_TRUE(IpcTest::waitUntil([&] { return core.isConnected(); }));
    }

    template <class Body>
    void push(SignalNum num, Body body)
    {
        // The counter is raised before use, so ids start at 1 and no two signals of a test share
        // one.
        engine.pushSignal(encodeJson<SignalMessage<Body>>(SignalMessage<Body>{++m_signalId, num, std::move(body)}));
    }

    const Synchro *synchro(qint32 dbId) const { return core.synchro(dbId); }

    // The order of these members matters. The directory is prepared inside temporary, and the
    // agent, the engine and the core are built on it. Destruction runs the other way, so the core
    // goes before its peers and the files are removed last.
    QTemporaryDir temporary;
    Platform::RuntimeDirectory directory;
    TestAgent agent{directory, QString::fromLatin1(kAgentName)};
    TestEngine engine{directory, QString::fromLatin1(kEngineEndpoint)};
    DemoWorld world = DemoWorld::standard();
    AssembledCore core{directory, QString::fromLatin1(kAgentName)};
    // This member and the four after it are shortcuts into core and must stay declared after it;
    // mirror, container and log only borrow what core holds.
    const AssembledCore::Users &mirror = core.mirror;
    QuorvantixDI::SimpleResolver &container = core.container;
    LogCapture *log = core.log.get();
    std::shared_ptr<Platform::VirtualClock> clock = core.clock;
    std::shared_ptr<RecordingNotificationCenter> notifications = core.notifications;

private:
    qint32 m_signalId = 0;
};

// One long run in which the steps build on the state left by earlier ones, so they can't be
// reordered freely.
TEST_F(CoreEndToEndTest, ConnectsMirrorsFollowsSignalsAndReconcilesAfterDrift)
{
    // Connecting loads the demo world and the settings before the state says connected.
    connect();
    EXPECT_EQ(mirror.keys(), (std::vector<qint32>{1, 2}));
    EXPECT_EQ(UsersTree::synchroPaths(mirror).size(), 4);
    ASSERT_TRUE(synchro(1000));
    EXPECT_TRUE(synchro(1000)->errors.contains(2));
    const auto settings = TestSupport::await(container.resolve<SettingsCaching>()->getSettings());
    ASSERT_TRUE(settings);
    EXPECT_TRUE(settings->useLog);

    // A new synchronisation, watched by a screen from the moment it appears.
    UsersObservation observation(core.cache->usersPublisher());
    // Declared before the subscription so that it outlives it, since the callback appends here.
    std::vector<ObservationEvent<Synchro>> events;
    Platform::Cancellable watching = observation.synchroEventPublisher(1002).sink(
        [&](const ObservationEvent<Synchro> &event) { events.push_back(event); });
    // The signal carries the new synchronisation itself. world gets it as well because the rebuild
    // at the end reads the engine's lists, and 1002 must still be there afterwards.
    world.synchros.append(DemoWorld::synchro(1002, 100));
    push(SignalNum::SYNC_ADDED, SyncInfoSignal{{1002, 100, QStringLiteral("/home/demo/New"), QStringLiteral("/New")}});
    // Signals travel over a socket, so the test waits for their effect instead of checking at
    // once.
    ASSERT_TRUE(IpcTest::waitUntil([&] { return synchro(1002) != nullptr; }));

    // Its progress.
    SyncProgressInfoSignal progress;
    progress.syncDbId = 1002;
    progress.syncStatus = LMC::SyncStatus{2};
    progress.syncProgress.totalFiles = 12;
    push(SignalNum::SYNC_PROGRESSINFO, progress);
    ASSERT_TRUE(IpcTest::waitUntil([&] { return synchro(1002)->progress.has_value(); }));
    EXPECT_EQ(synchro(1002)->progress->syncProgress.totalFiles, 12);

    // An error added, then removed.
    ErrorInfoMetadata error = DemoWorld::error(7, 1002, LMC::ErrorLevel::Node);
    // This cause is what makes the error show up as the blocking error "maintenance" below.
    error.exitCause = LMC::ExitCause::DriveMaintenance;
    push(SignalNum::UTILITY_ERROR_ADDED, ErrorInfoSignal{error});
    ASSERT_TRUE(IpcTest::waitUntil([&] { return synchro(1002)->errors.contains(7); }));
    EXPECT_EQ(synchro(1002)->latestError, BlockingSynchroError(BlockingSynchroError::maintenance));
    // The removal names only error 7, not the synchronisation it belongs to.
    push(SignalNum::UTILITY_ERROR_REMOVED, ErrorRemovedSignal{7});
    ASSERT_TRUE(IpcTest::waitUntil([&] { return synchro(1002)->errors.isEmpty(); }));
    EXPECT_FALSE(synchro(1002)->latestError);
    // Added, progress, error added, error removed: each a change of the synchronisation.
    ASSERT_EQ(events.size(), 4u);
    // Even the first event, the arrival of 1002, is reported as an update.
    EXPECT_TRUE(std::all_of(events.begin(), events.end(), [](const auto &event) { return event.isUpdate(); }));

    // A notification for the user.
    push(SignalNum::UTILITY_SHOW_NOTIFICATION,
         NotificationSignal{QStringLiteral("Done"), QStringLiteral("All synced")});
    ASSERT_TRUE(IpcTest::waitUntil([&] { return !notifications->posted.isEmpty(); }));
    EXPECT_TRUE(notifications->posted.front().identifier.startsWith(
        QStringLiteral("lumora_notification_UTILITY_SHOW_NOTIFICATION_")));

    // The engine gained an account and a drive the front end missed; a drive signal names them.
    world.accounts.append(AccountInfo{2, 30, 3030, QStringLiteral("New team")});
    world.drives.append(DemoWorld::drive(300, 30, "Shared"));
    world.synchros.append(DemoWorld::synchro(3000, 300));
    DriveInfoSignalMetadata drive;
    drive.dbId = 300;
    drive.id = 5300;
    drive.accountDbId = 30;
    drive.name = QStringLiteral("Shared");
    // The drive belongs to account 30, which the mirror doesn't have, so it can't be placed; the
    // logged error is the sign that the drift was noticed.
    push(SignalNum::DRIVE_ADDED, DriveInfoSignal{drive});
    ASSERT_TRUE(
        IpcTest::waitUntil([&] { return log->contains(QStringLiteral("[LM] signal error :accountNotFound(30)")); }));
    // The virtual clock hasn't moved yet, so the rebuild is still to come.
    EXPECT_FALSE(synchro(3000));

    // One second later the mirror is rebuilt from the engine.
    const auto requestsBefore = engine.queries.size();
    clock->advance(1s);
    ASSERT_TRUE(IpcTest::waitUntil(
        [&] { return log->messagesStartingWith(QString::fromLatin1(CacheReconciler::kCompleted)).size() == 1; }));
    // One drift must lead to one rebuild, started once and completed once.
    EXPECT_EQ(log->count(QString::fromLatin1(CacheReconciler::kStarted)), 1);
    EXPECT_EQ(engine.queries.size(), requestsBefore + 5) << "the five lists";
    ASSERT_TRUE(synchro(3000));
    // The account was added with user 2 and id 30, so drive 300 must hang below exactly that path.
    EXPECT_TRUE(mirror.find(2)->accounts.find(30)->drives.contains(300));
    EXPECT_TRUE(synchro(1002));
    EXPECT_TRUE(core.isConnected());
}

} // namespace
