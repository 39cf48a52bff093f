/*
 * Checks the sheet that asks before a synchronisation is removed, against a scripted engine.
 * Confirming sends one delete request and the sheet stays open, with its ways out blocked, until
 * the answer arrives; it then closes and afterwards calls its completion, with the failure or with
 * null on success. Backing out before confirming closes it with no request and no completion. A
 * test scripts the answer before it confirms, and drains the event loop before it reads the
 * counters.
 */
#include "Lumora/UI/PreferencesWindow/Shared/Synchro/RemoveSynchroConfirmationView.h"
#include "LumoraCoreUI/Widgets/Buttons/LoadingButton.h"
#include "support/PreferencesPageWorld.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>

using namespace Lumora;

namespace {

constexpr qint32 kRemovalSynchroDbId = 12;

// The sheet open over a shown window; every completion call is recorded with whether the
// sheet was still open then.
struct RemovalSheetWorld {
    // The callback captures this, so the world must stay where it was built and not be copied or
    // moved.
    RemovalSheetWorld()
    {
        window.resize(600, 400);
        window.show();
        sheet = new RemoveSynchroConfirmationView(
            page.services.container(), kRemovalSynchroDbId,
            [this](std::exception_ptr failure) {
                completions.push_back(failure);
                sheetOpenAtCompletion = sheet && sheet->isVisible();
            },
            &window);
        sheet->open();
        TestSupport::drainEvents();
    }

    LoadingButton *remove() const { return sheet->findChild<LoadingButton *>(QStringLiteral("buttonRemove")); }
    QPushButton *cancel() const { return sheet->findChild<QPushButton *>(QStringLiteral("buttonCancel")); }
    int removals() const { return page.services.engine->sentNumbers().count(RequestNum::SYNC_DELETE); }
    // Sends a single press with no release straight to the sheet, so it does not depend on which
    // widget has focus.
    void pressEscape() const
    {
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(sheet, &escape);
    }

    LumoraTest::PreferencesPageWorld page;
    QWidget window;
    // The parent window owns the sheet. The pointer turns null if the sheet is deleted after
    // closing, so checks after a close test it before calling isVisible().
    QPointer<RemoveSynchroConfirmationView> sheet;
    std::vector<std::exception_ptr> completions;
    // Starts as true, so the later expectation of false holds only if a completion ran and found
    // the sheet closed.
    bool sheetOpenAtCompletion = true;
};

} // namespace

TEST(RemoveSynchroConfirmationViewTest, TheSheetIsAQuestionWithRemoveAsItsDefaultAndEscapeKeeping)
{
    RemovalSheetWorld w;
    EXPECT_FALSE(w.cancel()->isDefault());
    EXPECT_TRUE(w.remove()->isDefault());
    EXPECT_EQ(w.remove()->accessibleName(), "Remove");
    EXPECT_EQ(w.sheet->findChild<QLabel *>(QStringLiteral("dialogSyncDeletionWarningTitle"))->text(), "Remove sync?");

    // Escape keeps the synchronisation.
    QTest::keyClick(w.sheet, Qt::Key_Escape);
    TestSupport::drainEvents();
    EXPECT_FALSE(w.sheet && w.sheet->isVisible());
    EXPECT_EQ(w.removals(), 0);
    EXPECT_TRUE(w.completions.empty());

    // Return removes it.
    RemovalSheetWorld again;
    again.page.services.engine->replyEmpty(RequestNum::SYNC_DELETE);
    QTest::keyClick(again.sheet, Qt::Key_Return);
    TestSupport::drainEvents();
    EXPECT_EQ(again.removals(), 1);
}

TEST(RemoveSynchroConfirmationViewTest, ARemovalClosesTheSheetThenCompletesOnceWithItsOutcome)
{
    for (const bool refused : {false, true}) {
        SCOPED_TRACE(refused ? "refused" : "accepted");
        RemovalSheetWorld w;
        if (refused)
            w.page.services.engine->refuse(RequestNum::SYNC_DELETE, LMC::ExitCode::SystemError);
        else
            w.page.services.engine->replyEmpty(RequestNum::SYNC_DELETE);
        // Holds the answer back until the gate is resolved, so the state between request and
        // answer can be examined.
        const Platform::OneShot<> gate = w.page.services.engine->holdNext(RequestNum::SYNC_DELETE);

        // Four attempts in all, two before the event loop runs and two after it, so both the
        // immediate and the settled state of the button must refuse a repeat. One request and one
        // recorded event are expected.
        w.remove()->click();
        w.remove()->tap();
        TestSupport::drainEvents();
        w.remove()->tap();
        QTest::keyClick(w.sheet, Qt::Key_Return);
        TestSupport::drainEvents();
        EXPECT_EQ(w.removals(), 1);
        EXPECT_EQ(w.page.services.engine->last().params(), R"({"syncDbId":12})");
        EXPECT_EQ(w.page.events(), QStringList{"driveManagementPage/delete"});
        EXPECT_FALSE(w.cancel()->isEnabled());
        EXPECT_TRUE(w.completions.empty());

        gate.resolve();
        TestSupport::drainEvents();
        EXPECT_FALSE(w.sheet && w.sheet->isVisible());
        ASSERT_EQ(w.completions.size(), 1U);
        // An exception_ptr converts to true when it holds a failure, so it must be set for the
        // refused case and null for the accepted one.
        EXPECT_EQ(bool(w.completions.front()), refused);
        EXPECT_FALSE(w.sheetOpenAtCompletion);
        EXPECT_EQ(w.removals(), 1);
    }
}

TEST(RemoveSynchroConfirmationViewTest, CancelAndEscapeAreIgnoredWhileTheRemovalRuns)
{
    RemovalSheetWorld w;
    w.page.services.engine->replyEmpty(RequestNum::SYNC_DELETE);
    const Platform::OneShot<> gate = w.page.services.engine->holdNext(RequestNum::SYNC_DELETE);
    w.remove()->click();
    TestSupport::drainEvents();

    // Three separate ways out are tried: the key, the button and a direct reject(), which a
    // disabled Cancel button alone would not stop.
    w.pressEscape();
    w.cancel()->click();
    w.sheet->reject();
    TestSupport::drainEvents();
    EXPECT_TRUE(w.sheet->isVisible());

    gate.resolve();
    TestSupport::drainEvents();
    EXPECT_EQ(w.completions.size(), 1U);
}

// The completion reports the outcome of a removal, so a caller hears nothing when the user backs
// out. No analytics event is recorded either.
TEST(RemoveSynchroConfirmationViewTest, CancelOrEscapeBeforeRemoveSendsNothingAndNeverCompletes)
{
    for (const bool escape : {false, true}) {
        SCOPED_TRACE(escape ? "escape" : "cancel");
        RemovalSheetWorld w;
        if (escape)
            w.pressEscape();
        else
            w.cancel()->click();
        TestSupport::drainEvents();
        EXPECT_FALSE(w.sheet && w.sheet->isVisible());
        EXPECT_EQ(w.removals(), 0);
        EXPECT_TRUE(w.completions.empty());
        EXPECT_TRUE(w.page.events().isEmpty());
    }
}
