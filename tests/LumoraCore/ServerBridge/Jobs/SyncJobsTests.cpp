/*
 * Runs SyncJobs against a scripted engine and a recording cache, log and conversion tracker
 * inherited from JobsTest. A test first sets the cache contents and the engine's answer for a
 * request number, then awaits the job, then checks what was sent, written and logged. Start and
 * stop write the expected status to the cache before the engine answers and put the old progress
 * back on a refusal, while deletion touches the cache only after acceptance. Hooks such as onSend
 * and onFinish let a test look at state in the middle of a call. The order of setup matters,
 * because the jobs act on what the cache holds when they are called.
 */
#include "LumoraCore/ServerBridge/Jobs/JobLogMessages.h"
#include "LumoraCore/ServerBridge/Jobs/SyncJobs.h"
#include "ServerBridge/Jobs/JobsTestFixture.h"

using namespace Lumora;
using namespace LumoraTest;

namespace {

class SyncJobsTest : public JobsTest {
protected:
    // Built from the fixture's container, so the jobs work on the same engine, cache and log
    // objects that the tests script and inspect directly.
    SyncJobs jobs{&container};

    // Leaving out progress gives an entry that exists but has no progress. That differs from an id
    // missing from the cache: a start or stop on the first can write to the cache, while on the
    // second it writes nothing.
    Synchro synchro(qint32 dbId, std::optional<SynchroProgressInfo> progress = std::nullopt)
    {
        Synchro value;
        value.dbId = dbId;
        value.driveDbId = 70;
        value.progress = progress;
        return value;
    }
    // The run status the cache holds for the synchronisation, -1 for no progress.
    qint32 cachedStatus(qint32 dbId) const
    {
        const auto &progress = cache->synchros.at(dbId).progress;
        return progress ? qint32(progress->syncStatus) : -1;
    }
    // Joins phrase and pairs with one space, and the result is compared as a whole line. The pairs
    // must therefore be given in the order the job logs them, for example "syncDbId=4 requestId=…"
    // and not the reverse.
    QString line(const char *phrase, const QString &pairs) const { return QString::fromUtf8(phrase) + u' ' + pairs; }
};

// Status 2 differs from the statuses written during the tests (1, 5 and 6), so a check can tell
// the original progress from an optimistic or signalled one. The step and counters are non-zero,
// so losing them shows up too.
const SynchroProgressInfo kRunning{LMC::SyncStatus{2}, LMC::SyncStep{3}, SyncProgress{4, 10, 400, 1000, 60}};

} // namespace

// Each row gives a name, the request number, the expected parameters, the engine's reply and the
// call that should produce them. Calls with a result go through ignoring(), so that all rows yield
// the same kind of task.
TEST_F(SyncJobsTest, RequestShapes)
{
    // The leading numbers 99, 98 and 97 occur in none of the expected bodies: the ids sent by
    // addSync have to come from the parent identifier. The non-ASCII texts check that strings are
    // encoded from their UTF-8 bytes.
    const NewSyncMetadata metadata{99,
                                   98,
                                   97,
                                   QStringLiteral("/home/ü/Drive"),
                                   QStringLiteral("/Équipe"),
                                   QStringLiteral("nœud"),
                                   true,
                                   {QStringLiteral("a"), QStringLiteral("ß")}};
    // The part common to both addSync requests, which differ only in the ids placed before it.
    // Strings travel as base64, and the blacklist is encoded entry by entry rather than as one
    // text. The multi-argument arg() fills the placeholders in one pass, so inserted text is not
    // searched for further placeholders.
    const QString sharedFields = QStringLiteral(R"("localFolderPath":"%1","serverFolderPath":"%2",)"
                                                R"("serverFolderNodeId":"%3","nimbra":true,"blackList":["%4","%5"])")
                                     .arg(b64("/home/ü/Drive"), b64("/Équipe"), b64("nœud"), b64("a"), b64("ß"));
    const QByteArray syncInfo = R"({"dbId":8,"driveDbId":7,"localPath":"","supportVfs":false,"targetNodeId":"",)"
                                R"("targetPath":"","virtualFileMode":0})";
    // Links are base64 in the reply as well, so the job has to decode them before it can build a
    // URL.
    const QByteArray link = R"({"linkUrl":")" + QByteArray("https://x.example/s/1").toBase64() + R"("})";
    auto syncJobs = [](QuorvantixDI::SimpleResolvable *c) { return SyncJobs(c); };

    expectRequestShapes(
        *engine, &container,
        {{"availableSync", RequestNum::SYNC_INFOLIST, "{}", R"({"syncInfoList":[]})",
          [=](auto c) { return ignoring(syncJobs(c).availableSync()); }},
         {"getOfflineFilesSize", RequestNum::SYNC_OFFLINE_FILES_SIZE, R"({"syncDbId":4})", R"({"size":1})",
          [=](auto c) { return ignoring(syncJobs(c).getOfflineFilesSize(4)); }},
         {"startSync", RequestNum::SYNC_START, R"({"syncDbId":4})", "{}",
          [=](auto c) { return syncJobs(c).startSync(4); }},
         {"stopSync", RequestNum::SYNC_STOP, R"({"syncDbId":4})", "{}",
          [=](auto c) { return syncJobs(c).stopSync(4); }},
         {"syncStatus", RequestNum::SYNC_STATUS, R"({"syncDbId":4})", R"({"syncStatus":2})",
          [=](auto c) { return ignoring(syncJobs(c).syncStatus(4)); }},
         {"addSync transitive", RequestNum::SYNC_ADD,
          R"({"userDbId":1,"accountId":2,"driveId":3,)" + sharedFields + "}", R"({"syncInfo":)" + syncInfo + "}",
          [=](auto c) {
              // The kind of parent identifier picks the request: transitive(1, 2, 3) is sent as
              // SYNC_ADD with userDbId, accountId and driveId, while driveDbId(7) further down is
              // sent as SYNC_ADD2 with that one id.
              return ignoring(syncJobs(c).addSync(NewSyncParentIdentifier::transitive(1, 2, 3), metadata));
          }},
         {"addSync by drive", RequestNum::SYNC_ADD2, R"({"driveDbId":7,)" + sharedFields + "}",
          R"({"syncInfo":)" + syncInfo + "}",
          [=](auto c) { return ignoring(syncJobs(c).addSync(NewSyncParentIdentifier::driveDbId(7), metadata)); }},
         {"syncStartAfterLoginJob", RequestNum::SYNC_START_AFTER_LOGIN, R"({"userDbId":5})", "{}",
          [=](auto c) { return syncJobs(c).syncStartAfterLoginJob(5); }},
         {"syncDelete", RequestNum::SYNC_DELETE, R"({"syncDbId":4})", "{}",
          [=](auto c) { return syncJobs(c).syncDelete(4); }},
         {"getPublicLinkUrl", RequestNum::SYNC_GETPUBLICLINKURL,
          QStringLiteral(R"({"driveDbId":3,"nodeId":"%1"})").arg(b64("nødé 1")), link,
          [=](auto c) { return ignoring(syncJobs(c).getPublicLinkUrl(3, QStringLiteral("nødé 1"))); }},
         {"getPrivateLinkUrl", RequestNum::SYNC_GETPRIVATELINKURL,
          QStringLiteral(R"({"driveDbId":3,"nodeId":"%1"})").arg(b64("n")), link,
          [=](auto c) { return ignoring(syncJobs(c).getPrivateLinkUrl(3, QStringLiteral("n"))); }},
         {"triggerSyncProgressUpdate", RequestNum::SYNC_TRIGGER_PROGRESS_UPDATE, "{}", "{}",
          [=](auto c) { return syncJobs(c).triggerSyncProgressUpdate(); }},
         {"setSupportsVirtualFiles", RequestNum::SYNC_SETSUPPORTSVIRTUALFILES, R"({"syncDbId":4,"value":true})", "{}",
          [=](auto c) { return syncJobs(c).setSupportsVirtualFiles(4, true); }},
         {"acknowledgeManyDeletes", RequestNum::SYNC_ACKNOWLEDGE_MANY_DELETES, R"({"syncDbId":4,"userChoice":2})", "{}",
          [=](auto c) { return syncJobs(c).acknowledgeManyDeletes(4, LMC::TooManyDeletesUserChoice{2}); }}});
}

TEST_F(SyncJobsTest, RepliesComeBackAsTheirFields)
{
    // This is 2^64 - 1, the largest unsigned 64-bit value. Reading the number through a double or
    // a signed integer would not give it back exactly.
    engine->replyParams(RequestNum::SYNC_OFFLINE_FILES_SIZE, R"({"size":18446744073709551615})");
    EXPECT_EQ(TestSupport::await(jobs.getOfflineFilesSize(1)), 18446744073709551615ULL);

    // The number becomes the enum value as it stands, without being replaced by a fallback.
    engine->replyParams(RequestNum::SYNC_STATUS, R"({"syncStatus":42})");
    EXPECT_EQ(TestSupport::await(jobs.syncStatus(1)), LMC::SyncFileStatus{42});

    // The ä is encoded as UTF-8 before base64, so the decoded bytes have to be read as UTF-8 for
    // the URL to match.
    engine->replyParams(RequestNum::SYNC_GETPUBLICLINKURL,
                        R"({"linkUrl":")" + QByteArray("https://x.example/ä").toBase64() + R"("})");
    EXPECT_EQ(TestSupport::await(jobs.getPublicLinkUrl(1, "n")), QUrl(QStringLiteral("https://x.example/ä")));

    // The path goes in as base64 and is expected back as plain "/L", so the nested syncInfo object
    // is decoded too, not just top-level fields.
    engine->replyParams(RequestNum::SYNC_ADD2, R"({"syncInfo":{"dbId":8,"driveDbId":7,"localPath":")" +
                                                   QByteArray("/L").toBase64() +
                                                   R"(","supportVfs":true,"targetNodeId":"","targetPath":"",)"
                                                   R"("virtualFileMode":2}})");
    const SyncInfo added = TestSupport::await(jobs.addSync(NewSyncParentIdentifier::driveDbId(7), {}));
    EXPECT_EQ(added.dbId, 8);
    EXPECT_EQ(added.localPath, "/L");
    EXPECT_TRUE(cache->writes.isEmpty()) << "a new synchronisation reaches the cache through signals";
}

// With no progress to modify, startSync writes a placeholder with status 1 before sending. The
// refusal then has to bring back the absence of progress, not some other status, and still reach
// the caller as an exception.
TEST_F(SyncJobsTest, StartWithoutProgressShowsAPlaceholderAndARefusalTakesItAway)
{
    cache->synchros[4] = synchro(4);
    std::optional<SynchroProgressInfo> duringRequest;
    // Runs while the request is being sent, which is after the optimistic write and before the
    // refusal is handled. Once the call returns, the placeholder is already gone, so this is the
    // moment to capture it.
    engine->onSend = [&](const auto &) { duringRequest = cache->synchros.at(4).progress; };
    engine->refuse(RequestNum::SYNC_START, LMC::ExitCode::SystemError, LMC::ExitCause{3});

    try {
        TestSupport::await(jobs.startSync(4));
        // FAIL returns from the test, so the checks after the try block run only when the expected
        // error was caught.
        FAIL() << "the refusal must reach the caller";
    } catch (const CallbackError &error) {
        EXPECT_EQ(error, CallbackError::serverError(LMC::ExitCode::SystemError, LMC::ExitCause{3}));
    }
    // Also fails if the hook did not run, since duringRequest would then still be empty.
    EXPECT_EQ(duringRequest, SynchroProgressInfo::placeholder(LMC::SyncStatus{1}));
    EXPECT_FALSE(cache->synchros.at(4).progress.has_value());

    // The id can be read afterwards because the refused start was the last request sent.
    const QString requestId = QString::number(engine->last().id);
    // The first line has no requestId while the failure line has one. The pair is compared as a
    // complete list, so an extra line with this prefix or a changed order fails the test.
    EXPECT_EQ(log.messagesStartingWith("[LM] Sync start"),
              (QStringList{line(JobLog::kSyncStartRequested, "syncDbId=4"),
                           line(JobLog::kSyncStartFailed,
                                "syncDbId=4 requestId=" + requestId + " revertingOptimisticStatus=true")}));
    EXPECT_EQ(log.levelOf(line(JobLog::kSyncStartRequested, "syncDbId=4")), LogLevel::info);
    // The failure line is expected to be the last event: the revert succeeds here, so no cache
    // warning follows it.
    EXPECT_EQ(log.events().back().level, LogLevel::warning);
    EXPECT_EQ(log.events().back().category, "general");
}

// When progress exists, stopSync replaces only its status. With kRunning, status 2 becomes 6 while
// step 3 and the counters 4, 10, 400, 1000 and 60 stay, and acceptance leaves that in place.
TEST_F(SyncJobsTest, AcceptedStopKeepsTheStepAndCountersWithTheNewStatus)
{
    cache->synchros[4] = synchro(4, kRunning);
    engine->replyEmpty(RequestNum::SYNC_STOP);

    TestSupport::await(jobs.stopSync(4));

    EXPECT_EQ(cache->synchros.at(4).progress, kRunning.withSyncStatus(LMC::SyncStatus{6}));
    const QString accepted =
        line(JobLog::kSyncStopAccepted, "syncDbId=4 requestId=" + QString::number(engine->last().id));
    EXPECT_EQ(log.levelOf(accepted), LogLevel::info);
}

// The job remembers the progress from before its own write and restores it on refusal without
// looking at what is there by then.
TEST_F(SyncJobsTest, ARefusalPutsBackThePreviousProgressOverWhatSignalsBroughtMeanwhile)
{
    cache->synchros[4] = synchro(4, kRunning);
    // Plays the part of a signal that arrives during the request. The cached status goes from 2 to
    // 6 (optimistic), to 5 (here) and back to 2 (revert).
    engine->onSend = [&](const auto &) {
        cache->synchros[4].progress = SynchroProgressInfo::placeholder(LMC::SyncStatus{5});
    };
    engine->refuse(RequestNum::SYNC_STOP, LMC::ExitCode::NetworkError);

    EXPECT_THROW(TestSupport::await(jobs.stopSync(4)), CallbackError);
    EXPECT_EQ(cache->synchros.at(4).progress, kRunning);
}

// The cache is only a convenience for the display here: a failing write is logged as a warning,
// and neither stops the request nor hides the engine's refusal from the caller.
TEST_F(SyncJobsTest, StopWhoseCacheWritesFailStillSendsAndStillTriesTheRevert)
{
    cache->synchros[4] = synchro(4, kRunning);
    cache->failSynchroWrites = true;
    engine->refuse(RequestNum::SYNC_STOP, LMC::ExitCode::DataError);

    EXPECT_THROW(TestSupport::await(jobs.stopSync(4)), CallbackError);

    EXPECT_EQ(engine->sentNumbers(), QList<RequestNum>{RequestNum::SYNC_STOP});
    // Attempts are recorded even when they fail. The first entry is the optimistic write and the
    // second is the revert, which is tried although the first one did not succeed.
    EXPECT_EQ(cache->writes, (QStringList{"updateSynchro(4)", "updateSynchro(4)"}));
    const QString optimistic = line(JobLog::kOptimisticStatusUpdateFailed, "syncDbId=4 status=6");
    const QString rollback = line(JobLog::kStatusRollbackFailed, "syncDbId=4");
    EXPECT_EQ(log.levelOf(optimistic), LogLevel::warning);
    EXPECT_EQ(log.levelOf(rollback), LogLevel::warning);
    EXPECT_LT(log.indexOf(optimistic), log.indexOf(rollback));
    // Only these two lines are checked for the "cache" category, because the log holds other
    // events too; the refused start above, for example, is logged under "general".
    for (const auto &event : log.events()) {
        if (event.message == optimistic || event.message == rollback) {
            EXPECT_EQ(event.category, "cache");
        }
    }
}

// Id 9 is not in the cache, so there is no progress to alter and none to restore. The absence of
// writes covers both the optimistic step and the revert.
TEST_F(SyncJobsTest, StopOfAnUnknownSynchronisationOnlyLogsAndSends)
{
    engine->refuse(RequestNum::SYNC_STOP, LMC::ExitCode::InvalidSync);

    EXPECT_THROW(TestSupport::await(jobs.stopSync(9)), CallbackError);

    EXPECT_TRUE(log.contains(line(JobLog::kSyncStopRequested, "syncDbId=9")));
    EXPECT_EQ(engine->sentNumbers(), QList<RequestNum>{RequestNum::SYNC_STOP});
    EXPECT_TRUE(cache->writes.isEmpty());
}

// A mode change opens a conversion before the request goes out and closes it on either outcome. If
// a refusal left it open, the synchronisation would go on being reported as converting.
TEST_F(SyncJobsTest, ModeChangeIsConvertingWhileUnderWayAndClosedBeforeTheOutcomeIsKnown)
{
    struct Case {
        bool refused;
        const char *outcome;
    };
    // Both rounds share the log and the tracker, so what they record accumulates. Accepted comes
    // first and refused second.
    for (const auto &[refused, outcome] :
         {Case{false, JobLog::kSyncModeChangeAccepted}, Case{true, JobLog::kSyncModeChangeFailed}}) {
        SCOPED_TRACE(outcome);
        bool convertingDuringRequest = false;
        // Set again in each round because it captures a variable local to the loop body.
        engine->onSend = [&](const auto &) { convertingDuringRequest = conversions->converting(4); };
        if (refused)
            engine->refuse(RequestNum::SYNC_SETSUPPORTSVIRTUALFILES, LMC::ExitCode::SystemError);
        else
            engine->replyEmpty(RequestNum::SYNC_SETSUPPORTSVIRTUALFILES);
        // The "requested" line carries no requestId and is the same in both rounds. Skipping the
        // earlier lines keeps the second round from being satisfied by the first round's entry.
        const auto linesBefore = log.messages().size();
        QStringList linesAtFinish;
        // Copies the lines logged so far at the moment the conversion closes, which makes the
        // order of logging and closing visible.
        conversions->onFinish = [&] { linesAtFinish = log.messages().mid(linesBefore); };

        // Turns the call into a bool, true for a refusal. Other exception types are not caught and
        // would fail the test.
        const auto outcomeOfCall = [&] {
            try {
                TestSupport::await(jobs.setSupportsVirtualFiles(4, false));
                return false;
            } catch (const CallbackError &) {
                return true;
            }
        }();

        EXPECT_EQ(outcomeOfCall, refused);
        EXPECT_TRUE(convertingDuringRequest);
        EXPECT_FALSE(conversions->converting(4));
        const QString outcomeLine =
            line(outcome, "syncDbId=4 supportVfs=false requestId=" + QString::number(engine->last().id));
        EXPECT_EQ(log.levelOf(outcomeLine), refused ? LogLevel::warning : LogLevel::info);
        // A refusal is logged before the conversion closes, an acceptance after.
        EXPECT_EQ(linesAtFinish.contains(outcomeLine), refused);
        EXPECT_TRUE(linesAtFinish.contains(line(JobLog::kSyncModeChangeRequested, "syncDbId=4 supportVfs=false")));
    }
    // One begin and one finish per round, so the refused change closes its conversion exactly once
    // as well.
    EXPECT_EQ(conversions->events, (QStringList{"begin(4)", "finish(4)", "begin(4)", "finish(4)"}));
}

// Two changes on the same id must be counted, not kept as a single flag: the open conversions go
// 1, 2, 1, 0, and converting(4) stays true until the last one closes.
TEST_F(SyncJobsTest, OverlappingModeChangesEachCloseTheirOwnConversion)
{
    engine->replyEmpty(RequestNum::SYNC_SETSUPPORTSVIRTUALFILES);
    // Holds back the answer to the next such request only. The first call therefore waits, while
    // the second one gets the empty reply set just above.
    const Platform::OneShot<> firstAnswer = engine->holdNext(RequestNum::SYNC_SETSUPPORTSVIRTUALFILES);

    // Not awaited yet: the task starts at once and runs until it needs the held answer, so its
    // begin(4) is recorded before the second call's.
    auto first = jobs.setSupportsVirtualFiles(4, true);
    TestSupport::await(jobs.setSupportsVirtualFiles(4, false));
    EXPECT_TRUE(conversions->converting(4)) << "the first change is still under way";

    firstAnswer.resolve();
    // The task is move-only, so it has to be handed over to await.
    TestSupport::await(std::move(first));
    EXPECT_FALSE(conversions->converting(4));
    EXPECT_EQ(conversions->events, (QStringList{"begin(4)", "begin(4)", "finish(4)", "finish(4)"}));
}

// Unlike start and stop, syncDelete makes no optimistic change, so a refusal needs no revert.
TEST_F(SyncJobsTest, DeletionLeavesTheCacheOnlyAfterTheEngineAccepts)
{
    cache->synchros[4] = synchro(4);
    engine->refuse(RequestNum::SYNC_DELETE, LMC::ExitCode::SystemError);
    EXPECT_THROW(TestSupport::await(jobs.syncDelete(4)), CallbackError);
    EXPECT_TRUE(cache->synchros.contains(4));
    // Kept now because last() will refer to the next request once the deletion is tried again.
    const QString refusedId = QString::number(engine->last().id);
    // Here the request line already carries the requestId, unlike the one for a start.
    EXPECT_EQ(log.messagesStartingWith("[LM] Sync deletion"),
              (QStringList{line(JobLog::kSyncDeletionRequested, "syncDbId=4 requestId=" + refusedId),
                           line(JobLog::kSyncDeletionFailed, "syncDbId=4 requestId=" + refusedId)}));

    engine->replyEmpty(RequestNum::SYNC_DELETE);
    TestSupport::await(jobs.syncDelete(4));
    EXPECT_FALSE(cache->synchros.contains(4));

    // One the cache no longer holds: the cache's complaint is dropped.
    TestSupport::await(jobs.syncDelete(4));
    // Both accepted deletions log this phrase, but with different request ids, so the line for the
    // last id occurs once. It also shows that the missing entry did not cut the job short.
    EXPECT_EQ(
        log.count(line(JobLog::kSyncDeletionAccepted, "syncDbId=4 requestId=" + QString::number(engine->last().id))),
        1);
}

// The reply lists 8 before 3, so writing in sorted order would be noticed. Id 8 is already cached
// with progress and id 3 is new, which covers both updating and adding.
TEST_F(SyncJobsTest, ListingStoresEachSynchronisationInReplyOrderKeepingWhatItHolds)
{
    cache->synchros[8] = synchro(8, kRunning);
    engine->replyParams(
        RequestNum::SYNC_INFOLIST,
        R"({"syncInfoList":[)"
        R"({"dbId":8,"driveDbId":7,"localPath":"","supportVfs":false,"targetNodeId":"","targetPath":"","virtualFileMode":0},)"
        R"({"dbId":3,"driveDbId":7,"localPath":"","supportVfs":true,"targetNodeId":"","targetPath":"","virtualFileMode":2}]})");

    const QList<SyncInfo> listed = TestSupport::await(jobs.availableSync());

    ASSERT_EQ(listed.size(), 2);
    EXPECT_EQ(cache->writes, (QStringList{"updateSynchro(8)", "updateSynchro(3)"}));
    EXPECT_EQ(cache->synchros.at(8).progress, synchro(8, kRunning).progress) << "the list carries no progress";

    // The scripted reply stays in force until it is replaced, so this second listing receives the
    // same two entries.
    cache->failSynchroWrites = true;
    EXPECT_EQ(TestSupport::await(jobs.availableSync()).size(), 2) << "failed writes never fail the listing";

    engine->replyParams(RequestNum::SYNC_INFOLIST, R"({"syncInfoList":[]})");
    // Failed attempts are recorded as well, so the list must be emptied before checking that an
    // empty reply writes nothing.
    cache->writes.clear();
    EXPECT_TRUE(TestSupport::await(jobs.availableSync()).isEmpty());
    EXPECT_TRUE(cache->writes.isEmpty());
}
