/*
 * Exercises three small caches that relay values from setters to publishers, and pins down how
 * they treat a late subscriber. Update states, dialog requests and many-deletes notices reach only
 * the subscribers present at the time, whereas the log upload status is replayed to a new one.
 * Equal consecutive states and notices are published again, so receiving a value does not mean
 * that something changed.
 */
#include "LumoraCore/ServerBridge/Cache/LogUploadStatusCache.h"
#include "LumoraCore/ServerBridge/Cache/ManyDeletesStateCache.h"
#include "LumoraCore/ServerBridge/Cache/UpdaterStateCache.h"
#include "support/PublisherRecorder.h"
#include "support/TestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace Lumora;
using testing::ElementsAre;
using TestSupport::await;

namespace {

using TestSupport::Recorder;

// Only the tag is set, which is enough to tell two requests apart.
VersionInfo version(const char *tag)
{
    VersionInfo info;
    info.tag = QString::fromLatin1(tag);
    return info;
}

// The getter gives null until a state is set, then the last one, without consuming it. The
// publisher has no such memory, so the late recorder sees state 5 first.
TEST(UpdaterStateCacheTest, StatesAreEventsAndTheLastOneIsKept)
{
    UpdaterStateCache cache;
    EXPECT_FALSE(await(cache.getUpdateState()));

    Recorder<LMC::UpdateState> early(cache.updateStatePublisher());
    await(cache.setUpdateState(LMC::UpdateState{2}));
    await(cache.setUpdateState(LMC::UpdateState{2}));
    EXPECT_THAT(early.values, ElementsAre(LMC::UpdateState{2}, LMC::UpdateState{2})) << "a repeat is published";

    Recorder<LMC::UpdateState> late(cache.updateStatePublisher());
    EXPECT_TRUE(late.values.empty()) << "no replay";
    EXPECT_EQ(await(cache.getUpdateState()), LMC::UpdateState{2});
    EXPECT_EQ(await(cache.getUpdateState()), LMC::UpdateState{2}) << "reading keeps it";

    await(cache.setUpdateState(LMC::UpdateState{5}));
    EXPECT_THAT(late.values, ElementsAre(LMC::UpdateState{5}));
}

// Request 6.1 is made before anyone subscribes and never arrives, 6.2 does. A dialog request also
// leaves the stored update state null.
TEST(UpdaterStateCacheTest, ADialogRequestNobodyHearsIsLost)
{
    UpdaterStateCache cache;
    await(cache.requestShowUpdateDialog(version("6.1")));

    Recorder<VersionInfo> dialogs(cache.showUpdateDialogPublisher());
    EXPECT_TRUE(dialogs.values.empty());
    EXPECT_FALSE(await(cache.getUpdateState()));

    await(cache.requestShowUpdateDialog(version("6.2")));
    ASSERT_EQ(dialogs.values.size(), 1u);
    EXPECT_EQ(dialogs.values[0].tag, QStringLiteral("6.2"));
}

// The notice sent before subscribing is not replayed, so three identical calls give two recorded
// notices.
TEST(ManyDeletesStateCacheTest, EveryNoticeIsAnEventOfItsOwn)
{
    ManyDeletesStateCache cache;
    const ManyDeletesNotification notice{4, LMC::TooManyDeletesNotificationType{1}, 250};
    await(cache.notifyManyDeletes(notice));

    Recorder<ManyDeletesNotification> notices(cache.manyDeletesPublisher());
    await(cache.notifyManyDeletes(notice));
    await(cache.notifyManyDeletes(notice));
    EXPECT_THAT(notices.values, ElementsAre(notice, notice));
}

// The late recorder gets the running status once, on subscribing, although it was set twice: only
// the last status is kept for replay.
TEST(LogUploadStatusCacheTest, TheLastStatusIsReplayedToANewSubscriber)
{
    LogUploadStatusCache cache;
    EXPECT_FALSE(await(cache.getLogUploadStatus()));
    Recorder<LogUploadStatus> early(cache.logUploadStatusPublisher());
    EXPECT_TRUE(early.values.empty()) << "nothing before the first status";

    const LogUploadStatus running{LMC::LogUploadState{2}, 40};
    await(cache.setLogUploadStatus(running));
    await(cache.setLogUploadStatus(running));
    EXPECT_THAT(early.values, ElementsAre(running, running)) << "an equal status is published again";

    Recorder<LogUploadStatus> late(cache.logUploadStatusPublisher());
    EXPECT_THAT(late.values, ElementsAre(running));
    EXPECT_EQ(await(cache.getLogUploadStatus()), running);
    EXPECT_EQ(await(cache.getLogUploadStatus()), running);
}

} // namespace
