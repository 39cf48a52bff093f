/*
 * Checks what starting or pausing a synchronisation sends, records and reports, depending on where
 * the user asked for it. Each test scripts the engine's answer, runs the action until its task
 * settles, and then compares the result with the analytics events, the requests sent, the captured
 * error reports and the log. The origin passed to the action decides the event and the wording of
 * a failure.
 */
#include "Lumora/Services/SynchroActions.h"
#include "support/MainContentServices.h"
#include "support/SettledTask.h"

#include <gtest/gtest.h>

using namespace Lumora;

namespace {

// The actions over the scripted engine, with analytics and error reports recorded.
struct ActionsWorld {
    // Joined as category/name in the order recorded, for example "homePage/startSync".
    QStringList events() const
    {
        QStringList names;
        for (const auto &event : services.tracker->tracked)
            names << event.category + u'/' + event.name;
        return names;
    }
    // Every capture the error-reporting client got, whatever reported it.
    QStringList captures() const
    {
        // The client's list is guarded by its mutex, so the messages are copied out while it is
        // held and compared later without it.
        std::lock_guard lock(services.reporting.client->mutex);
        QStringList messages;
        for (const auto &capture : services.reporting.client->captures)
            messages << capture.message;
        return messages;
    }

    // Has to come before actions, whose initialiser resolves it from this container.
    LumoraTest::MainContentServices services;
    std::shared_ptr<SynchroActing> actions = services.container().resolve<SynchroActing>();
};

struct FailureCase {
    const char *name;
    SynchroActionOrigin origin;
    // True runs pause and expects SYNC_STOP; false runs start and expects SYNC_START.
    bool pauses;
    const char *event; // nullptr: the caller records its own
    // The one report: the origin's error line, else the action's own capture.
    QString report;
};

} // namespace

TEST(SynchroActionsTest, EachOriginsFailureIsLoggedItsWayReportedOnceAndFailsForTheAlert)
{
    const FailureCase cases[] = {
        {"home", SynchroActionOrigin::homeStatusCard(), false, "homePage/startSync",
         QStringLiteral("Failed to resume synchro: ")},
        {"toolbar start", SynchroActionOrigin::pauseResumeButton(), false, "startPauseButton/startSync",
         QStringLiteral("Failed to toggle sync pause/resume: ")},
        {"toolbar pause", SynchroActionOrigin::pauseResumeButton(), true, "startPauseButton/pauseSync",
         QStringLiteral("Failed to toggle sync pause/resume: ")},
        {"blocking pane", SynchroActionOrigin::blockingErrorPane(MatomoUtils::EventCategory::asleepErrorPage()), false,
         "asleepErrorPage/startSync", QString::fromLatin1(kSynchroStartFailedReport)},
        {"error cell", SynchroActionOrigin::errorCell(), false, nullptr,
         QString::fromLatin1(kSynchroStartFailedReport)},
    };
    for (const FailureCase &failure : cases) {
        SCOPED_TRACE(failure.name);
        // A new world for each case, so the exact counts below include nothing from the case
        // before.
        ActionsWorld world;
        const RequestNum request = failure.pauses ? RequestNum::SYNC_STOP : RequestNum::SYNC_START;
        // The refusal has to be in place before the action runs, since the request is answered
        // from the script.
        world.services.engine->refuse(request, LMC::ExitCode::DataError);

        const SynchroActionResult result =
            settled(failure.pauses ? world.actions->pause(5, failure.origin) : world.actions->start(5, failure.origin));

        EXPECT_EQ(result, SynchroActionResult::failed);
        EXPECT_EQ(world.events(), failure.event ? QStringList{QString::fromLatin1(failure.event)} : QStringList());
        // One request only: a refused action is not tried again.
        EXPECT_EQ(world.services.engine->sentNumbers(), QList<RequestNum>{request});
        EXPECT_EQ(world.services.engine->last().params(), QStringLiteral(R"({"syncDbId":5})"));
        const QStringList captures = world.captures();
        ASSERT_EQ(captures.size(), 1) << captures.join(u'\n').toStdString();
        // Only the beginning is compared, which leaves room for error details after it.
        EXPECT_TRUE(captures.first().startsWith(failure.report)) << captures.first().toStdString();
        const QStringList lines = world.services.reporting.logMessages();
        // An origin with its own failure line logs it once, and that same text begins the single
        // capture. An origin without one puts nothing with this text in the log and is covered by
        // the capture alone.
        EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                                [&](const QString &line) { return line.startsWith(failure.report); }),
                  failure.origin.failureLine().isEmpty() ? 0 : 1);
    }
}

TEST(SynchroActionsTest, ATakenRequestIsDoneAndReportsNothing)
{
    ActionsWorld world;
    world.services.engine->replyEmpty(RequestNum::SYNC_STOP);

    EXPECT_EQ(settled(world.actions->pause(5, SynchroActionOrigin::pauseResumeButton())), SynchroActionResult::done);

    // The event is recorded on success too, so it counts the user's request and not its outcome.
    EXPECT_EQ(world.events(), QStringList{QStringLiteral("startPauseButton/pauseSync")});
    EXPECT_EQ(world.services.engine->sentNumbers(), QList<RequestNum>{RequestNum::SYNC_STOP});
    EXPECT_TRUE(world.captures().isEmpty());
}

TEST(SynchroActionsTest, WithoutASynchronisationOnlyTheEventIsRecorded)
{
    ActionsWorld world;

    // Having no synchronisation to start is not a failure: the result is done, and no alert is
    // called for.
    EXPECT_EQ(settled(world.actions->start(std::nullopt, SynchroActionOrigin::homeStatusCard())),
              SynchroActionResult::done);

    EXPECT_EQ(world.events(), QStringList{QStringLiteral("homePage/startSync")});
    EXPECT_TRUE(world.services.engine->sent().isEmpty());
}
