/*
 * Checks the signals that end outside the user tree, such as notifications, window requests, log
 * uploads and updater states, along with stored errors and unreadable bodies. The first fixture
 * calls handlers directly and sees their exceptions. The second sends raw JSON through the
 * dispatcher, which picks the handler by the signal's number and turns a failure into log lines, a
 * captured report and, for some cache errors, a request to reconcile.
 */
#include "SignalHandlerTestFixture.h"

#include "LumoraCore/ServerBridge/Cache/CacheReconciling.h"
#include "LumoraCore/ServerBridge/Signal/DTOs/ErrorInfoSignal.h"
#include "LumoraCore/ServerBridge/Signal/DTOs/LogUploadStatusSignal.h"
#include "LumoraCore/ServerBridge/Signal/DTOs/NotificationSignal.h"
#include "LumoraCore/ServerBridge/Signal/DTOs/UpdaterShowDialogSignal.h"
#include "LumoraCore/ServerBridge/Signal/SignalError.h"
#include "LumoraCore/ServerBridge/Signal/XPCSignalHandler.h"
#include "support/RecordingReporters.h"

#include <QSignalSpy>

#include <gmock/gmock.h>

using namespace Lumora;
using namespace LumoraTest;
using testing::ElementsAre;

namespace {

class UtilitySignalHandlerTest : public SignalHandlerTest {
protected:
    // The id is passed on to the envelope because the posted notification's identifier is built
    // from it.
    static QByteArray notification(qint32 id, const QString &title, const QString &message)
    {
        return signal(SignalNum::UTILITY_SHOW_NOTIFICATION, NotificationSignal{title, message}, id);
    }
    static QByteArray logUploadSignal(qint32 state, qint32 percentage)
    {
        return signal(SignalNum::UTILITY_LOG_UPLOAD_STATUS_UPDATED,
                      LogUploadStatusSignal{LMC::LogUploadState{state}, percentage});
    }
};

// The second signal reuses id 42 with other text. Both are posted, and both carry the same
// identifier, so the identifier depends on the signal's name and id and not on the content.
TEST_F(UtilitySignalHandlerTest, ANotificationIsPostedAtOnceUnderItsSignalsIdentifier)
{
    run(utilities.handleShowNotification(
        notification(42, QStringLiteral("Sync done"), QStringLiteral("<b>3</b> files"))));
    run(utilities.handleShowNotification(notification(42, QStringLiteral("Again"), QStringLiteral("x"))));

    ASSERT_EQ(notifications->posted.size(), 2);
    // The identifier joins a fixed prefix, the signal's name and its id, here 42. The markup in
    // the message must arrive unchanged.
    EXPECT_EQ(notifications->posted[0],
              (Platform::UserNotificationRequest{QStringLiteral("lumora_notification_UTILITY_SHOW_NOTIFICATION_42"),
                                                 QStringLiteral("Sync done"), QStringLiteral("<b>3</b> files")}));
    EXPECT_EQ(notifications->posted[1].identifier, notifications->posted[0].identifier);
}

TEST_F(UtilitySignalHandlerTest, AFailedPostIsLoggedAndTheSignalStillCountsAsHandled)
{
    // Makes the recording centre refuse the post with this reason, which should reappear at the
    // end of the log line.
    notifications->refusal = QStringLiteral("no session bus");
    // A refusal must stay inside the handler; thrown further, it would count as a failed signal.
    EXPECT_NO_THROW(run(utilities.handleShowNotification(notification(1, QStringLiteral("t"), QStringLiteral("m")))));

    const QString line = QStringLiteral("[LM] Failed to post user notification: no session bus");
    EXPECT_EQ(log.levelOf(line), LogLevel::error);
}

// Signals are handled one after another: waiting for the desktop's reply here held up every
// signal behind the notification for as long as the server took (up to the bus's time-out).
TEST_F(UtilitySignalHandlerTest, TheHandlerDoesNotWaitForASlowNotificationServer)
{
    const Platform::OneShot<> reply;
    // The centre holds its answer until the gate opens. The test keeps its own handle to the same
    // one-shot, so resolving that one later releases the centre.
    notifications->replyGate = reply;
    notifications->refusal = QStringLiteral("server timed out");
    QCoro::Task<> handled = utilities.handleShowNotification(notification(7, QStringLiteral("t"), QStringLiteral("m")));
    // Checked before any event is processed: the task has to be complete while the reply is still
    // outstanding, so the handler cannot be awaiting it.
    EXPECT_TRUE(handled.isReady()) << "the handler returned before the server answered";

    const QString line = QStringLiteral("[LM] Failed to post user notification: server timed out");
    // The refusal is not known yet, so no line may exist. It appears once the reply is resolved
    // and the pending events have run, which shows that the outcome is still followed up after the
    // handler has returned.
    EXPECT_FALSE(log.contains(line));
    reply.resolve();
    TestSupport::drainEvents();
    EXPECT_EQ(log.levelOf(line), LogLevel::error);
}

// Follows one error through its life: logged and attached to its synchronisation, removed by dbId,
// then refused when removed a second time.
TEST_F(UtilitySignalHandlerTest, AnAddedErrorIsLoggedAndStoredWhereItBelongs)
{
    seed({withAccounts(makeUser(1), {withDrives(makeAccount(10, 1),
                                                {withSynchros(makeDrive(100, 10, 1), {makeSynchro(1000, 100)})})})});
    ErrorInfoMetadata error;
    error.dbId = 5;
    error.syncDbId = 1000;
    error.level = LMC::ErrorLevel::Node;
    error.exitCode = LMC::ExitCode::DataError;
    error.exitCause = LMC::ExitCause::DriveMaintenance;

    // The 9 is the signal's id and appears as #9 in the log line, whereas 5 is the error's dbId
    // and the key in the synchronisation's error list.
    run(utilities.handleError(signal(SignalNum::UTILITY_ERROR_ADDED, ErrorInfoSignal{error}, 9)));

    const QString line = QStringLiteral(
        "[LM] [Signal ←] #9 error added: syncDbId=1000 level=Node code=DataError cause=DriveMaintenance");
    EXPECT_EQ(log.levelOf(line), LogLevel::info);
    const Synchro synchro = *run(cache->getSynchro(1000));
    EXPECT_TRUE(synchro.errors.contains(5));
    // Derived by the cache from the stored error: the cause DriveMaintenance makes it a blocking
    // error of the maintenance kind.
    EXPECT_EQ(synchro.latestError, BlockingSynchroError(BlockingSynchroError::maintenance));

    run(utilities.handleErrorRemoved(signal(SignalNum::UTILITY_ERROR_REMOVED, ErrorRemovedSignal{5})));
    EXPECT_TRUE(run(cache->getSynchro(1000))->errors.isEmpty());
    // The error is already gone, so the same signal now throws and names the dbId it looked for.
    EXPECT_EQ(
        cacheErrorOf(utilities.handleErrorRemoved(signal(SignalNum::UTILITY_ERROR_REMOVED, ErrorRemovedSignal{5}))),
        CacheError::errorNotFound(5));
}

TEST_F(UtilitySignalHandlerTest, TheWindowRequestsReachTheirObserversBeforeTheyReturn)
{
    QSignalSpy settings(hub.get(), &NotificationHub::bringSettingsToFront);
    QSignalSpy synthesis(hub.get(), &NotificationHub::bringAllWindowsToFront);

    // No events are drained between the call and the count, so the hub has to emit during the call
    // itself. The other spy staying at 0 shows that the two requests are not mixed up.
    run(utilities.handleShowSettings());
    EXPECT_EQ(settings.count(), 1);
    EXPECT_EQ(synthesis.count(), 0);
    run(utilities.handleShowSynthesis());
    EXPECT_EQ(synthesis.count(), 1);
}

TEST_F(UtilitySignalHandlerTest, LogUploadProgressIsLoggedByStateAndRelayed)
{
    // Each case holds the raw state, the percentage and the expected log level. The level follows
    // the state alone; the percentage only appears in the text.
    const std::vector<std::tuple<qint32, qint32, LogLevel>> cases{
        {4, 30, LogLevel::error}, {5, 60, LogLevel::debug}, {3, 100, LogLevel::info}, {6, 0, LogLevel::info}};
    for (const auto &[state, percentage, level] : cases) {
        SCOPED_TRACE(state);
        run(utilities.handleLogUploadStatusUpdated(logUploadSignal(state, percentage)));
        // The first case gives "4 (30%)": the last percent sign has no digit after it, so arg()
        // leaves it in place.
        const QString line = QStringLiteral("[LM] Log upload status changed: %1 (%2%)").arg(state).arg(percentage);
        EXPECT_EQ(log.levelOf(line), level);
        // The cache must hold the state just sent, replacing that of the previous case.
        EXPECT_EQ(run(logUpload->getLogUploadStatus()), (LogUploadStatus{LMC::LogUploadState{state}, percentage}));
    }
}

TEST_F(UtilitySignalHandlerTest, UpdaterSignalsAreLoggedByStateAndRelayed)
{
    // Pairs a raw update state with its expected log level; two different states share the error
    // level.
    const std::vector<std::pair<qint32, LogLevel>> cases{
        {7, LogLevel::error}, {8, LogLevel::error}, {6, LogLevel::warning}, {5, LogLevel::info}};
    for (const auto &[state, level] : cases) {
        SCOPED_TRACE(state);
        run(updaterSignals.handleStateChanged(
            signal(SignalNum::UPDATER_STATE_CHANGED, UpdaterStateChangedSignal{LMC::UpdateState{state}})));
        const QString line = QStringLiteral("[LM] Updater state changed: UpdateState(rawValue: %1)").arg(state);
        EXPECT_EQ(log.levelOf(line), level);
        EXPECT_EQ(run(updater->getUpdateState()), LMC::UpdateState{state});
    }

    std::vector<VersionInfo> dialogs;
    // Subscribed before the signal is sent, so that the offer is recorded when the handler relays
    // it.
    auto subscription = updater->showUpdateDialogPublisher().sink([&](const VersionInfo &v) { dialogs.push_back(v); });
    VersionInfoResponse offered;
    offered.tag = QStringLiteral("6.1.0");
    offered.buildVersion = 6010042;
    offered.downloadUrl = QStringLiteral("https://download.example/6.1.0");
    run(updaterSignals.handleShowDialog(signal(SignalNum::UPDATER_SHOW_DIALOG, UpdaterShowDialogSignal{offered})));

    EXPECT_EQ(log.levelOf(QStringLiteral("[LM] Update available: 6.1.0 (build: 6010042)")), LogLevel::info);
    // Stops the test here if nothing was relayed, since the next line reads the first element.
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs[0].downloadUrl, QStringLiteral("https://download.example/6.1.0"));
}

// A body that is not the operation's: each throws its own case.
TEST_F(UtilitySignalHandlerTest, EachOperationRefusesABodyItCannotReadWithItsOwnCase)
{
    // The envelope is readable and just its params are wrong, so the failure lies in the body. The
    // number 1 plays no part, as the operations are called directly and not chosen by the
    // dispatcher.
    const QByteArray wrong = QByteArrayLiteral(R"({"id":3,"num":1,"params":{"unexpected":true}})");
    using Code = SignalError::Code;
    // Each call is wrapped in a lambda so that it starts inside the try block of the loop, not
    // while the table is built. The operations that take no data, such as handleShowSettings, have
    // no place here.
    const std::vector<std::tuple<const char *, std::function<QCoro::Task<>()>, Code>> cases{
        {"handleUser", [&] { return users.handleUser(wrong); }, Code::unableToGetUserFromSignal},
        {"handleUserRemoved", [&] { return users.handleUserRemoved(wrong); }, Code::unableToGetUserDbIdFromSignal},
        {"handleAccountAddedOrUpdated", [&] { return accounts.handleAccountAddedOrUpdated(wrong); },
         Code::unableToGetAccountFromSignal},
        {"handleAccountRemoved", [&] { return accounts.handleAccountRemoved(wrong); },
         Code::unableToGetAccountDbIdFromSignal},
        {"handleDriveAddedOrUpdated", [&] { return drives.handleDriveAddedOrUpdated(wrong); },
         Code::unableToGetDriveFromSignal},
        {"handleDriveRemoved", [&] { return drives.handleDriveRemoved(wrong); }, Code::unableToGetDriveDbIdFromSignal},
        {"handleSyncAddedOrUpdated", [&] { return synchros.handleSyncAddedOrUpdated(wrong); },
         Code::unableToGetSyncFromSignal},
        {"handleSyncRemoved", [&] { return synchros.handleSyncRemoved(wrong); }, Code::unableToGetSyncDbIdFromSignal},
        {"handleSyncProgress", [&] { return synchros.handleSyncProgress(wrong); },
         Code::unableToGetSyncProgressFromSignal},
        {"handleSyncCompleted", [&] { return synchros.handleSyncCompleted(wrong); },
         Code::unableToGetSyncFileItemFromSignal},
        {"handleNotifyManyDeletes", [&] { return synchros.handleNotifyManyDeletes(wrong); },
         Code::unableToGetManyDeletesFromSignal},
        {"handleShowDialog", [&] { return updaterSignals.handleShowDialog(wrong); },
         Code::unableToGetVersionInfoFromSignal},
        {"handleStateChanged", [&] { return updaterSignals.handleStateChanged(wrong); },
         Code::unableToGetUpdateStateFromSignal},
        {"handleShowNotification", [&] { return utilities.handleShowNotification(wrong); },
         Code::unableToGetNotificationFromSignal},
        {"handleError", [&] { return utilities.handleError(wrong); }, Code::unableToGetErrorInfoFromSignal},
        {"handleErrorRemoved", [&] { return utilities.handleErrorRemoved(wrong); },
         Code::unableToGetErrorRemovedFromSignal},
        {"handleLogUploadStatusUpdated", [&] { return utilities.handleLogUploadStatusUpdated(wrong); },
         Code::unableToGetLogUploadStatusFromSignal},
    };
    for (const auto &[operation, call, code] : cases) {
        SCOPED_TRACE(operation);
        try {
            run(call());
            // Without this, an operation that accepted the body would pass unnoticed. An exception
            // of another type is not caught and also fails the test.
            ADD_FAILURE() << "no error";
        } catch (const SignalError &error) {
            EXPECT_EQ(error.code(), code);
        }
    }
    // Nothing was seeded, so an empty tree shows that no operation stored a partly read value
    // before refusing.
    EXPECT_TRUE(tree().isEmpty());
}

// The handlers behind the dispatcher, as the core assembles them.
class DispatchedSignalTest : public SignalHandlerTest {
protected:
    // Stands in for the reconciler and refreshes nothing; it counts how often the dispatcher asks.
    class CountingReconciler final : public CacheReconciling {
    public:
        int requests = 0;
        QCoro::Task<> scheduleRefresh() override
        {
            ++requests;
            // Makes the function a coroutine whose task finishes at once, so a caller awaiting it
            // is not held up.
            co_return;
        }
    };

    // The base constructor has already registered the caches. This one adds what the dispatcher
    // resolves for these tests: two handlers by protocol, the reconciler and the error reporting
    // client.
    DispatchedSignalTest()
    {
        using QuorvantixDI::Factory;
        // The dispatcher gets a handler built here and not the fixture's own member, but both use
        // the same container and so the same caches.
        container.store(Factory::of<DriveSignalHandling>(
            [this](const auto &, auto &) { return std::make_shared<DriveSignalHandler>(&container); }));
        container.store(Factory::of<UtilitySignalHandling>(
            [this](const auto &, auto &) { return std::make_shared<UtilitySignalHandler>(&container); }));
        container.store(Factory::of<CacheReconciling>([this](const auto &, auto &) { return reconciler; }));
        container.store(Factory::of<Platform::ErrorReportingClient>([this](const auto &, auto &) { return client; }));
    }

    // Failures are expected to end inside the dispatcher, so nothing is caught here; tests look at
    // the log, the captures and the reconciler's count instead.
    void handle(const QByteArray &data) { run(dispatcher.handleServerSignal(data)); }
    // Keeps the order of the log, which matters where one failure writes two lines.
    QStringList errorLines() const
    {
        QStringList lines;
        for (const LogEvent &event : log.events())
            if (event.level == LogLevel::error)
                lines.append(event.message);
        return lines;
    }

    std::shared_ptr<CountingReconciler> reconciler = std::make_shared<CountingReconciler>();
    std::shared_ptr<RecordingErrorReportingClient> client = std::make_shared<RecordingErrorReportingClient>();
    // Declared last, so it is destroyed before the reconciler and client above.
    XPCSignalHandler dispatcher{&container};
};

TEST_F(DispatchedSignalTest, AnUnreadableAddedErrorWritesItsOwnLineThenTheSignalError)
{
    // Number 28 is dispatched as an added error, but errorInfo is a number where an object is
    // needed, so decoding fails.
    handle(QByteArrayLiteral(R"({"id":4,"num":28,"params":{"errorInfo":7}})"));

    const QStringList lines = errorLines();
    // The handler logs the decoding failure first and then throws; the dispatcher logs the thrown
    // error second. The size is asserted because both lines are read by index.
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("[LM] Failed to decode error-added signal: ")))
        << lines[0].toStdString();
    EXPECT_EQ(lines[1], QStringLiteral("[LM] signal error :unableToGetErrorInfoFromSignal"));
    // A signal that cannot be read says nothing about whether the cache matches the server, so no
    // refresh is requested.
    EXPECT_EQ(reconciler->requests, 0);
}

TEST_F(DispatchedSignalTest, ClearingErrorsReadsNoBody)
{
    seed({withAccounts(makeUser(1), {withDrives(makeAccount(10, 1),
                                                {withSynchros(makeDrive(100, 10, 1), {makeSynchro(1000, 100)})})})});
    run(cache->addOrUpdateError(makeError(1, 1000)));
    // An error at server level with 0 as its synchronisation, so the cache holds one error outside
    // the tree beside the one on 1000.
    run(cache->addOrUpdateError(makeError(2, 0, LMC::ErrorLevel::Server)));

    // There is no params field at all. Decoding a body here would fail and write an error line,
    // which the next check rules out.
    handle(QByteArrayLiteral(R"({"id":5,"num":30})"));

    EXPECT_TRUE(errorLines().isEmpty());
    EXPECT_TRUE(run(cache->getSynchro(1000))->errors.isEmpty());
}

TEST_F(DispatchedSignalTest, OnlyADriftedMirrorSchedulesAReconciliation)
{
    // The tree knows account 10 and no drives, so the account 99 named further down is missing.
    seed({withAccounts(makeUser(1), {makeAccount(10, 1)})});

    // Removing unknown error 77 throws a cache error as well. It is reported to the client, but
    // the desired state, an absent error, already holds, so no refresh follows.
    handle(QByteArrayLiteral(R"({"id":6,"num":29,"params":{"errorDbId":77}})"));
    EXPECT_EQ(reconciler->requests, 0) << "a missing error is not drift";
    EXPECT_EQ(client->captures.size(), 1u);

    // The description is complete and readable, so the refusal comes from the cache, which has no
    // account 99, and not from decoding.
    const QByteArray driveOfUnknownAccount = QByteArrayLiteral(
        R"({"id":7,"num":8,"params":{"driveInfo":{"dbId":300,"id":3300,"accountDbId":99,"name":"RA==","color":"IzEyMzQ1Ng==","notifications":false,"admin":false,"maintenance":false,"locked":false,"accessDenied":false}}})");
    handle(driveOfUnknownAccount);
    // A drive under an unknown account means the local tree lacks something the server has, which
    // is the case that calls for a refresh.
    EXPECT_EQ(reconciler->requests, 1);
    // Both failures reach the reporting client, while just the second raised the reconciler's
    // count; reporting and reconciling are decided separately.
    EXPECT_EQ(client->captures.size(), 2u);
    EXPECT_TRUE(errorLines().contains(QStringLiteral("[LM] signal error :accountNotFound(99)")));
    // Drive 300 stays out of the cache after the refusal: the dispatcher requests a refresh but
    // does not store the orphan itself.
    EXPECT_FALSE(run(cache->getDrive(300)));
}

} // namespace
