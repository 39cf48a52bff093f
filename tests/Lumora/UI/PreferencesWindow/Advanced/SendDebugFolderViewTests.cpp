/*
 * Runs the log upload sheet from its opening button to its closing, against an engine whose
 * answers are scripted and an upload status feed the test drives by hand. The sheet reacts to two
 * separate sources: the engine's answers to the start and cancel requests, and the statuses sent
 * while an upload runs. The tests hold an answer back to see the state in between, and drain the
 * event loop before checking what an answer or status did. Log lines, requests and events are
 * compared beside the widgets.
 */
#include "Lumora/UI/PreferencesWindow/Advanced/Debug/AdvancedPreferencesDebugSendView.h"
#include "Lumora/UI/PreferencesWindow/Advanced/Debug/SendDebugFolderView.h"
#include "Lumora/UI/PreferencesWindow/Advanced/Debug/SendDebugFolderViewModel.h"
#include "LumoraCoreUI/Widgets/Alerts/GenericErrorAlert.h"
#include "LumoraCoreUI/Widgets/Buttons/LoadingButton.h"
#include "support/LogCapture.h"
#include "support/PageWindow.h"
#include "support/PreferencesPageWorld.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QProgressBar>
#include <QPushButton>

using namespace Lumora;
using M = SendDebugFolderViewModel;

namespace {

// The support section in a shown window, its sheet opened by its button, the engine taking
// or refusing every request and the log lines captured.
struct SheetWorld {
    enum class Engine { accepts, refusesStart, refusesCancel };

    // The body runs after all members are built, so the section already exists when the answers
    // are scripted. Both requests get an answer up front, and at most one of them is a refusal.
    explicit SheetWorld(Engine engine = Engine::accepts)
    {
        const auto script = [this](RequestNum num, bool refused) {
            if (refused)
                page.services.engine->refuse(num, LMC::ExitCode::SystemError);
            else
                page.services.engine->replyEmpty(num);
        };
        script(RequestNum::UTILITY_SEND_LOG_TO_SUPPORT, engine == Engine::refusesStart);
        script(RequestNum::UTILITY_CANCEL_LOG_TO_SUPPORT, engine == Engine::refusesCancel);
        window.resize(600, 400);
        window.show();
    }

    // Can be called again after the sheet has closed, as the Escape check does: sheet is then
    // looked up afresh. The sheet is searched for under the window because that is its parent, not
    // the section.
    void open()
    {
        window.findChild<QPushButton *>(QStringLiteral("buttonSendLog"))->click();
        sheet = window.findChild<SendDebugFolderView *>(QStringLiteral("SendDebugFolderView"));
        ASSERT_NE(sheet, nullptr);
        TestSupport::drainEvents();
    }

    template <class W>
    W *find(const char *name) const
    {
        return sheet->findChild<W *>(QString::fromLatin1(name));
    }
    QProgressBar *bar() const { return find<QProgressBar>("progressBar"); }
    LoadingButton *send() const { return find<LoadingButton>("buttonSend"); }
    // Becomes false both when the sheet is hidden and when it has been deleted, since the QPointer
    // then reads as null. isVisible can be relied on here because the window is shown.
    bool isOpen() const { return sheet && sheet->isVisible(); }
    bool isShowingAlert() const { return section->errorAlert()->alert() != nullptr; }
    // The sheet's own lines.
    QStringList lines() const { return log.messagesStartingWith(QStringLiteral("[LM] Support log upload")); }
    QList<RequestNum> requests() const { return page.services.engine->sentNumbers(); }

    // The order of these members matters. The log capture and the section take their container
    // from page, and window refers into pageWindow. Destruction runs in reverse, so the window and
    // its section go while the services still exist.
    LumoraTest::PreferencesPageWorld page;
    LumoraTest::LogCapture log{page.services.container()};
    TestSupport::PageWindow pageWindow;
    QWidget &window = *pageWindow.window();
    AdvancedPreferencesDebugSendView *section =
        pageWindow.place(new AdvancedPreferencesDebugSendView(page.services.container(), nullptr));
    QPointer<SendDebugFolderView> sheet;
};

} // namespace

TEST(SendDebugFolderViewTest, TheSheetGoesWithItsPage)
{
    SheetWorld w;
    w.open();
    // The window is the sheet's parent, so deleting the section does not delete the sheet through
    // Qt's ownership. The sheet has to be taken down with its page by other means, which the next
    // steps check.
    ASSERT_EQ(w.sheet->parentWidget(), &w.window);
    w.pageWindow.remove();
    TestSupport::drainEvents();
    EXPECT_TRUE(w.sheet.isNull()) << "a sheet over the window must not outlive the page it answers to";
    EXPECT_TRUE(w.requests().isEmpty());
}

TEST(SendDebugFolderViewTest, ProgressIsShownAndTheSheetClosesWhenTheUploadSucceeds)
{
    SheetWorld w;
    w.open();
    // With no focused widget the name falls back to an empty string, so the check fails with a
    // readable message instead of dereferencing null.
    EXPECT_EQ(QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(), "buttonSend");
    EXPECT_TRUE(w.bar()->isHidden());
    // Holds back the answer to the start request, so the sheet can be seen while it is still
    // starting.
    const Platform::OneShot<> gate = w.page.services.engine->holdNext(RequestNum::UTILITY_SEND_LOG_TO_SUPPORT);

    w.send()->click();
    // Checked before the event loop runs: the button is disabled within the click, which leaves no
    // gap for a second one.
    EXPECT_FALSE(w.send()->isEnabled()) << "starting";
    TestSupport::drainEvents();
    EXPECT_FALSE(w.bar()->isHidden());
    // The bar appears at 0 while the start request is unanswered and before any status has come.
    EXPECT_EQ(w.bar()->value(), 0);
    EXPECT_EQ(w.page.services.engine->last().params(), R"({"includeArchivedLogs":true})");
    gate.resolve();
    TestSupport::drainEvents();
    // The accepted request does not free the button: the upload now runs until a status ends it.
    EXPECT_FALSE(w.send()->isEnabled()) << "sending";

    w.page.services.logUploadStatuses->send(1, 10);
    TestSupport::drainEvents();
    EXPECT_EQ(w.bar()->value(), 10);
    w.page.services.logUploadStatuses->send(2, 50);
    TestSupport::drainEvents();
    EXPECT_EQ(w.bar()->value(), 50);
    EXPECT_TRUE(w.isOpen());
    // State 3 closes the sheet because states 1 and 2 showed progress first. Without them it would
    // be ignored.
    w.page.services.logUploadStatuses->send(3, 100);
    TestSupport::drainEvents();

    EXPECT_FALSE(w.isOpen());
    EXPECT_FALSE(w.isShowingAlert());
    // Progress and success add no line of their own: just the request and its acceptance are
    // logged.
    EXPECT_EQ(w.lines(), (QStringList{M::requestedLine(true), M::acceptedLine()}));
    // The literal texts are pinned once here, because the comparison above uses the same functions
    // that build them.
    EXPECT_EQ(M::requestedLine(true), "[LM] Support log upload requested includeArchivedLogs=true");
    EXPECT_EQ(M::acceptedLine(), "[LM] Support log upload request accepted");
    EXPECT_EQ(w.page.events(), QStringList{"advancedSettingsPage/sendLogToSupport"});
}

TEST(SendDebugFolderViewTest, TheLastSessionOnlySendsNoArchivedLogs)
{
    SheetWorld w;
    w.open();
    // The check box works the other way round from the parameter: checked means
    // includeArchivedLogs is false.
    w.find<QCheckBox>("sendLastSessionOnly")->click();
    w.send()->click();
    TestSupport::drainEvents();
    EXPECT_EQ(w.page.services.engine->last().params(), R"({"includeArchivedLogs":false})");
    EXPECT_EQ(w.lines().value(0), "[LM] Support log upload requested includeArchivedLogs=false");
}

TEST(SendDebugFolderViewTest, AnEndStateLeftFromAnEarlierUploadIsIgnored)
{
    SheetWorld w;
    // Sent before the sheet exists. The ignored line below shows that the sheet still receives it
    // on opening. Taken as a success, it would close the sheet at once.
    w.page.services.logUploadStatuses->send(3, 100);
    w.open();
    EXPECT_TRUE(w.isOpen());
    EXPECT_TRUE(w.bar()->isHidden());
    EXPECT_TRUE(w.send()->isEnabled());
    EXPECT_EQ(w.lines(), QStringList{"[LM] Support log upload status ignored state=3"});
    EXPECT_EQ(w.log.levelOf(M::ignoredLine(3)), LogLevel::debug);
}

TEST(SendDebugFolderViewTest, AFailureCountsOnlyAfterProgressAndRaisesTheAlertOverTheOpenSheet)
{
    SheetWorld w;
    w.open();
    w.send()->click();
    TestSupport::drainEvents();

    // The request was accepted but no progress has been seen, so this failure is ignored and the
    // upload goes on.
    w.page.services.logUploadStatuses->send(4);
    TestSupport::drainEvents();
    EXPECT_FALSE(w.isShowingAlert());
    EXPECT_FALSE(w.send()->isEnabled()) << "still sending";
    EXPECT_TRUE(w.lines().contains(M::ignoredLine(4)));

    w.page.services.logUploadStatuses->send(1, 30);
    // Both statuses are sent before the loop runs, so both must arrive and in order. If only the
    // last one did, the failure would again come without progress and be ignored.
    w.page.services.logUploadStatuses->send(4, 30);
    TestSupport::drainEvents();
    EXPECT_TRUE(w.isShowingAlert());
    EXPECT_TRUE(w.isOpen());
    // The sheet is back in its idle state under the alert, so the upload can be started again.
    EXPECT_TRUE(w.send()->isEnabled());
    EXPECT_TRUE(w.bar()->isHidden());
}

TEST(SendDebugFolderViewTest, ARefusedStartReturnsToIdleWithTheAlert)
{
    SheetWorld w(SheetWorld::Engine::refusesStart);
    w.open();
    w.send()->click();
    TestSupport::drainEvents();
    EXPECT_TRUE(w.isShowingAlert());
    EXPECT_TRUE(w.isOpen());
    EXPECT_TRUE(w.send()->isEnabled());
    EXPECT_TRUE(w.bar()->isHidden());
    // The failure line takes the place of the accepted line, so a refused start is never logged as
    // accepted.
    EXPECT_EQ(w.lines(), (QStringList{M::requestedLine(true), "[LM] Support log upload request failed"}));
    EXPECT_EQ(w.log.levelOf(M::requestFailedLine()), LogLevel::warning);
}

TEST(SendDebugFolderViewTest, NoUploadRunningHidesTheBarAndKeepsTheSheet)
{
    // Both states end a running upload without success or failure, so the sheet goes back to idle
    // instead of closing.
    for (const qint32 state : {0, 7}) {
        SCOPED_TRACE(state);
        SheetWorld w;
        w.open();
        w.send()->click();
        TestSupport::drainEvents();
        w.page.services.logUploadStatuses->send(2, 40);
        TestSupport::drainEvents();
        // Makes sure the bar was showing, so that finding it hidden below is the work of the state
        // just sent.
        ASSERT_FALSE(w.bar()->isHidden());

        w.page.services.logUploadStatuses->send(state);
        TestSupport::drainEvents();
        EXPECT_TRUE(w.bar()->isHidden());
        EXPECT_TRUE(w.isOpen());
        EXPECT_TRUE(w.send()->isEnabled());
    }
}

TEST(SendDebugFolderViewTest, CancelWhileIdleClosesAtOnceWithoutARequest)
{
    SheetWorld w;
    w.open();
    w.find<QPushButton>("buttonCancel")->click();
    TestSupport::drainEvents();
    EXPECT_FALSE(w.isOpen());
    // With no upload running there is nothing to ask the engine, though the cancel event is still
    // recorded.
    EXPECT_TRUE(w.requests().isEmpty());
    EXPECT_TRUE(w.lines().isEmpty());
    EXPECT_EQ(w.page.events(), QStringList{"advancedSettingsPage/cancelLogToSupport"});

    // Escape cancels too.
    w.open();
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    // sendEvent delivers the key straight to the sheet and returns when it has been handled, so
    // the check does not depend on which widget has focus.
    QCoreApplication::sendEvent(w.sheet, &escape);
    TestSupport::drainEvents();
    EXPECT_FALSE(w.isOpen());
    // One from the button and one from Escape: both ways of cancelling record the same event.
    EXPECT_EQ(w.page.events().count("advancedSettingsPage/cancelLogToSupport"), 2);
}

TEST(SendDebugFolderViewTest, CancelWhileSendingClosesOnlyAfterTheEngineAnswers)
{
    // The two cases differ in the engine's answer and in the line and level it is logged with. The
    // rest of the sequence is the same.
    struct Case {
        const char *name;
        bool refused;
        QString answerLine;
        LogLevel level;
    };
    const Case cases[] = {
        {"accepted", false, QStringLiteral("[LM] Support log upload cancellation accepted"), LogLevel::info},
        {"refused", true, QStringLiteral("[LM] Support log upload cancellation failed; dismissing dialog"),
         LogLevel::warning},
    };
    for (const Case &entry : cases) {
        SCOPED_TRACE(entry.name);
        SheetWorld w(entry.refused ? SheetWorld::Engine::refusesCancel : SheetWorld::Engine::accepts);
        w.open();
        w.send()->click();
        TestSupport::drainEvents();
        w.page.services.logUploadStatuses->send(1, 20);
        TestSupport::drainEvents();
        // Set after the upload has started, so it holds back the answer to the cancel request
        // alone.
        const Platform::OneShot<> gate = w.page.services.engine->holdNext(RequestNum::UTILITY_CANCEL_LOG_TO_SUPPORT);

        w.find<QPushButton>("buttonCancel")->click();
        TestSupport::drainEvents();
        EXPECT_TRUE(w.isOpen()) << "waits for the engine";
        EXPECT_EQ(w.requests().constLast(), RequestNum::UTILITY_CANCEL_LOG_TO_SUPPORT);
        // The gate decides when the answer comes, not what it is: in the refused case this
        // releases the refusal scripted by the constructor.
        gate.resolve();
        TestSupport::drainEvents();

        // The sheet closes in both cases, so a refused cancellation cannot keep the user in it.
        EXPECT_FALSE(w.isOpen());
        EXPECT_EQ(w.lines(), (QStringList{M::requestedLine(true), M::acceptedLine(),
                                          "[LM] Support log upload cancellation requested", entry.answerLine}));
        EXPECT_EQ(w.log.levelOf(entry.answerLine), entry.level);
        EXPECT_EQ(w.page.events(),
                  (QStringList{"advancedSettingsPage/sendLogToSupport", "advancedSettingsPage/cancelLogToSupport"}));
    }
}
