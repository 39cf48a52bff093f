/*
 * Checks small rules of the cache's value types and of the converting flag: which upload states
 * are final, what identifies a notification, how errors print and compare, and when the flag is
 * published. Each test builds its values directly and needs no engine.
 */
#include "LumoraCore/ServerBridge/Cache/LogUploadStatus.h"
#include "LumoraCore/ServerBridge/Cache/ManyDeletesNotification.h"
#include "LumoraCore/ServerBridge/Cache/Protocols/CacheError.h"
#include "LumoraCore/ServerBridge/Cache/VFSConversionCacheObservable.h"
#include "Platform/Reactive/CurrentValueSubject.h"

#include <gmock/gmock.h>

using namespace Lumora;
using ::testing::ElementsAre;

TEST(CacheContractTest, LogUploadIsCompletedInItsThreeFinalStates)
{
    // States 3, 4 and 6 are final. State 5 lies between them but is not, so a simple "from 3
    // upwards" test would be wrong.
    for (qint32 state = 0; state <= 7; ++state) {
        SCOPED_TRACE(state);
        EXPECT_EQ((LogUploadStatus{LMC::LogUploadState(state), 30}.isCompleted()),
                  state == 3 || state == 4 || state == 6);
    }
}

TEST(CacheContractTest, ManyDeletesNoticesShareTheirSynchronisationsId)
{
    // The two notices differ just in their last value, which counts for equality but not for the
    // id.
    const ManyDeletesNotification some{7, LMC::TooManyDeletesNotificationType(1), 500};
    const ManyDeletesNotification more{7, LMC::TooManyDeletesNotificationType(1), 900};
    EXPECT_NE(some, more);
    EXPECT_EQ(some.id(), more.id());
}

TEST(CacheContractTest, CacheErrorsPrintTheirCaseAndId)
{
    EXPECT_STREQ(CacheError::driveNotFound(12).what(), "driveNotFound(12)");
    EXPECT_STREQ(CacheError::notAServerError().what(), "notAServerError");
    EXPECT_EQ(CacheError::accountNotFound(5), CacheError::accountNotFound(5));
    // Equal ids do not make two errors equal when their cases differ.
    EXPECT_NE(CacheError::accountNotFound(5), CacheError::userNotFound(5));
}

namespace {
// Supplies the set of converting ids from a subject; the flag under test is derived from it by the
// base class.
class SubjectConversions : public VFSConversionCacheObservable {
public:
    Platform::Publisher<QSet<qint32>> convertingSynchroIdsPublisher() const override { return subject.publisher(); }
    Platform::CurrentValueSubject<QSet<qint32>> subject;
};
} // namespace

TEST(CacheContractTest, ConvertingFlagComesAtOnceThenOnlyWhenItFlips)
{
    SubjectConversions conversions;
    std::vector<bool> flags;
    auto subscription = conversions.isConvertingPublisher(7).sink([&](bool flag) { flags.push_back(flag); });
    // The empty starting set gave false at once. {7} flips the flag to true, {7, 8} changes the
    // set but not the flag, and {8} flips it back to false.
    conversions.subject.send({7});
    conversions.subject.send({7, 8});
    conversions.subject.send({8});
    EXPECT_THAT(flags, ElementsAre(false, true, false));
}
