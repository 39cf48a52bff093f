/*
 * Checks the switch that changes a synchronisation between storeOnline and availableOffline. It
 * keeps two modes: the one on show, which follows a choice at once, and the committed one, which
 * follows the engine's acceptance; a refusal puts the committed mode back on show. The test world
 * writes both callbacks into one list, so their order is checked as well as their number. Gates
 * hold the engine's answers back where a test needs to look at the switch, change it again or
 * destroy it while a request is running.
 */
#include "Lumora/UI/PreferencesWindow/Shared/Synchro/SynchroModeSwitch.h"
#include "support/MainContentServices.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <optional>

using namespace Lumora;

namespace {

constexpr qint32 kModeSwitchSynchro = 6;

// A switch over the scripted engine, on storeOnline at first, recording what it signals.
struct ModeSwitchWorld {
    ModeSwitchWorld()
    {
        modeSwitch.emplace(
            services.container(), QStringLiteral("test mode switch"), UISynchroMode::storeOnline,
            [this] { events.append(QStringLiteral("changed")); },
            [this](const std::exception_ptr &failure) {
                // A failure reported with a null exception gets its own text, so it cannot pass
                // for the expected "failed".
                events.append(failure ? QStringLiteral("failed") : QStringLiteral("failed without an error"));
            });
    }

    int sent() const { return services.engine->sentNumbers().count(RequestNum::SYNC_SETSUPPORTSVIRTUALFILES); }
    // Passing nullopt stands for a choice made before there is a synchronisation. The drain also
    // delivers the engine's answer, unless a gate holds it.
    void choose(UISynchroMode mode, std::optional<qint32> synchroDbId = kModeSwitchSynchro)
    {
        modeSwitch->setMode(mode, synchroDbId);
        TestSupport::drainEvents();
    }

    LumoraTest::MainContentServices services;
    QStringList events;
    // Optional so that a test can destroy the switch early with reset(). Declared last, it is also
    // destroyed first, while the list its callbacks write to still exists.
    std::optional<SynchroModeSwitch> modeSwitch;
};

} // namespace

TEST(SynchroModeSwitchTest, AChosenModeShowsAtOnceAndOnlyAModeOtherThanTheCommittedOneIsSent)
{
    ModeSwitchWorld w;
    w.services.engine->replyEmpty(RequestNum::SYNC_SETSUPPORTSVIRTUALFILES);
    const Platform::OneShot<> gate = w.services.engine->holdNext(RequestNum::SYNC_SETSUPPORTSVIRTUALFILES);

    w.choose(UISynchroMode::storeOnline);
    EXPECT_EQ(w.sent(), 0) << "the committed mode";
    w.choose(UISynchroMode::availableOffline, std::nullopt);
    EXPECT_EQ(w.sent(), 0) << "no synchronisation to send it for";
    EXPECT_EQ(w.modeSwitch->mode(), UISynchroMode::availableOffline);
    // Both choices signal a change although neither was sent, the first even though the mode on
    // show stayed the same.
    EXPECT_EQ(w.events, QStringList({"changed", "changed"}));

    // This mode is already on show from the choice above, yet it is sent now: what counts is that
    // it differs from the committed mode. The value is false for availableOffline and true for
    // storeOnline.
    w.choose(UISynchroMode::availableOffline);
    ASSERT_EQ(w.sent(), 1);
    EXPECT_EQ(w.services.engine->last().params(), R"({"syncDbId":6,"value":false})");
    EXPECT_EQ(w.modeSwitch->mode(), UISynchroMode::availableOffline) << "shown before the engine answers";
    EXPECT_EQ(w.modeSwitch->committedMode(), UISynchroMode::storeOnline);
    gate.resolve();
    TestSupport::drainEvents();
}

TEST(SynchroModeSwitchTest, AnAcceptedRequestCommitsItsModeARefusedOnePutsTheCommittedOneBack)
{
    // After the answer both modes agree, so one expected mode serves for both. A refusal gives
    // three events: the choice, the failure, and the change back.
    struct Case {
        const char *name;
        bool accepted;
        UISynchroMode shown;
        QStringList events;
    };
    for (const Case &c : {Case{"accepted", true, UISynchroMode::availableOffline, {"changed", "changed"}},
                          Case{"refused", false, UISynchroMode::storeOnline, {"changed", "failed", "changed"}}}) {
        SCOPED_TRACE(c.name);
        ModeSwitchWorld w;
        if (c.accepted)
            w.services.engine->replyEmpty(RequestNum::SYNC_SETSUPPORTSVIRTUALFILES);
        else
            w.services.engine->refuse(RequestNum::SYNC_SETSUPPORTSVIRTUALFILES, LMC::ExitCode::SystemError);
        w.choose(UISynchroMode::availableOffline);
        EXPECT_EQ(w.sent(), 1);
        EXPECT_EQ(w.modeSwitch->mode(), c.shown);
        EXPECT_EQ(w.modeSwitch->committedMode(), c.shown);
        EXPECT_EQ(w.events, c.events);
    }
}

// Changed back while the first request runs: the engine must end on the mode on show, not on
// the one the first request carried.
TEST(SynchroModeSwitchTest, AChoiceWhileARequestRunsIsSentSoTheEngineEndsOnTheModeOnShow)
{
    ModeSwitchWorld w;
    w.services.engine->replyEmpty(RequestNum::SYNC_SETSUPPORTSVIRTUALFILES);
    // The gates are taken in the order of the requests, so the first answer can be let through
    // while the second is still held.
    const Platform::OneShot<> first = w.services.engine->holdNext(RequestNum::SYNC_SETSUPPORTSVIRTUALFILES);
    const Platform::OneShot<> second = w.services.engine->holdNext(RequestNum::SYNC_SETSUPPORTSVIRTUALFILES);

    w.choose(UISynchroMode::availableOffline);
    w.choose(UISynchroMode::availableOffline);
    EXPECT_EQ(w.sent(), 1) << "already on its way";
    // While a request runs, a choice is compared with the mode that request carries. Comparing it
    // with the committed storeOnline would send nothing and leave the engine on availableOffline.
    w.choose(UISynchroMode::storeOnline);
    ASSERT_EQ(w.sent(), 2) << "the committed mode, but not the one the engine is about to hold";
    EXPECT_EQ(w.services.engine->last().params(), R"({"syncDbId":6,"value":true})");

    first.resolve();
    TestSupport::drainEvents();
    // The first answer commits its own mode without touching the one on show, so the two differ
    // until the second answer arrives.
    EXPECT_EQ(w.modeSwitch->committedMode(), UISynchroMode::availableOffline);
    EXPECT_EQ(w.modeSwitch->mode(), UISynchroMode::storeOnline) << "the later choice stays on show";
    second.resolve();
    TestSupport::drainEvents();
    EXPECT_EQ(w.modeSwitch->committedMode(), UISynchroMode::storeOnline);
    EXPECT_EQ(w.modeSwitch->mode(), UISynchroMode::storeOnline);

    // Refused: the committed mode is what the engine holds, so choosing it again sends nothing.
    w.services.engine->refuse(RequestNum::SYNC_SETSUPPORTSVIRTUALFILES, LMC::ExitCode::SystemError);
    w.choose(UISynchroMode::availableOffline);
    EXPECT_EQ(w.modeSwitch->mode(), UISynchroMode::storeOnline);
    w.choose(UISynchroMode::storeOnline);
    // Two requests from above and the refused one make three; the last choice adds none.
    EXPECT_EQ(w.sent(), 3);
}

TEST(SynchroModeSwitchTest, AnAnswerAfterTheSwitchIsGoneTouchesNothing)
{
    for (const bool accepted : {true, false}) {
        SCOPED_TRACE(accepted ? "accepted" : "refused");
        ModeSwitchWorld w;
        if (accepted)
            w.services.engine->replyEmpty(RequestNum::SYNC_SETSUPPORTSVIRTUALFILES);
        else
            w.services.engine->refuse(RequestNum::SYNC_SETSUPPORTSVIRTUALFILES, LMC::ExitCode::SystemError);
        const Platform::OneShot<> gate = w.services.engine->holdNext(RequestNum::SYNC_SETSUPPORTSVIRTUALFILES);
        w.choose(UISynchroMode::availableOffline);
        ASSERT_EQ(w.sent(), 1);
        // Drops the "changed" from the choice itself, so anything in the list later must come from
        // the late answer.
        w.events.clear();
        // The request is still out here. The callbacks' target, the world, stays alive, so a call
        // made after this would show up in the list.
        w.modeSwitch.reset();
        gate.resolve();
        TestSupport::drainEvents();
        EXPECT_TRUE(w.events.isEmpty());
    }
}

TEST(SynchroModeSwitchTest, AnAnswerToThePickersAlertIsRecordedOnTheOwnersPage)
{
    // The category is held by reference, so it must name an object that outlives the table.
    struct Case {
        const MatomoUtils::EventCategory &category;
        UISynchroMode pending;
        bool confirmed;
        Platform::AnalyticsEvent event;
    };
    // The event's value carries the confirmed mode: 1 for availableOffline and 0 for storeOnline.
    // A cancelled switch has no value at all, which keeps it distinct from 0.
    const std::vector<Case> cases{
        {MatomoUtils::EventCategory::driveManagementPage(),
         UISynchroMode::availableOffline,
         true,
         {QStringLiteral("driveManagementPage"), QStringLiteral("click"), QStringLiteral("confirmSyncModeSwitch"),
          1.0f}},
        {MatomoUtils::EventCategory::advancedSettingsPage(),
         UISynchroMode::storeOnline,
         true,
         {QStringLiteral("advancedSettingsPage"), QStringLiteral("click"), QStringLiteral("confirmSyncModeSwitch"),
          0.0f}},
        {MatomoUtils::EventCategory::driveManagementPage(),
         UISynchroMode::availableOffline,
         false,
         {QStringLiteral("driveManagementPage"), QStringLiteral("click"), QStringLiteral("cancelSyncModeSwitch"),
          std::nullopt}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.event.name.toStdString() + " " + c.event.category.toStdString());
        ModeSwitchWorld w;
        w.modeSwitch->recordAnswer(c.category, c.pending, c.confirmed);
        EXPECT_EQ(w.services.tracker->tracked, std::vector<Platform::AnalyticsEvent>{c.event});
        EXPECT_EQ(w.sent(), 0) << "an answer sends nothing: the binding does";
        EXPECT_TRUE(w.events.isEmpty());
    }
}
