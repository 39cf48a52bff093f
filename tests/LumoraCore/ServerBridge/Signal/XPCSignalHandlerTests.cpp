/*
 * Feeds raw signal buffers to a real XPCSignalHandler and checks which operation ran, what was
 * logged and what was reported. The fixture's container resolves the handler's collaborators to
 * recorders, so a test calls handle() and then reads those recorders. A scripted exception in the
 * shared kind recorder plays the part of a failing operation. The last test puts a SignalProcessor
 * in front of the same handler and checks that the signals after a bad one still arrive.
 */
#include "LumoraCore/Sentry/SentryDebug.h"
#include "LumoraCore/ServerBridge/Cache/Protocols/CacheError.h"
#include "LumoraCore/ServerBridge/Signal/SignalError.h"
#include "LumoraCore/ServerBridge/Signal/SignalProcessor.h"
#include "LumoraCore/ServerBridge/Signal/XPCSignalHandler.h"
#include "Platform/Async/VirtualClock.h"
#include "support/LogCapture.h"
#include "support/RecordingReporters.h"
#include "support/TestSupport.h"

#include <gmock/gmock.h>

using namespace Lumora;
using namespace LumoraTest;
using ::testing::ElementsAre;

namespace {

// Every per-kind handler in one: records which operation got which buffer, and throws the
// scripted failure if there is one.
class RecordingKindHandlers final : public UserSignalHandling,
                                    public AccountSignalHandling,
                                    public DriveSignalHandling,
                                    public SynchroSignalHandling,
                                    public UpdaterSignalHandling,
                                    public UtilitySignalHandling {
public:
    // Operation names in the order they ran. The list grows until a test clears it.
    std::vector<std::string> calls;
    // Null means success. Once set it is thrown by each later call as well, so a test has to
    // replace it to script something else.
    std::exception_ptr failure;

    QCoro::Task<> handleUser(SignalDocument) override { return record("handleUser"); }
    QCoro::Task<> handleUserRemoved(SignalDocument) override { return record("handleUserRemoved"); }
    QCoro::Task<> handleAccountAddedOrUpdated(SignalDocument) override { return record("handleAccountAddedOrUpdated"); }
    QCoro::Task<> handleAccountRemoved(SignalDocument) override { return record("handleAccountRemoved"); }
    QCoro::Task<> handleDriveAddedOrUpdated(SignalDocument) override { return record("handleDriveAddedOrUpdated"); }
    QCoro::Task<> handleDriveRemoved(SignalDocument) override { return record("handleDriveRemoved"); }
    QCoro::Task<> handleSyncAddedOrUpdated(SignalDocument) override { return record("handleSyncAddedOrUpdated"); }
    QCoro::Task<> handleSyncRemoved(SignalDocument) override { return record("handleSyncRemoved"); }
    QCoro::Task<> handleSyncProgress(SignalDocument) override { return record("handleSyncProgress"); }
    QCoro::Task<> handleSyncCompleted(SignalDocument) override { return record("handleSyncCompleted"); }
    QCoro::Task<> handleNotifyManyDeletes(SignalDocument) override { return record("handleNotifyManyDeletes"); }
    QCoro::Task<> handleShowDialog(SignalDocument) override { return record("handleShowDialog"); }
    QCoro::Task<> handleStateChanged(SignalDocument) override { return record("handleStateChanged"); }
    QCoro::Task<> handleShowNotification(SignalDocument) override { return record("handleShowNotification"); }
    QCoro::Task<> handleError(SignalDocument) override { return record("handleError"); }
    QCoro::Task<> handleErrorRemoved(SignalDocument) override { return record("handleErrorRemoved"); }
    QCoro::Task<> handleErrorCleared() override { return record("handleErrorCleared"); }
    QCoro::Task<> handleShowSettings() override { return record("handleShowSettings"); }
    QCoro::Task<> handleShowSynthesis() override { return record("handleShowSynthesis"); }
    QCoro::Task<> handleLogUploadStatusUpdated(SignalDocument) override
    {
        return record("handleLogUploadStatusUpdated");
    }

private:
    // The name is stored before the throw, so a failing operation still shows up in calls. As this
    // is a coroutine, the exception travels in the returned task and surfaces where that task is
    // awaited.
    QCoro::Task<> record(std::string operation)
    {
        calls.push_back(std::move(operation));
        if (failure)
            std::rethrow_exception(failure);
        // Without a co_return this would be an ordinary function that ends without returning a
        // task.
        co_return;
    }
};

// Notes how many reports had been captured when a rebuild was asked for.
class RecordingReconciler final : public CacheReconciling {
public:
    explicit RecordingReconciler(std::shared_ptr<RecordingErrorReportingClient> client) : m_client(std::move(client)) {}
    std::vector<std::size_t> capturesAtRefresh;

    QCoro::Task<> scheduleRefresh() override
    {
        // The count gives the order of two events in different recorders: if the rebuild is asked
        // for first, it equals the count from before the signal, otherwise it is one higher.
        capturesAtRefresh.push_back(m_client->captures.size());
        co_return;
    }

private:
    // Has to be the same client the container hands out, or the counts would say nothing about the
    // handler's reports.
    std::shared_ptr<RecordingErrorReportingClient> m_client;
};

// Builds a minimal well-formed signal: signal(103, 3) gives {"id":103,"num":3,"params":{}}. Empty
// params are enough because the recorder ignores the document it receives.
QByteArray signal(qint32 id, qint32 num)
{
    return QStringLiteral(R"({"id":%1,"num":%2,"params":{}})").arg(id).arg(num).toUtf8();
}

// Member order matters here: log and handler are built from container, and reconciler from client,
// so each has to be declared after what it uses. The factories read the members through this when
// they are called, and so share the very objects the tests inspect.
class XPCSignalHandlerTest : public ::testing::Test {
protected:
    XPCSignalHandlerTest()
    {
        using QuorvantixDI::Factory;
        // All six handler interfaces resolve to one object, so calls shows the order across kinds,
        // and a call to the wrong kind cannot go unnoticed.
        container.store(Factory::of<UserSignalHandling>([this](const auto &, auto &) { return kinds; }));
        container.store(Factory::of<AccountSignalHandling>([this](const auto &, auto &) { return kinds; }));
        container.store(Factory::of<DriveSignalHandling>([this](const auto &, auto &) { return kinds; }));
        container.store(Factory::of<SynchroSignalHandling>([this](const auto &, auto &) { return kinds; }));
        container.store(Factory::of<UpdaterSignalHandling>([this](const auto &, auto &) { return kinds; }));
        container.store(Factory::of<UtilitySignalHandling>([this](const auto &, auto &) { return kinds; }));
        container.store(Factory::of<CacheReconciling>([this](const auto &, auto &) { return reconciler; }));
        container.store(Factory::of<Platform::ErrorReportingClient>([this](const auto &, auto &) { return client; }));
    }

    // The recorders are read straight after this returns, so it waits for the handler's task to
    // finish.
    void handle(std::optional<QByteArray> data) { TestSupport::await(handler.handleServerSignal(std::move(data))); }
    // Covers the whole test so far, as the log is not cleared between signals. Callers therefore
    // compare sizes, skip the earlier lines or look at the last one.
    QStringList signalErrors() const { return log.messagesStartingWith(XPCSignalHandler::kSignalError); }

    QuorvantixDI::SimpleResolver container;
    LogCapture log{container};
    std::shared_ptr<RecordingKindHandlers> kinds = std::make_shared<RecordingKindHandlers>();
    std::shared_ptr<RecordingErrorReportingClient> client = std::make_shared<RecordingErrorReportingClient>();
    std::shared_ptr<RecordingReconciler> reconciler = std::make_shared<RecordingReconciler>(client);
    // Keeps a plain pointer to container. Being declared last, the handler is destroyed before it.
    XPCSignalHandler handler{&container};
};

} // namespace

TEST_F(XPCSignalHandlerTest, DispatchesEachSignalNumberToItsHandlerOrRefusesIt)
{
    // The 24 numbers with an operation. A number from 0 to 36 that is absent here, such as 3 or
    // 10, is expected to be refused.
    const std::map<qint32, std::string> handled{
        {1, "handleUser"},
        {2, "handleUser"},
        {4, "handleUserRemoved"},
        {5, "handleAccountAddedOrUpdated"},
        {6, "handleAccountAddedOrUpdated"},
        {7, "handleAccountRemoved"},
        {8, "handleDriveAddedOrUpdated"},
        {9, "handleDriveAddedOrUpdated"},
        {11, "handleDriveRemoved"},
        {13, "handleSyncAddedOrUpdated"},
        {14, "handleSyncAddedOrUpdated"},
        {15, "handleSyncRemoved"},
        {16, "handleSyncProgress"},
        {17, "handleSyncCompleted"},
        {20, "handleNotifyManyDeletes"},
        {23, "handleShowDialog"},
        {24, "handleStateChanged"},
        {26, "handleShowNotification"},
        {28, "handleError"},
        {29, "handleErrorRemoved"},
        {30, "handleErrorCleared"},
        {31, "handleShowSettings"},
        {32, "handleShowSynthesis"},
        {33, "handleLogUploadStatusUpdated"},
    };
    for (qint32 num = 0; num <= 36; ++num) {
        SCOPED_TRACE(num);
        kinds->calls.clear();
        const qsizetype errorsBefore = signalErrors().size();
        // The id moves with the number, so the log line looked for below is different for each row
        // and cannot be matched by an earlier one.
        handle(signal(100 + num, num));
        // The cast also produces values without a name; for those the description falls back to
        // the raw number, as the check on 10 after the loop shows.
        const QString name = description(SignalNum(num));
        EXPECT_TRUE(log.contains(QStringLiteral("[LM] [Signal ←] #%1 %2").arg(100 + num).arg(name)));
        if (const auto found = handled.find(num); found != handled.end()) {
            EXPECT_THAT(kinds->calls, ElementsAre(found->second));
            EXPECT_EQ(signalErrors().size(), errorsBefore);
        } else {
            EXPECT_TRUE(kinds->calls.empty());
            // Comparing the tail with a one-element list checks both the text and that this signal
            // logged exactly one error.
            EXPECT_EQ(signalErrors().mid(errorsBefore),
                      QStringList{QStringLiteral("[LM] signal error :unsupported(%1)").arg(name)});
        }
    }
    // The loop takes its expected names from description() itself, so a wrong name there would
    // pass unnoticed. These literals pin one named and one unnamed value; 103 is 100 + 3.
    EXPECT_TRUE(log.contains("[LM] [Signal ←] #103 USER_STATUSCHANGED"));
    EXPECT_TRUE(log.contains("[LM] signal error :unsupported(USER_STATUSCHANGED)"));
    EXPECT_TRUE(log.contains("[LM] signal error :unsupported(SignalNum(rawValue: 10))"));
    // One report for each refused number: 37 - 24 = 13. Signals that were handled add none.
    EXPECT_EQ(client->captures.size(), 37u - handled.size());
    EXPECT_TRUE(reconciler->capturesAtRefresh.empty());
}

TEST_F(XPCSignalHandlerTest, UnreadableSignalsAreLoggedAndReported)
{
    handle(std::nullopt);
    handle(QByteArray("not \"json\"\n"));
    // These bytes are not valid UTF-8. The expected text for them is empty, the same as for the
    // empty buffer that follows.
    handle(QByteArray("\xff\xfe not json"));
    handle(QByteArray());
    EXPECT_EQ(signalErrors(), (QStringList{
                                  "[LM] signal error :nilData",
                                  R"([LM] signal error :unableToParseMetadata("not \"json\"\n"))",
                                  R"([LM] signal error :unableToParseMetadata(""))",
                                  R"([LM] signal error :unableToParseMetadata(""))",
                              }));
    EXPECT_EQ(log.levelOf("[LM] signal error :nilData"), LogLevel::error);
    // Stops the test here on a mismatch, since front() on an empty list is undefined.
    ASSERT_EQ(client->captures.size(), 4u);
    const auto &capture = client->captures.front();
    EXPECT_EQ(capture.message, "Error processing Signal");
    EXPECT_EQ(capture.scope.level, Platform::ReportLevel::error);
    // The report's message is the same fixed text for different causes; what went wrong is found
    // only in this context.
    const QVariantMap underlying = capture.scope.contexts.value(kUnderlyingErrorContext);
    EXPECT_EQ(underlying.value("description").toString(), "nilData");
    EXPECT_EQ(underlying.value("error").toString(), "Lumora::SignalError");
    EXPECT_TRUE(kinds->calls.empty());
}

// A raw signal can be a whole frame (64 MiB): the log line and the report show its first 512
// characters and its length.
TEST_F(XPCSignalHandlerTest, AnUnreadableSignalIsShownByItsBeginningAndItsLength)
{
    // The length is 25 characters of prefix, 200000 brackets and the closing brace, 200026 in all.
    // The first 512 characters are thus the prefix and 512 - 25 = 487 opening brackets; the
    // backslashes added when quoting do not count.
    const QByteArray deep =
        R"({"id":1,"num":1,"params":)" + QByteArray("[").repeated(100000) + QByteArray("]").repeated(100000) + "}";
    struct Row {
        QByteArray signal;
        // The text expected between the parentheses, with its quotes and, for a shortened signal,
        // the length.
        QString shown;
    };
    // One character, but two UTF-16 units. In the row that uses it the total is 511 + 2 + 1 = 514,
    // and a cut at 512 would split the pair, so only 511 units are shown.
    const QString smile = QStringLiteral("\U0001F600");
    // The first two rows sit on either side of the limit: 512 characters appear whole with no
    // length, while 513 lose the last one and gain the length.
    const std::vector<Row> rows{
        {QByteArray(512, 'x'), u'"' + QString(512, u'x') + u'"'},
        {QByteArray(513, 'x'), u'"' + QString(512, u'x') + QStringLiteral("\"… 513 characters")},
        {QByteArray(70000, 'x'), u'"' + QString(512, u'x') + QStringLiteral("\"… 70000 characters")},
        // A character outside the basic plane at the cut is left out whole.
        {QByteArray(511, 'x') + smile.toUtf8() + "x", u'"' + QString(511, u'x') + QStringLiteral("\"… 514 characters")},
        // Too deep to parse: an unreadable signal like any other, not a crash.
        {deep, QStringLiteral(R"("{\"id\":1,\"num\":1,\"params\":)") + QString(487, u'[') +
                   QStringLiteral("\"… 200026 characters")},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.signal.size());
        const std::size_t capturesBefore = client->captures.size();
        handle(row.signal);
        const QString line = QStringLiteral("unableToParseMetadata(%1)").arg(row.shown);
        EXPECT_EQ(signalErrors().last(), XPCSignalHandler::kSignalError + line);
        ASSERT_EQ(client->captures.size(), capturesBefore + 1);
        // The report has to carry the same shortened text as the log line, not the full signal.
        EXPECT_EQ(client->captures.back().scope.contexts.value(kUnderlyingErrorContext).value("description").toString(),
                  line);
    }
    EXPECT_TRUE(kinds->calls.empty());
}

TEST_F(XPCSignalHandlerTest, OnlyAMissingOwnerInTheCacheSchedulesARebuildBeforeTheReport)
{
    struct Failure {
        std::exception_ptr error;
        QString line;
        bool rebuilds;
    };
    // The first four rows are the missing owners that a rebuild can bring back into the cache. A
    // missing error entry is also a "not found" failure, yet it must not trigger one.
    const std::vector<Failure> failures{
        {std::make_exception_ptr(CacheError::userNotFound(1)), "userNotFound(1)", true},
        {std::make_exception_ptr(CacheError::accountNotFound(5)), "accountNotFound(5)", true},
        {std::make_exception_ptr(CacheError::driveNotFound(12)), "driveNotFound(12)", true},
        {std::make_exception_ptr(CacheError::synchroNotFound(3)), "synchroNotFound(3)", true},
        {std::make_exception_ptr(CacheError::errorNotFound(8)), "errorNotFound(8)", false},
        {std::make_exception_ptr(CacheError::notAServerError()), "notAServerError", false},
        {std::make_exception_ptr(SignalError(SignalError::Code::unableToGetDriveFromSignal)),
         "unableToGetDriveFromSignal", false},
    };
    for (const Failure &failure : failures) {
        SCOPED_TRACE(failure.line.toStdString());
        kinds->failure = failure.error;
        // Cleared for each row, so the check below sees only the refreshes this failure caused.
        reconciler->capturesAtRefresh.clear();
        const std::size_t capturesBefore = client->captures.size();
        // Number 8 goes to handleDriveAddedOrUpdated, but the choice does not matter, as the
        // scripted failure is thrown whichever operation runs.
        handle(signal(1, 8));
        EXPECT_EQ(signalErrors().last(), XPCSignalHandler::kSignalError + failure.line);
        EXPECT_EQ(client->captures.size(), capturesBefore + 1);
        if (failure.rebuilds) {
            // Expects the count from before the signal, not one more. In the third row two reports
            // exist already, so the list must be exactly {2}: one refresh, asked for before the
            // third report.
            EXPECT_THAT(reconciler->capturesAtRefresh, ElementsAre(capturesBefore));
        } else {
            EXPECT_TRUE(reconciler->capturesAtRefresh.empty());
        }
    }
}

TEST_F(XPCSignalHandlerTest, ProcessorKeepsGoingAfterAFailedSignal)
{
    // The handler belongs to the fixture, so the shared pointer gets a deleter that does nothing;
    // the default one would delete a member object.
    SignalProcessor processor(std::shared_ptr<XPCSignalHandlerProtocol>(&handler, [](auto *) {}),
                              std::make_shared<Platform::VirtualClock>());
    // Two failures of different kinds come first: number 3 is refused and "garbage" does not
    // parse. Numbers 1 and 4 must still be handled, in the order they were queued.
    processor.enqueue(signal(1, 3));
    processor.enqueue("garbage");
    processor.enqueue(signal(2, 1));
    processor.enqueue(signal(3, 4));
    // Enqueued signals are worked off through the event loop, so it has to run before the results
    // are read.
    TestSupport::drainEvents();
    EXPECT_THAT(kinds->calls, ElementsAre("handleUser", "handleUserRemoved"));
    EXPECT_EQ(signalErrors().size(), 2);
}
