/*
 * Checks how the presenter turns notices about many deleted files into one question at a time.
 * Notices enter through the observable cache, are merged or queued by synchronisation and
 * severity, and appear as a message box whose button decides what is sent to the engine, opened or
 * logged. The tests use type 1 for the soft warning and type 2 for the hard question that needs an
 * answer. Whether an open warning gives way to a hard question depends on its modality: one
 * attached to a window can be aborted, an application-modal one is left to finish. Events must
 * settle after each notice or answer, since the next question appears asynchronously.
 */
#include "Lumora/UI/ManyDeletes/ManyDeletesModalPresenter.h"
#include "LumoraCore/Constants/ServiceHosts.h"
#include "Platform/Async/VirtualClock.h"
#include "support/EnglishTexts.h"
#include "support/FakeSettingsCache.h"
#include "support/ManyDeletesFakes.h"
#include "support/RecordingAppDelegate.h"
#include "support/RecordingURLOpener.h"
#include "support/ReportingContainer.h"
#include "support/TemporarySettings.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMainWindow>
#include <QMessageBox>
#include <QTest>

#include <functional>
#include <map>
#include <stdexcept>

using namespace Lumora;

namespace {

// The cast lets a test build types the presenter ignores, such as 0 and 3.
ManyDeletesNotification notice(qint32 syncDbId, qint32 type, quint64 files = 10)
{
    return ManyDeletesNotification{syncDbId, static_cast<LMC::TooManyDeletesNotificationType>(type), files};
}

// Gives id, type and file count, so notice(1, 2, 40) reads "1:2:40" in the expected queues.
QString describeNotice(const ManyDeletesNotification &entry)
{
    return QStringLiteral("%1:%2:%3")
        .arg(entry.syncDbId)
        .arg(static_cast<qint32>(entry.notificationType))
        .arg(entry.nbFiles);
}

// Several turns are drained because handling one event can post another, as when a closed question
// makes way for the next.
void settleManyDeletes()
{
    for (int turn = 0; turn < 4; ++turn)
        Platform::VirtualClock::drainEvents();
}

// Matches the whole visible text, including the curly apostrophe in “don’t”, and returns null when
// no button has it.
QAbstractButton *alertButton(QMessageBox *alert, const QString &text)
{
    for (QAbstractButton *button : alert->buttons())
        if (button->text() == text)
            return button;
    return nullptr;
}

// The presenter holds pointers to the members above it. It is declared last so that it is
// destroyed before them.
struct ManyDeletesFixture : ::testing::Test {
    LumoraTest::EnglishTexts english;
    LumoraTest::ReportingContainer reporting;
    LumoraTest::TemporarySettings settings;
    LumoraTest::FakeSettingsCache settingsCache;
    LumoraTest::ScriptedManyDeletesCache observable;
    LumoraTest::SynchrosAndDrivesCache coherent;
    LumoraTest::RecordingManyDeletesRequests requests;
    RecordingURLOpener opener;
    LumoraTest::RecordingAppDelegate app;
    std::unique_ptr<ManyDeletesModalPresenter> presenter;

    // Also called by hand between table rows, where the fixture object lives on, so the recorders
    // are emptied here. The log and the settings cache are not: rows that compare log lines clear
    // the log themselves.
    void SetUp() override
    {
        requests = LumoraTest::RecordingManyDeletesRequests();
        opener.opened.clear();
        app.calls.clear();
        coherent.addSynchrosWithDrives({1, 2, 3});
        presenter = std::make_unique<ManyDeletesModalPresenter>(
            ManyDeletesServices{&observable, &coherent, &settingsCache, &requests, settings.hosts.get(), &opener,
                                &english.texts, &app, nullptr, &reporting.container});
    }

    // Rejecting one question may bring up the next pending one, so this repeats until none is
    // open, with a limit of eight rounds against an endless loop. It leaves the presenter null, so
    // a call by hand must be followed by SetUp before anything else uses it.
    void TearDown() override
    {
        for (int round = 0; round < 8 && presenter->currentAlert(); ++round) {
            presenter->currentAlert()->reject();
            settleManyDeletes();
        }
        presenter.reset();
        settleManyDeletes();
    }

    // All notices are sent before events are settled, so a list stands for notices arriving in
    // quick succession.
    void send(const std::vector<ManyDeletesNotification> &notices)
    {
        for (const auto &entry : notices)
            observable.notifications.send(entry);
        settleManyDeletes();
    }

    // The first entry is the open question, or "none"; the rest are the waiting notices in the
    // order they will be asked.
    QStringList queueState() const
    {
        QStringList state;
        state << (presenter->presentedNotification() ? describeNotice(*presenter->presentedNotification())
                                                     : QStringLiteral("none"));
        for (const auto &entry : presenter->pendingNotifications())
            state << describeNotice(entry);
        return state;
    }

    // Keeps only lines containing the "[LM]" tag, so output from other sources does not disturb
    // exact comparisons. The cast is there to call logMessages from a const method.
    QStringList generalLines() const
    {
        return const_cast<LumoraTest::ReportingContainer &>(reporting).logMessages().filter(QStringLiteral("[LM]"));
    }

    // A failed ASSERT here leaves only this helper, and the calling test goes on with its next
    // line.
    void answer(const QString &buttonText)
    {
        QMessageBox *alert = presenter->currentAlert();
        ASSERT_NE(alert, nullptr);
        QAbstractButton *button = alertButton(alert, buttonText);
        ASSERT_NE(button, nullptr) << qPrintable(buttonText);
        button->click();
        settleManyDeletes();
    }
};

} // namespace

TEST_F(ManyDeletesFixture, QueueRules)
{
    struct Row {
        const char *name;
        std::vector<ManyDeletesNotification> notices;
        QStringList expected; // presented, then pending in order
    };
    // The first notice is presented and the rest wait, so each row about pending notices puts
    // another synchronisation in front. In the second row 2:1:5 is open, 1:1:10 and 3:1:7 wait,
    // and the hard notice for 1 turns the first of these into 1:2:5000 without losing its place
    // ahead of 3.
    const std::vector<Row> rows = {
        {"a second soft limit of the same synchronisation is dropped",
         {notice(1, 1, 10), notice(1, 1, 20)},
         {QStringLiteral("1:1:10")}},
        {"a pending soft limit is replaced in place by a hard one with its count",
         {notice(2, 1, 5), notice(1, 1, 10), notice(3, 1, 7), notice(1, 2, 5000)},
         {QStringLiteral("2:1:5"), QStringLiteral("1:2:5000"), QStringLiteral("3:1:7")}},
        {"a pending hard limit keeps its place against a soft one",
         {notice(2, 1, 5), notice(1, 2, 10), notice(1, 1, 99)},
         {QStringLiteral("2:1:5"), QStringLiteral("1:2:10")}},
        {"a soft limit while the hard question of the same synchronisation is open is dropped",
         {notice(1, 2, 10), notice(1, 1, 30)},
         {QStringLiteral("1:2:10")}},
        {"a hard limit while an application-modal soft question is open waits at the end",
         {notice(1, 1, 10), notice(2, 1, 4), notice(1, 2, 40)},
         {QStringLiteral("1:1:10"), QStringLiteral("2:1:4"), QStringLiteral("1:2:40")}},
        {"other types are ignored", {notice(1, 0), notice(2, 3)}, {QStringLiteral("none")}},
    };
    for (const auto &row : rows) {
        TearDown();
        SetUp();
        reporting.clear();
        send(row.notices);
        EXPECT_EQ(queueState(), row.expected) << row.name;
    }
    // The log is cleared for every row, so this sees only what the last row wrote. The row with
    // the ignored types must therefore stay last.
    EXPECT_TRUE(generalLines().isEmpty()) << "ignored types write no line";
}

TEST_F(ManyDeletesFixture, AnswersAndTheirExactLogLines)
{
    struct Row {
        const char *name;
        ManyDeletesNotification notice;
        QString button;
        QStringList sent;
        QStringList lines;
    };
    const QString presentedHard = QStringLiteral(
        "[LM] Many deletes confirmation presented syncDbId=1 type=TooManyDeletesNotificationType(rawValue: "
        "2) files=1500");
    const QString presentedSoft = QStringLiteral(
        "[LM] Many deletes confirmation presented syncDbId=1 type=TooManyDeletesNotificationType(rawValue: "
        "1) files=1500");
    // Continuing is acknowledged as acknowledge(1, 1) and restoring as acknowledge(1, 2). The soft
    // warnings acknowledge nothing, and the last row finds no stored settings to change, so it
    // ends in a skipped line.
    const std::vector<Row> rows = {
        {"delete online as well",
         notice(1, 2, 1500),
         QStringLiteral("Delete online as well"),
         {QStringLiteral("acknowledge(1, 1)")},
         {presentedHard, QStringLiteral("[LM] Many deletes decision syncDbId=1 continue=true"),
          QStringLiteral("[LM] Many deletes acknowledgment accepted syncDbId=1")}},
        {"restore",
         notice(1, 2, 1500),
         QStringLiteral("Restore the files"),
         {QStringLiteral("acknowledge(1, 2)")},
         {presentedHard, QStringLiteral("[LM] Many deletes decision syncDbId=1 continue=false"),
          QStringLiteral("[LM] Many deletes acknowledgment accepted syncDbId=1")}},
        {"close a warning", notice(1, 1, 1500), QStringLiteral("Close"), {}, {presentedSoft}},
        {"close and do not ask again without settings",
         notice(1, 1, 1500),
         QStringLiteral("Close and don’t ask again"),
         {},
         {presentedSoft, QStringLiteral("[LM] Disable askBeforeDelete skipped reason=settingsUnavailable")}},
    };
    for (const auto &row : rows) {
        TearDown();
        SetUp();
        reporting.clear();
        send({row.notice});
        ASSERT_NE(presenter->currentAlert(), nullptr) << row.name;
        EXPECT_EQ(presenter->currentAlert()->text(), QStringLiteral("1500 items deleted from your folder")) << row.name;
        answer(row.button);
        EXPECT_EQ(requests.sent, row.sent) << row.name;
        // Compares the whole list, so an extra, missing or reordered line fails as well as a
        // changed word.
        EXPECT_EQ(generalLines(), row.lines) << row.name;
        EXPECT_EQ(queueState(), QStringList{QStringLiteral("none")}) << row.name;
    }
}

TEST_F(ManyDeletesFixture, DeleteOnlineIsTheDestructiveButton)
{
    send({notice(1, 2)});
    QMessageBox *alert = presenter->currentAlert();
    ASSERT_NE(alert, nullptr);
    QAbstractButton *deleteOnline = alertButton(alert, QStringLiteral("Delete online as well"));
    ASSERT_NE(deleteOnline, nullptr);
    // The role and the critical icon mark the choice that also deletes the online files, so it
    // cannot pass for an ordinary confirmation.
    EXPECT_EQ(alert->buttonRole(deleteOnline), QMessageBox::DestructiveRole);
    EXPECT_EQ(alert->icon(), QMessageBox::Critical);
}

TEST_F(ManyDeletesFixture, SwitchingTheWarningOffChangesOnlyThatSetting)
{
    // Two settings are given known values: the one that must change and one that must survive,
    // because the request carries the complete set of parameters.
    ParametersInfo known;
    known.askBeforeDelete = true;
    known.monoIcons = true;
    settingsCache.store(known);
    send({notice(1, 1)});
    answer(QStringLiteral("Close and don’t ask again"));
    ASSERT_TRUE(requests.updatedParameters.has_value());
    EXPECT_FALSE(requests.updatedParameters->askBeforeDelete);
    EXPECT_TRUE(requests.updatedParameters->monoIcons) << "every other setting is kept";
    EXPECT_EQ(requests.updatedParameters->language, known.language);
    EXPECT_TRUE(generalLines().contains(QStringLiteral("[LM] Disable askBeforeDelete accepted")));
}

TEST_F(ManyDeletesFixture, OpenTrashOpensTheDrivesWebRecycleBin)
{
    send({notice(2, 1)});
    answer(QStringLiteral("Open the Recycle Bin"));
    ASSERT_EQ(opener.opened.size(), 1);
    // The address ends in the drive's 502, not in the synchronisation's id 2 nor in 12, the key
    // under which this drive is held in the cache.
    EXPECT_TRUE(opener.opened.front().toString().endsWith(QStringLiteral("/app/drive/502/trash")))
        << qPrintable(opener.opened.front().toString());
    // Opening the recycle bin is no answer to the engine, so nothing is acknowledged.
    EXPECT_TRUE(requests.sent.isEmpty());
}

TEST_F(ManyDeletesFixture, AFailedAcknowledgementIsReportedAndLogged)
{
    requests.fail = true;
    send({notice(3, 2)});
    answer(QStringLiteral("Delete online as well"));
    // The failure is the last line, and the queue is empty afterwards: a failed acknowledgement
    // does not bring the question back or block later ones.
    EXPECT_EQ(generalLines().last(),
              QStringLiteral("[LM] Failed to acknowledge many deletes for syncDbId:3: engine unreachable"));
    EXPECT_EQ(queueState(), QStringList{QStringLiteral("none")});
}

TEST_F(ManyDeletesFixture, MissingSynchroOrDriveIsLoggedDroppedAndTheNextIsAsked)
{
    // Notice 1 loses its synchronisation and notice 2 its drive, the one under key 12, so each
    // hits a different lookup failure. Only notice 3 can be asked.
    coherent.synchros.erase(1);
    coherent.drives.erase(12);
    send({notice(1, 1), notice(2, 2), notice(3, 1, 77)});
    EXPECT_EQ(queueState(), QStringList{QStringLiteral("3:1:77")});
    EXPECT_EQ(generalLines().mid(0, 2),
              (QStringList{QStringLiteral("[LM] Synchro not found for syncDbId:1"),
                           QStringLiteral("[LM] Many deletes presentation skipped syncDbId=2 reason=missingDrive")}));
    // The count of three includes the two dropped notices, so the main window is opened even when
    // the lookup then fails.
    EXPECT_EQ(app.calls.count(QStringLiteral("openMainWindow")), 3) << "each presentation opens the main window";
}

TEST_F(ManyDeletesFixture, AnAbortEndsOnlyOurSheetAndTheHardQuestionFollows)
{
    QMainWindow parent;
    parent.show();
    // The warning needs an active main window to attach to. Without one it would be
    // application-modal and could not be aborted.
    QApplication::setActiveWindow(&parent);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&parent));
    send({notice(1, 1)});
    // The guarded pointer turns null if the box is deleted, so the later comparison does not
    // depend on the old warning still existing.
    QPointer<QMessageBox> soft = presenter->currentAlert();
    ASSERT_TRUE(soft);
    EXPECT_EQ(soft->parentWidget(), &parent);

    // A second window-modal dialog on the same parent shows that the abort targets the presenter's
    // own box and not whatever is open on the window.
    QMessageBox other(QMessageBox::Information, QStringLiteral("other"), QStringLiteral("other"), QMessageBox::Ok,
                      &parent);
    other.setWindowModality(Qt::WindowModal);
    other.open();

    reporting.clear();
    // The hard notice for the same synchronisation ends the open warning and takes its place at
    // once, so the queue holds only 1:2:9.
    send({notice(1, 2, 9)});
    EXPECT_TRUE(other.isVisible()) << "another dialog on the window stays open";
    EXPECT_TRUE(requests.sent.isEmpty()) << "an aborted warning sends nothing";
    ASSERT_NE(presenter->currentAlert(), nullptr);
    EXPECT_NE(presenter->currentAlert(), soft.data());
    EXPECT_EQ(queueState(), QStringList{QStringLiteral("1:2:9")});

    // Neither an ignored type nor a repeated hard notice may leave the user without the open
    // question.
    send({notice(1, 3)});
    presenter->enqueue(notice(1, 2, 9)); // same severity: dropped, nothing aborted
    settleManyDeletes();
    ASSERT_NE(presenter->currentAlert(), nullptr);
    other.close();
    // The hard question is answered before its window goes, so its task ends with the test.
    presenter->currentAlert()->reject();
    settleManyDeletes();
}

TEST_F(ManyDeletesFixture, AnApplicationModalQuestionIsNeverAborted)
{
    // With no active window there is nothing to attach the question to, which is what makes it
    // application-modal.
    ASSERT_EQ(QApplication::activeWindow(), nullptr);
    send({notice(1, 1)});
    QPointer<QMessageBox> soft = presenter->currentAlert();
    ASSERT_TRUE(soft);
    EXPECT_EQ(soft->windowModality(), Qt::ApplicationModal);
    send({notice(1, 2, 9)});
    EXPECT_TRUE(soft && soft->isVisible());
    // Unlike a warning attached to a window, this one stays open, and the hard notice waits until
    // the user closes it.
    EXPECT_EQ(queueState(), (QStringList{QStringLiteral("1:1:10"), QStringLiteral("1:2:9")}));
    answer(QStringLiteral("Close"));
    EXPECT_EQ(queueState(), QStringList{QStringLiteral("1:2:9")});
}

TEST_F(ManyDeletesFixture, AQuestionGoneWithItsWindowCountsAsAbortedAndTheNextIsAsked)
{
    // Held by pointer so that the window can be destroyed in the middle of the test, taking its
    // child message box with it.
    auto parent = std::make_unique<QMainWindow>();
    parent->show();
    QApplication::setActiveWindow(parent.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(parent.get()));
    send({notice(1, 2, 9)});
    ASSERT_NE(presenter->currentAlert(), nullptr);
    EXPECT_EQ(presenter->currentAlert()->parentWidget(), parent.get());
    // A second synchronisation waits behind the open question, to show that the queue moves on
    // after the loss.
    presenter->enqueue(notice(2, 2, 7));
    settleManyDeletes();

    reporting.clear();
    // Destroying the parent deletes the box without any button being clicked. The presenter must
    // log an abort rather than read this as restore or delete.
    parent.reset();
    settleManyDeletes();
    EXPECT_TRUE(requests.sent.isEmpty()) << "no answer is made up for the user";
    EXPECT_TRUE(generalLines().contains(QStringLiteral("[LM] Many deletes confirmation aborted syncDbId=1")))
        << qPrintable(generalLines().join(QLatin1Char('\n')));
    EXPECT_EQ(queueState(), QStringList{QStringLiteral("2:2:7")});
    EXPECT_NE(presenter->currentAlert(), nullptr);
}

TEST_F(ManyDeletesFixture, EscapeOrTheWindowsCloseButtonOnTheWarningMeanClose)
{
    struct CloseCase {
        const char *name;
        std::function<void(QMessageBox &alert)> close;
    };
    const std::vector<CloseCase> cases{
        {"escape", [](QMessageBox &alert) { QTest::keyClick(&alert, Qt::Key_Escape); }},
        {"the window's close button", [](QMessageBox &alert) { alert.close(); }},
    };
    for (const CloseCase &closeCase : cases) {
        SCOPED_TRACE(closeCase.name);
        TearDown();
        SetUp();
        // Stored settings make the check meaningful: without them, switching the warning off would
        // be skipped anyway and nothing would be sent in either case.
        ParametersInfo known;
        known.askBeforeDelete = true;
        settingsCache.store(known);
        reporting.clear();
        send({notice(1, 1)});
        ASSERT_NE(presenter->currentAlert(), nullptr);
        closeCase.close(*presenter->currentAlert());
        settleManyDeletes();

        EXPECT_EQ(presenter->currentAlert(), nullptr);
        EXPECT_TRUE(requests.sent.isEmpty()) << "the warning stays on";
        EXPECT_TRUE(opener.opened.isEmpty());
        EXPECT_EQ(queueState(), QStringList{QStringLiteral("none")});
    }
}

TEST_F(ManyDeletesFixture, RepeatedHardLimitsBehindAnApplicationModalWarningAreAskedOnce)
{
    ASSERT_EQ(QApplication::activeWindow(), nullptr);
    send({notice(1, 1, 10), notice(2, 1, 4)});
    ASSERT_EQ(presenter->currentAlert()->windowModality(), Qt::ApplicationModal);
    // The first hard notice waits at the end and the later two for the same synchronisation are
    // dropped, so the count stays 40 and does not become 50 or 60.
    send({notice(1, 2, 40), notice(1, 2, 50), notice(1, 2, 60)});
    EXPECT_EQ(queueState(), (QStringList{QStringLiteral("1:1:10"), QStringLiteral("2:1:4"), QStringLiteral("1:2:40")}));

    // Two warnings stand in front, 1:1:10 and then 2:1:4, so two closes are needed to reach the
    // hard question.
    answer(QStringLiteral("Close"));
    answer(QStringLiteral("Close"));
    EXPECT_EQ(queueState(), QStringList{QStringLiteral("1:2:40")});
    answer(QStringLiteral("Restore the files"));
    EXPECT_EQ(requests.sent, QStringList{QStringLiteral("acknowledge(1, 2)")}) << "one answer for the one question";
    EXPECT_EQ(queueState(), QStringList{QStringLiteral("none")});
}

TEST_F(ManyDeletesFixture, TheQuestionGoesOnTheMainWindowAndNeverOnADialogThatClosesItself)
{
    // What the update dialog and the About panel are: dialogs that go once answered.
    auto selfClosing = [] {
        auto *dialog =
            new QMessageBox(QMessageBox::NoIcon, QStringLiteral("About"), QStringLiteral("About"), QMessageBox::Close);
        // The dialog is deleted on closing, and a question parented to it would be deleted too,
        // without an answer.
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        return dialog;
    };
    struct CarrierCase {
        const char *name;
        bool mainWindowShown;
        Qt::WindowModality expected;
    };
    // In both cases the dialog is the active window. With a main window shown the question
    // attaches to that; otherwise it has no parent window and blocks the whole application.
    const std::vector<CarrierCase> cases{
        {"the main window, though a dialog is active", true, Qt::WindowModal},
        {"no main window: not the active dialog", false, Qt::ApplicationModal},
    };
    for (const CarrierCase &carrierCase : cases) {
        SCOPED_TRACE(carrierCase.name);
        TearDown();
        SetUp();
        QMainWindow mainWindow;
        // Showing the window is the only difference between the cases; a main window that exists
        // but is hidden must not carry the question.
        if (carrierCase.mainWindowShown)
            mainWindow.show();
        QPointer<QMessageBox> about = selfClosing();
        about->show();
        QApplication::setActiveWindow(about);
        ASSERT_TRUE(QTest::qWaitForWindowActive(about));

        send({notice(1, 1)});
        QPointer<QMessageBox> question = presenter->currentAlert();
        ASSERT_TRUE(question);
        EXPECT_EQ(question->windowModality(), carrierCase.expected);
        EXPECT_NE(question->window()->parentWidget(), about.data());
        if (carrierCase.mainWindowShown) {
            EXPECT_EQ(question->parentWidget(), &mainWindow);
        }

        // The dialog is answered and goes: the question stays.
        about->close();
        // Deletion on close is deferred, so events must settle before the guarded pointer can be
        // null.
        settleManyDeletes();
        EXPECT_TRUE(about.isNull());
        EXPECT_TRUE(question && question->isVisible());
        EXPECT_EQ(queueState(), QStringList{QStringLiteral("1:1:10")});
        // The question is answered before the main window leaves scope at the end of the round;
        // otherwise it would go with its parent and count as aborted.
        answer(QStringLiteral("Close"));
    }
}
