/*
 * Drives the sheet that walks through conflicts one at a time, asks the engine for both versions
 * of each, and sends the chosen sides together in one request. SelectorWorld holds the fakes, the
 * open sheet and the results it closed with. Tests queue the answers for a conflict as a pair,
 * local side first, then wait for the cards, click, and compare the lists sent, the log and the
 * tracked events. Refusals and held requests cover versions that cannot load, a resolution that is
 * refused, and answers that arrive after the sheet has closed.
 */
#include "../../Errors/ErrorCellWorld.h"
#include "Lumora/UI/MainWindow/Shared/Conflicts/ConflictBoxView.h"
#include "Lumora/UI/MainWindow/Shared/Conflicts/ConflictVersionSelectorView.h"
#include "Lumora/UI/MainWindow/Shared/Conflicts/ConflictVersionSelectorViewModel.h"
#include "Lumora/UI/MainWindow/Shared/Conflicts/InfoLabel.h"
#include "LumoraCoreUI/Widgets/Alerts/GenericErrorAlert.h"
#include "LumoraCoreUI/Widgets/Buttons/LoadingButton.h"
#include "LumoraCoreUI/Widgets/Labels/RedactedPlaceholder.h"
#include "LumoraCoreUI/Widgets/Labels/TagView.h"
#include "support/LogCapture.h"
#include "support/TestSupport.h"
#include "support/UsersTreeValues.h"

#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace Lumora;

namespace {

// The tests compare dates only with each other, so just the seconds added to this value decide
// which side is newer.
constexpr qint64 kSelectorBaseDate = 1'700'000'000;

// Synchronisation 5 of drive 40 (web id 3040) in /home/me/Sync 5, with a selector over the fakes.
struct SelectorWorld {
    SelectorWorld()
    {
        // User 1 has account 2, which has drive 40, which has synchronisation 5. Previews look the
        // synchronisation up here, so an error naming an id outside this tree, such as 99, has
        // nothing to open.
        services.cache->store(
            {{1, LumoraTest::withAccounts(
                     LumoraTest::makeUser(1),
                     {LumoraTest::withDrives(LumoraTest::makeAccount(2, 1),
                                             {LumoraTest::withSynchros(LumoraTest::makeDrive(40, 2, 1),
                                                                       {LumoraTest::makeSynchro(5, 40)})})})}});
    }

    // The pointer is already null when the sheet has deleted itself, and deleting null does
    // nothing, so this suits both endings.
    ~SelectorWorld()
    {
        // A sheet still open goes before the services it uses.
        delete view.data();
    }

    // One side's answer: an author, a size and a date this many seconds after the base date.
    void answerSide(qint64 fileSize, qint64 secondsLater)
    {
        // The author travels as Base64 while size and date are plain numbers. Answers are used in
        // queue order and the local side is asked first, so of two calls in a row the first
        // describes the local version and the second the remote one.
        services.engine->replyParams(RequestNum::NODE_CONFLICT_INFO,
                                     QByteArrayLiteral(R"({"nodeConflictInfo":{"authorName":")") +
                                         QByteArray("Zoë").toBase64() + QByteArrayLiteral(R"(","fileSize":)") +
                                         QByteArray::number(fileSize) +
                                         QByteArrayLiteral(R"(,"lastModificationDate":)") +
                                         QByteArray::number(kSelectorBaseDate + secondsLater) + "}}");
    }

    ConflictVersionSelectorView *open(QList<SynchroError> errors)
    {
        view = new ConflictVersionSelectorView(services.container(), std::move(errors), nullptr);
        // Connected before open(), so a sheet that closes as soon as it opens, as with an empty
        // list, is recorded too. open() returns at once, and the test goes on while the sheet is
        // showing.
        QObject::connect(view, &QDialog::finished, [this](int result) { finished.append(result); });
        view->open();
        return view;
    }

    // The index alone is not enough: a conflict whose versions could not load has an index but no
    // cards. The view is tested first because the sheet may already have deleted itself.
    bool waitForCards(int index)
    {
        return TestSupport::waitUntil([this, index] {
            return view && view->viewModel()->currentErrorIndex() == index && view->cards().size() == 2;
        });
    }

    // Finds a card by its side, "local" or "remote", and gives null when the sheet has no such
    // card.
    ConflictBoxView *card(const char *side) const
    {
        return view->findChild<ConflictBoxView *>(QStringLiteral("ConflictBoxView_") + QLatin1String(side));
    }

    // Keeps the order of tracking, so the nth event belongs to the nth confirmation.
    QList<Platform::AnalyticsEvent> events(const QString &name) const
    {
        QList<Platform::AnalyticsEvent> named;
        for (const auto &event : services.tracker->tracked) {
            if (event.name == name)
                named.append(event);
        }
        return named;
    }

    qsizetype sentCount(RequestNum num) const { return services.engine->sentNumbers().count(num); }
    // Picks up the request, acceptance and failure lines of the resolution, which share this
    // prefix.
    QStringList lines() const { return log.messagesStartingWith(QStringLiteral("[LM] Conflict")); }

    LumoraTest::MainContentServices services;
    LumoraTest::LogCapture log{services.container()};
    // Becomes null when the sheet deletes itself after closing; some tests wait for exactly that.
    QPointer<ConflictVersionSelectorView> view;
    // One dialog result for each closing, so a test that opens the sheet twice finds two entries.
    QList<int> finished;
};

// The id given here is the one that later appears in the keep-local or keep-remote list.
SynchroError selectorConflict(qint64 dbId, const QString &path)
{
    SynchroError error = LumoraTest::sampleError(SynchroErrorKind::conflict, dbId);
    error.metadata.path = path;
    return error;
}

QString selectorLabelOf(const LoadingButton *button)
{
    return button->labelView()->text();
}

// The newer side is selected beforehand and the online one when the dates are equal. Conflict 10
// keeps its newer local version, 11 is switched by hand from remote to local, and 12 has equal
// dates and stays remote, so the request carries 10 and 11 as local and 12 as remote.
TEST(ConflictVersionSelector, ThreeConflictsWalkedInOrderThenSentInOneRequest)
{
    SelectorWorld world;
    world.answerSide(10, 60); // a: local newer
    world.answerSide(20, 0);
    world.answerSide(0, 0); // b: remote newer
    world.answerSide(30, 120);
    world.answerSide(5, 0); // c: equal dates
    world.answerSide(5, 0);
    world.open({selectorConflict(10, "a.txt"), selectorConflict(11, "b.txt"), selectorConflict(12, "c.txt")});
    ConflictVersionSelectorView *view = world.view;
    auto *counter = view->findChild<QLabel *>(QStringLiteral("labelXoverY"));
    auto *confirm = view->findChild<LoadingButton *>(QStringLiteral("confirmButton"));
    ASSERT_TRUE(counter && confirm);

    ASSERT_TRUE(world.waitForCards(0));
    EXPECT_TRUE(counter->isVisibleTo(view));
    EXPECT_EQ(counter->text(), QStringLiteral("1 of 3"));
    EXPECT_EQ(selectorLabelOf(confirm), QStringLiteral("Confirm and go to next"));
    ASSERT_EQ(view->cards().size(), 2);
    EXPECT_EQ(view->cards()[0]->objectName(), QStringLiteral("ConflictBoxView_remote")) << "online first";
    EXPECT_TRUE(world.card("local")->tag()->isVisibleTo(view));
    EXPECT_FALSE(world.card("remote")->tag()->isVisibleTo(view));
    EXPECT_TRUE(world.card("local")->isSelected());
    EXPECT_EQ(world.card("remote")->sizeRow()->valueView()->text(), ConflictBoxView::sizeText(20));
    // Only the two sides of the first conflict have been asked for so far; the other two conflicts
    // have not been requested yet.
    EXPECT_EQ(world.sentCount(RequestNum::NODE_CONFLICT_INFO), 2);
    // The local side is asked first, as side 1, and the remote one second, as side 2. The order in
    // which the tests queue their answers depends on this.
    EXPECT_TRUE(world.services.engine->sent()[0].params().endsWith(QStringLiteral(R"("replicaSide":1})")));
    EXPECT_TRUE(world.services.engine->sent()[1].params().endsWith(QStringLiteral(R"("replicaSide":2})")));
    confirm->click();

    ASSERT_TRUE(world.waitForCards(1));
    EXPECT_EQ(counter->text(), QStringLiteral("2 of 3"));
    EXPECT_TRUE(world.card("remote")->isSelected());
    EXPECT_TRUE(world.card("remote")->tag()->isVisibleTo(view));
    // The older version chosen by hand.
    world.card("local")->findChild<QPushButton *>(QStringLiteral("buttonSelect"))->click();
    EXPECT_TRUE(world.card("local")->isSelected());
    EXPECT_FALSE(world.card("remote")->isSelected());
    EXPECT_TRUE(world.card("remote")->findChild<QPushButton *>(QStringLiteral("buttonSelect"))->isVisibleTo(view));
    confirm->click();

    ASSERT_TRUE(world.waitForCards(2));
    EXPECT_EQ(counter->text(), QStringLiteral("3 of 3"));
    EXPECT_EQ(selectorLabelOf(confirm), QStringLiteral("Confirm"));
    EXPECT_FALSE(world.card("local")->tag()->isVisibleTo(view)) << "equal dates: no tag";
    EXPECT_FALSE(world.card("remote")->tag()->isVisibleTo(view));
    EXPECT_TRUE(world.card("remote")->isSelected()) << "equal dates: the online version";
    // Two choices are confirmed by now, yet nothing has gone out: they are collected until the
    // last conflict is confirmed.
    EXPECT_EQ(world.sentCount(RequestNum::ERROR_RESOLVE_CONFLICTS), 0);

    world.services.engine->replyEmpty(RequestNum::ERROR_RESOLVE_CONFLICTS);
    confirm->click();
    ASSERT_TRUE(TestSupport::waitUntil([&world] { return !world.finished.isEmpty(); }));
    EXPECT_EQ(world.finished, QList<int>{QDialog::Accepted});
    EXPECT_EQ(world.sentCount(RequestNum::ERROR_RESOLVE_CONFLICTS), 1);
    EXPECT_EQ(world.services.engine->last().params(),
              QStringLiteral(R"({"keepLocalErrorDbIdList":[10,11],"keepRemoteErrorDbIdList":[12]})"));
    // Each confirmation is tracked by itself, with value 1 for the local version and 0 for the
    // remote one, which gives 1, 1, 0 here.
    const auto validations = world.events(QStringLiteral("validateConflictResolution"));
    ASSERT_EQ(validations.size(), 3);
    EXPECT_EQ(validations[0], (Platform::AnalyticsEvent{"errors", "click", "validateConflictResolution", 1.0f}));
    EXPECT_EQ(validations[1].value, 1.0f);
    EXPECT_EQ(validations[2].value, 0.0f);
    EXPECT_EQ(world.lines(), QStringList({ConflictVersionSelectorViewModel::requestedLine(2, 1),
                                          ConflictVersionSelectorViewModel::acceptedLine(3)}));
    // The tests compare the log with these helper functions, so a changed wording would go
    // unnoticed. Spelling the texts out once here pins them.
    EXPECT_EQ(ConflictVersionSelectorViewModel::requestedLine(2, 1),
              QStringLiteral("[LM] Conflict resolution requested keepLocalCount=2 keepRemoteCount=1"));
    EXPECT_EQ(ConflictVersionSelectorViewModel::acceptedLine(3),
              QStringLiteral("[LM] Conflict resolution accepted count=3"));
    EXPECT_EQ(ConflictVersionSelectorViewModel::failedLine(3),
              QStringLiteral("[LM] Conflict resolution failed count=3"));
    EXPECT_TRUE(TestSupport::waitUntil([&world] { return !world.view; })) << "the sheet deletes itself";
}

TEST(ConflictVersionSelector, OneConflictHasNoCounterAndConfirmsAtOnce)
{
    SelectorWorld world;
    world.answerSide(1, 0);
    world.answerSide(1, 0);
    world.open({selectorConflict(7, "a.txt")});
    ASSERT_TRUE(world.waitForCards(0));
    // The first conflict is also the last, so there is nothing to count and the button does not
    // speak of a next one.
    EXPECT_FALSE(world.view->counterLabel()->isVisibleTo(world.view));
    EXPECT_EQ(selectorLabelOf(world.view->confirmButton()), QStringLiteral("Confirm"));
}

TEST(ConflictVersionSelector, TheTwoCardsLineUpWhicheverIsSelected)
{
    SelectorWorld world;
    world.answerSide(1, 60);
    world.answerSide(1, 0);
    world.open({selectorConflict(7, "a.txt")});
    ASSERT_TRUE(world.waitForCards(0));
    // The local version is newer and so selected at first. Picking remote and then local therefore
    // changes the selection both times, and each card is measured in both states.
    for (const char *picked : {"remote", "local"}) {
        SCOPED_TRACE(picked);
        world.card(picked)->findChild<QPushButton *>(QStringLiteral("buttonSelect"))->click();
        // Swapping the two buttons may ask for a new layout, which is done from the event loop, so
        // the positions are read only after a drain.
        TestSupport::drainEvents();
        ASSERT_TRUE(world.card(picked)->isSelected());
        // Measured in the coordinates of the sheet, since positions inside two different cards
        // cannot be compared.
        const QRect local(world.card("local")->mapTo(world.view, QPoint()), world.card("local")->size());
        const QRect remote(world.card("remote")->mapTo(world.view, QPoint()), world.card("remote")->size());
        EXPECT_EQ(local.top(), remote.top());
        EXPECT_EQ(local.bottom(), remote.bottom());
        // The button each card shows spans the same lines as the other's.
        auto shownButton = [&world](const char *side) {
            auto *selected = world.card(side)->findChild<QPushButton *>(QStringLiteral("buttonSelected"));
            auto *select = world.card(side)->findChild<QPushButton *>(QStringLiteral("buttonSelect"));
            // Each card shows one of its two buttons, depending on whether it is selected, and the
            // visible one is measured.
            QPushButton *shown = selected->isVisibleTo(world.view) ? selected : select;
            const QRect area(shown->mapTo(world.view, QPoint()), shown->size());
            return std::pair(area.top(), area.bottom());
        };
        EXPECT_EQ(shownButton("local"), shownButton("remote"));
    }
}

// With no conflict to show the sheet finishes by itself, without asking for versions or sending a
// resolution.
TEST(ConflictVersionSelector, EmptyListClosesAtOnceSendingNothing)
{
    SelectorWorld world;
    world.open({});
    ASSERT_TRUE(TestSupport::waitUntil([&world] { return !world.finished.isEmpty(); }));
    EXPECT_TRUE(world.services.engine->sent().isEmpty());
}

TEST(ConflictVersionSelector, AConflictThatCannotLoadSaysSoAndIsSkipped)
{
    // One missing side is enough to make the conflict unavailable, so each side is refused in
    // turn.
    for (const bool localFails : {true, false}) {
        SCOPED_TRACE(localFails);
        SelectorWorld world;
        world.answerSide(10, 60); // a: local newer
        world.answerSide(20, 0);
        // The refusal takes the place of the answer it replaces: first in the pair for the local
        // side, second for the remote one.
        if (localFails) {
            world.services.engine->refuse(RequestNum::NODE_CONFLICT_INFO, LMC::ExitCode::DataError);
            world.answerSide(1, 0);
        } else {
            world.answerSide(1, 0);
            world.services.engine->refuse(RequestNum::NODE_CONFLICT_INFO, LMC::ExitCode::DataError);
        }
        world.answerSide(0, 0); // c: remote newer
        world.answerSide(5, 120);
        world.open({selectorConflict(10, "a.txt"), selectorConflict(11, "b.txt"), selectorConflict(12, "c.txt")});
        ASSERT_TRUE(world.waitForCards(0));
        world.view->confirmButton()->click();

        // b: not the picture of loading: no cards, the line saying so, and Confirm goes past it.
        ASSERT_TRUE(TestSupport::waitUntil([&world] { return world.view->viewModel()->isShowingGenericErrorAlert(); }));
        // The model already reports the error; the drain gives the sheet time to show it before
        // its cards are counted.
        TestSupport::drainEvents();
        EXPECT_TRUE(world.view->cards().isEmpty());
        EXPECT_TRUE(
            world.view->findChildren<ConflictBoxView *>(QStringLiteral("ConflictBoxView_placeholder")).isEmpty());
        // Kept for later: when c has loaded, this same label must be hidden again.
        auto *unavailable = world.view->findChild<QLabel *>(QStringLiteral("labelConflictVersionsUnavailable"));
        ASSERT_NE(unavailable, nullptr);
        EXPECT_TRUE(unavailable->isVisibleTo(world.view));
        ASSERT_TRUE(world.view->errorAlert()->alert());
        EXPECT_EQ(world.view->errorAlert()->alert()->text(), QStringLiteral("An unexpected error occurred"));
        EXPECT_EQ(world.services.reporting.client->captures.size(), 1u);
        // If the button were disabled here, the person could not get past b to the conflicts after
        // it.
        EXPECT_TRUE(world.view->confirmButton()->isEnabled());
        // Closes the alert before going on, as a person would have to.
        world.view->errorAlert()->alert()->accept();
        world.view->confirmButton()->click();

        // c loads; the choices sent leave b out.
        ASSERT_TRUE(world.waitForCards(2));
        EXPECT_FALSE(unavailable->isVisibleTo(world.view));
        world.services.engine->replyEmpty(RequestNum::ERROR_RESOLVE_CONFLICTS);
        world.view->confirmButton()->click();
        ASSERT_TRUE(TestSupport::waitUntil([&world] { return !world.finished.isEmpty(); }));
        EXPECT_EQ(world.finished, QList<int>{QDialog::Accepted});
        // 11 is in neither list, so b stays unresolved while a and c are sent.
        EXPECT_EQ(world.services.engine->last().params(),
                  QStringLiteral(R"({"keepLocalErrorDbIdList":[10],"keepRemoteErrorDbIdList":[12]})"));
    }
}

// The only conflict has no versions to choose from, so no choice exists when Confirm is clicked.
// The sheet then closes without sending a request with two empty lists.
TEST(ConflictVersionSelector, ALastConflictThatCannotLoadClosesOnConfirmSendingNothing)
{
    SelectorWorld world;
    world.services.engine->refuse(RequestNum::NODE_CONFLICT_INFO, LMC::ExitCode::DataError);
    world.answerSide(1, 0);
    world.open({selectorConflict(7, "a.txt")});
    // Waits for the button, not for cards, because this conflict never gets any.
    ASSERT_TRUE(TestSupport::waitUntil([&world] { return world.view->confirmButton()->isEnabled(); }));
    world.view->confirmButton()->click();
    ASSERT_TRUE(TestSupport::waitUntil([&world] { return !world.finished.isEmpty(); }));
    EXPECT_EQ(world.sentCount(RequestNum::ERROR_RESOLVE_CONFLICTS), 0);
}

TEST(ConflictVersionSelector, CloseSendsTheChoicesAlreadyConfirmed)
{
    SelectorWorld world;
    // Conflict a is loaded in both openings, so its pair of answers is queued twice, ahead of the
    // pair for b.
    for (int opening = 0; opening < 2; ++opening) {
        world.answerSide(1, 60); // a: local newer
        world.answerSide(1, 0);
    }
    world.answerSide(1, 0); // b: remote newer, shown but not confirmed
    world.answerSide(1, 60);
    // Stays unused through the first closing, where nothing was confirmed, and answers the request
    // made by the second.
    world.services.engine->replyEmpty(RequestNum::ERROR_RESOLVE_CONFLICTS);
    world.open({selectorConflict(7, "a.txt"), selectorConflict(8, "b.txt")});
    ASSERT_TRUE(world.waitForCards(0));
    world.view->closeButton()->click();
    TestSupport::drainEvents();
    EXPECT_EQ(world.sentCount(RequestNum::ERROR_RESOLVE_CONFLICTS), 0) << "nothing confirmed yet";

    world.open({selectorConflict(7, "a.txt"), selectorConflict(8, "b.txt")});
    ASSERT_TRUE(world.waitForCards(0));
    world.view->confirmButton()->click();
    ASSERT_TRUE(world.waitForCards(1));
    world.view->closeButton()->click();
    ASSERT_TRUE(TestSupport::waitUntil([&world] { return world.sentCount(RequestNum::ERROR_RESOLVE_CONFLICTS) == 1; }));
    // Only 7 is sent. The remote version of b was already selected on screen, but a selection
    // counts only once it is confirmed, so 8 is in neither list.
    EXPECT_EQ(world.services.engine->last().params(),
              QStringLiteral(R"({"keepLocalErrorDbIdList":[7],"keepRemoteErrorDbIdList":[]})"));
    // Closing counts as rejected both times, even though the second one sent a choice.
    EXPECT_EQ(world.finished, (QList<int>{QDialog::Rejected, QDialog::Rejected}));
}

TEST(ConflictVersionSelector, RefusedResolutionKeepsTheSheetAndResendsTheSameLists)
{
    SelectorWorld world;
    world.answerSide(1, 60);
    world.answerSide(1, 0);
    world.services.engine->refuse(RequestNum::ERROR_RESOLVE_CONFLICTS, LMC::ExitCode::DataError);
    world.open({selectorConflict(7, "a.txt")});
    ASSERT_TRUE(world.waitForCards(0));
    world.view->confirmButton()->click();
    ASSERT_TRUE(TestSupport::waitUntil([&world] { return world.view->viewModel()->isShowingGenericErrorAlert(); }));
    // The button has to become usable again after the refusal, or the choice could not be sent a
    // second time.
    ASSERT_TRUE(TestSupport::waitUntil([&world] { return world.view->confirmButton()->isEnabled(); }));
    EXPECT_TRUE(world.finished.isEmpty());
    EXPECT_EQ(world.lines(), QStringList({ConflictVersionSelectorViewModel::requestedLine(1, 0),
                                          ConflictVersionSelectorViewModel::failedLine(1)}));
    EXPECT_EQ(world.services.reporting.client->captures.size(), 1u);
    // Copied now, because last() will mean the second request after the retry.
    const QString firstLists = world.services.engine->last().params();

    world.services.engine->replyEmpty(RequestNum::ERROR_RESOLVE_CONFLICTS);
    world.view->confirmButton()->click();
    ASSERT_TRUE(TestSupport::waitUntil([&world] { return !world.finished.isEmpty(); }));
    EXPECT_EQ(world.sentCount(RequestNum::ERROR_RESOLVE_CONFLICTS), 2);
    // The retry sends the same lists again: the refused choice was neither lost nor added twice.
    EXPECT_EQ(world.services.engine->last().params(), firstLists);
    EXPECT_EQ(firstLists, QStringLiteral(R"({"keepLocalErrorDbIdList":[7],"keepRemoteErrorDbIdList":[]})"));
}

TEST(ConflictVersionSelector, ARefusalAfterTheSheetClosedIsAlertedOverTheWindowStillThere)
{
    SelectorWorld world;
    QWidget window;
    window.resize(600, 400);
    window.show();
    world.answerSide(1, 60);
    world.answerSide(1, 0);
    world.services.engine->refuse(RequestNum::ERROR_RESOLVE_CONFLICTS, LMC::ExitCode::DataError);
    // The refusal is queued but held back, which leaves time to close the sheet between the
    // request and its answer.
    Platform::OneShot<> gate = world.services.engine->holdNext(RequestNum::ERROR_RESOLVE_CONFLICTS);
    // Built here without the helper because this sheet needs a parent window, where the alert can
    // appear once the sheet is gone. Its closing is therefore not recorded in finished.
    world.view = new ConflictVersionSelectorView(world.services.container(), {selectorConflict(7, "a.txt")}, &window);
    world.view->open();
    ASSERT_TRUE(world.waitForCards(0));
    world.view->confirmButton()->click();
    ASSERT_TRUE(TestSupport::waitUntil([&world] { return world.sentCount(RequestNum::ERROR_RESOLVE_CONFLICTS) == 1; }));
    world.view->closeButton()->click();
    // The sheet must really be deleted before the answer is released; otherwise the alert could
    // still have appeared over the sheet.
    ASSERT_TRUE(TestSupport::waitUntil([&world] { return !world.view; }));

    gate.resolve();
    TestSupport::drainEvents();
    EXPECT_EQ(world.lines(), QStringList({ConflictVersionSelectorViewModel::requestedLine(1, 0),
                                          ConflictVersionSelectorViewModel::failedLine(1)}));
    EXPECT_EQ(world.services.reporting.client->captures.size(), 1u);
    // Searched for among the children of the window, as the sheet that sent the request no longer
    // exists.
    auto *alert = window.findChild<QMessageBox *>(QStringLiteral("genericErrorAlert"));
    ASSERT_NE(alert, nullptr) << "the person sees the refusal";
    EXPECT_TRUE(alert->isVisible());
    EXPECT_EQ(alert->text(), QStringLiteral("An unexpected error occurred"));
}

TEST(ConflictVersionSelector, ReplyAfterCloseWritesNothing)
{
    SelectorWorld world;
    world.answerSide(1, 0);
    world.answerSide(1, 0);
    Platform::OneShot<> gate = world.services.engine->holdNext(RequestNum::NODE_CONFLICT_INFO);
    world.open({selectorConflict(7, "a.txt"), selectorConflict(8, "b.txt")});
    ConflictVersionSelectorViewModel *model = world.view->viewModel();
    // Both requests go out although the first is held, so the two sides are asked for without
    // waiting for each other.
    ASSERT_TRUE(TestSupport::waitUntil([&world] { return world.sentCount(RequestNum::NODE_CONFLICT_INFO) == 2; }));
    // Declared after the world, so it is destroyed first and takes the model with it while the
    // services still exist.
    QObject keeper;
    model->setParent(&keeper); // outlives the sheet, to show it stays untouched
    world.view->reject();
    gate.resolve();
    TestSupport::drainEvents();
    // One side's answer came after the closing. It must not complete the conflict, select a
    // version or raise an alert.
    EXPECT_FALSE(model->currentConflict());
    EXPECT_TRUE(model->selection().isEmpty());
    EXPECT_FALSE(model->isShowingGenericErrorAlert());
    EXPECT_EQ(world.finished, QList<int>{QDialog::Rejected});
}

// A local preview joins the folder of the synchronisation and the path of the error. A remote one
// needs the remote node id and uses the web id of the drive, 3040, not its database id 40. When
// the node id or the synchronisation is missing, nothing is opened.
TEST(ConflictVersionSelector, PreviewOpensTheLocalFileOrTheWebPage)
{
    struct Case {
        const char *name;
        ConflictType side;
        bool withRemoteId;
        qint64 synchroDbId;
        QList<QUrl> opened;
    };
    const QList<Case> cases = {
        {"local", ConflictType::local, true, 5, {QUrl::fromLocalFile(QStringLiteral("/home/me/Sync 5/Docs/a b.txt"))}},
        {"remote",
         ConflictType::remote,
         true,
         5,
         {QUrl(QStringLiteral("https://drive.lumora.example/app/drive/3040/redirect/R-7"))}},
        {"remote without node id", ConflictType::remote, false, 5, {}},
        {"unknown synchronisation", ConflictType::local, true, 99, {}},
    };
    for (const Case &entry : cases) {
        SCOPED_TRACE(entry.name);
        SelectorWorld world;
        SynchroError error = selectorConflict(7, QStringLiteral("Docs/a b.txt"));
        error.metadata.synchroDbId = entry.synchroDbId;
        if (!entry.withRemoteId)
            error.metadata.nodeId.remote.reset();
        // The model is used without a sheet, since a preview needs only the error and the cached
        // synchronisation.
        ConflictVersionSelectorViewModel model(
            world.services.container(), QuorvantixDI::LazyInjectService<ConflictResolving>(&world.services.container()),
            {error}, nullptr, nullptr);
        model.previewVersion(entry.side, error);
        TestSupport::drainEvents();
        // The event is expected in every case, including the two that open nothing.
        ASSERT_EQ(world.events(QStringLiteral("showConflictVersion")).size(), 1);
        EXPECT_EQ(world.events(QStringLiteral("showConflictVersion"))[0].value,
                  entry.side == ConflictType::local ? 1.0f : 0.0f);
        // For the web page only the end of the path is compared; the other cases compare the whole
        // list, which may be empty.
        if (entry.side == ConflictType::remote && !entry.opened.isEmpty()) {
            ASSERT_EQ(world.services.opener->opened.size(), 1);
            EXPECT_TRUE(
                world.services.opener->opened[0].path().endsWith(QStringLiteral("/app/drive/3040/redirect/R-7")));
        } else {
            EXPECT_EQ(world.services.opener->opened, entry.opened);
        }
    }
}

// The card shows what it is given and reports clicks through its two callbacks; it keeps no choice
// of its own.
TEST(ConflictBoxView, CardFollowsItsValues)
{
    LumoraTest::MainContentServices services;
    const LumoraLocalizable texts(*services.container().resolve<LocalizedTextLookup>());
    int previews = 0;
    int toggles = 0;
    // Picked for the edge cases: an author name that looks like markup, and a size of zero, which
    // must read "Zero bytes".
    const UINodeConflictInfo info(QStringLiteral("<b>Zoë</b>"), 0, QDateTime(QDate(2026, 3, 4), QTime(5, 6), Qt::UTC));
    // A remote card that is not the most recent but is selected, so the tag is hidden and the
    // "selected" button is the one showing.
    ConflictBoxView card(
        ConflictType::remote, false, true, info, [&previews] { ++previews; }, [&toggles] { ++toggles; }, texts,
        nullptr);
    card.show();
    EXPECT_EQ(card.objectName(), QStringLiteral("ConflictBoxView_remote"));
    EXPECT_FALSE(card.tag()->isVisibleTo(&card)) << "not announced when not most recent";
    // The hidden tag still takes up its space, so a card without it keeps the same height as the
    // one beside it.
    EXPECT_TRUE(card.tag()->sizePolicy().retainSizeWhenHidden()) << "keeps its place";
    EXPECT_EQ(card.sizeRow()->valueView()->text(), QStringLiteral("Zero bytes"));
    EXPECT_EQ(card.findChild<InfoLabel *>(QStringLiteral("InfoLabel_author"))->valueView()->text(),
              QStringLiteral("<b>Zoë</b>"));
    // As plain text the tags in the name are shown as typed; rich text would turn them into bold
    // letters.
    EXPECT_EQ(card.findChild<InfoLabel *>(QStringLiteral("InfoLabel_author"))->valueView()->textFormat(),
              Qt::PlainText);
    EXPECT_EQ(card.dateRow()->valueView()->text(), ConflictBoxView::dateText(info.lastModificationDate));
    auto *selected = card.findChild<QPushButton *>(QStringLiteral("buttonSelected"));
    auto *select = card.findChild<QPushButton *>(QStringLiteral("buttonSelect"));
    EXPECT_TRUE(selected->isVisibleTo(&card));
    EXPECT_FALSE(select->isVisibleTo(&card));
    selected->click();
    EXPECT_EQ(toggles, 1) << "the selected card's button still toggles";
    // A click only calls the callback. The owner decides and then calls setSelected(), which swaps
    // the two buttons, as the next lines show.
    EXPECT_TRUE(card.isSelected()) << "the card deselects nothing itself";
    card.setSelected(false);
    EXPECT_TRUE(select->isVisibleTo(&card));
    auto *preview = card.findChild<QToolButton *>(QStringLiteral("accessibilityMoreInformation"));
    EXPECT_EQ(preview->accessibleName(), QStringLiteral("Show more information"));
    // The preview button can be reached with the Tab key, not only with the mouse.
    EXPECT_NE(preview->focusPolicy() & Qt::TabFocus, 0);
    preview->click();
    EXPECT_EQ(previews, 1);

    // Made without a parent, so the test owns it and has to delete it. A placeholder is disabled
    // and redacted, and it reports the local side although it stands for no version.
    std::unique_ptr<ConflictBoxView> placeholder(ConflictBoxView::placeholder(texts, nullptr));
    EXPECT_FALSE(placeholder->isEnabled());
    EXPECT_TRUE(placeholder->isRedacted());
    EXPECT_EQ(placeholder->type(), ConflictType::local);
    EXPECT_TRUE(placeholder->findChild<RedactableLabel *>(QStringLiteral("title"))->isRedacted());
}

} // namespace
