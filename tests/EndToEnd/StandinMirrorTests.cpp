// The core without any screen against the stand-in process: it mirrors the demo world, follows
// the engine's signals and rebuilds the mirror after a signal about an object it does not know.
#include "StandinFixture.h"

#include "LumoraCore/Models/Engine/ExitCause.h"
#include "LumoraCore/ServerBridge/Cache/SettingsCaching.h"
#include "LumoraCore/ServerBridge/Jobs/ErrorJobs.h"
#include "LumoraCore/ServerBridge/Jobs/SyncJobs.h"
#include "LumoraCore/ServerBridge/Jobs/UtilityJobs.h"
#include "LumoraCore/ServerBridge/Signal/XPCSignalHandler.h"
#include "LumoraCore/ServerBridge/XPC/Extensions/RequestNum.h"
#include "LumoraCore/ServerBridge/XPC/Extensions/SignalNum.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace EndToEnd {
namespace {

using namespace Lumora;

constexpr qint32 kStopped = 7;

// A demo world error, moved to another synchronisation under another number, with a cause
// that blocks the synchronisation.
QJsonObject demoError(qint32 dbId, qint32 syncDbId)
{
    QFile file(QStringLiteral(LUMORA_DEMO_WORLD));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    QJsonObject error =
        QJsonDocument::fromJson(file.readAll()).object().value(QStringLiteral("errors")).toArray().first().toObject();
    error.insert(QStringLiteral("dbId"), dbId);
    error.insert(QStringLiteral("syncDbId"), syncDbId);
    error.insert(QStringLiteral("exitCause"), static_cast<qint32>(LMC::ExitCause::DriveMaintenance));
    return error;
}

// After a request, the stand-in also reports an error on a synchronisation.
QJsonObject reportsError(qint32 dbId, qint32 syncDbId)
{
    const QJsonObject signal{
        {QStringLiteral("num"), static_cast<qint32>(SignalNum::UTILITY_ERROR_ADDED)},
        {QStringLiteral("params"), QJsonObject{{QStringLiteral("errorInfo"), demoError(dbId, syncDbId)}}}};
    return {{QStringLiteral("push"), QJsonArray{signal}}};
}

TEST_F(StandinTest, MirrorsTheDemoWorldFollowsSignalsAndReconcilesAfterAnUnknownObject)
{
    // An error refresh of the new synchronisation finds an error the engine's lists never hold;
    // a communication check is followed by an error on a synchronisation that does not exist.
    const QJsonObject faults{
        {QStringLiteral("requests"),
         QJsonObject{
             {QString::number(static_cast<qint32>(RequestNum::ERROR_SYNC_REFRESH)), reportsError(9, 3)},
             {QString::number(static_cast<qint32>(RequestNum::UTILITY_CHECKCOMMSTATUS)), reportsError(10, 99)}}}};
    startStandin(QJsonDocument(faults).toJson(), {QStringLiteral("--activity-interval"), QStringLiteral("20")});

    // Connecting loads the demo world and the settings before the state says connected. The demo
    // activity may have reported on a synchronisation before its list came, and had the mirror
    // rebuilt already.
    ASSERT_TRUE(connect());
    const qsizetype rebuiltWhileConnecting = core->reconciliations();
    EXPECT_EQ(core->mirror.keys(), std::vector<qint32>{1});
    EXPECT_EQ(core->mirror.find(1)->accounts.keys(), (std::vector<qint32>{1, 2}));
    ASSERT_TRUE(core->synchro(1) && core->synchro(2));
    EXPECT_EQ(UsersTree::synchroPaths(core->mirror).size(), 2);
    EXPECT_EQ(core->synchro(1)->errors.keys(), (std::vector<qint32>{1, 2}));
    EXPECT_EQ(core->synchro(2)->errors.keys(), std::vector<qint32>{3});
    const auto settings = run(core->container.resolve<SettingsCaching>()->getSettings());
    ASSERT_TRUE(settings);
    EXPECT_TRUE(settings->useLog);

    // A new synchronisation arrives with the engine's signal.
    const NewSyncMetadata metadata{
        1, 701, 1001, QStringLiteral("/home/demo/Other"), QStringLiteral("/Photos"), QStringLiteral("30"), true, {}};
    const SyncInfo added = run(SyncJobs(container()).addSync(NewSyncParentIdentifier::driveDbId(1), metadata));
    EXPECT_EQ(added.dbId, 3);
    ASSERT_TRUE(waitUntil([&] { return core->synchro(3) != nullptr; }));
    EXPECT_EQ(core->synchro(3)->localPath, QStringLiteral("/home/demo/Other"));

    // Progress: the demo activity moves the first synchronisation along; once it is stopped,
    // the activity moves to the next one.
    ASSERT_TRUE(waitUntil(
        [&] { return core->synchro(1)->progress && core->synchro(1)->progress->syncProgress.totalFiles == 10; }));
    run(SyncJobs(container()).stopSync(1));
    ASSERT_TRUE(waitUntil(
        [&] { return core->synchro(2)->progress && core->synchro(2)->progress->syncProgress.totalFiles == 10; }));
    EXPECT_EQ(core->synchro(1)->progress->syncStatus, LMC::SyncStatus{kStopped});

    // An error added, and a conflict resolved removes its error.
    run(ErrorJobs(container()).refreshSyncErrors(3));
    ASSERT_TRUE(waitUntil([&] { return core->synchro(3)->errors.contains(9); }));
    EXPECT_EQ(core->synchro(3)->latestError, BlockingSynchroError(BlockingSynchroError::maintenance));
    run(ErrorJobs(container()).resolveConflictsQuick({2}, LMC::ConflictResolutionStrategy{1}));
    ASSERT_TRUE(waitUntil([&] { return !core->synchro(1)->errors.contains(2); }));
    EXPECT_EQ(core->synchro(1)->errors.keys(), std::vector<qint32>{1});

    // An error on a synchronisation the mirror does not have: one second later the mirror is
    // rebuilt from the engine's lists, without the error only a signal reported.
    run(UtilityJobs(container()).checkCommStatus());
    ASSERT_TRUE(waitUntil([&] {
        return core->log->contains(QString::fromLatin1(XPCSignalHandler::kSignalError) + "synchroNotFound(99)");
    }));
    EXPECT_EQ(core->reconciliations(), rebuiltWhileConnecting);
    core->clock->advance(1s);
    ASSERT_TRUE(waitUntil([&] { return core->reconciliations() == rebuiltWhileConnecting + 1; }));
    ASSERT_TRUE(core->synchro(3));
    EXPECT_TRUE(core->synchro(3)->errors.isEmpty());
    EXPECT_FALSE(core->synchro(3)->latestError);
    EXPECT_EQ(core->synchro(1)->errors.keys(), std::vector<qint32>{1});
    EXPECT_EQ(UsersTree::synchroPaths(core->mirror).size(), 3);
    EXPECT_TRUE(core->isConnected());
}

} // namespace
} // namespace EndToEnd
