/*
 * Resolves conflicts through the main window's real pages and checks that each one leaves both the
 * screen and the core's mirror of the engine's errors. The Family synchronisation goes from the
 * batch page to the list and on to the version selector; Studio's single conflict goes through the
 * error manager instead. mirroredConflicts() supplies the errors handed to the pages, and
 * mirrorHolds() tells when the engine's answer has come through. The main content must be open and
 * Family selected before the router is used, since the list follows the selected synchronisation.
 */
#include "Lumora/Routers/MainViewTab.h"
#include "Lumora/Routers/ViewRouter.h"
#include "Lumora/UI/MainWindow/Conflicts/ConflictCellView.h"
#include "Lumora/UI/MainWindow/Conflicts/ConflictsListView.h"
#include "Lumora/UI/MainWindow/Conflicts/QuickConflictsResolutionView.h"
#include "Lumora/UI/MainWindow/Conflicts/QuickConflictsResolutionViewModel.h"
#include "Lumora/UI/MainWindow/Errors/SynchroErrorManager.h"
#include "Lumora/UI/MainWindow/Shared/Conflicts/ConflictBoxView.h"
#include "Lumora/UI/MainWindow/Shared/Conflicts/ConflictVersionSelectorView.h"
#include "Lumora/UI/MainWindow/Shared/Conflicts/ConflictVersionSelectorViewModel.h"
#include "Lumora/UI/MainWindow/Shared/Conflicts/InfoLabel.h"
#include "LumoraCoreUI/Widgets/Buttons/LoadingButton.h"
#include "LumoraCoreUI/Widgets/Labels/RedactedPlaceholder.h"
#include "MainContentEndToEnd.h"

#include <QPointer>
#include <QPushButton>

namespace {

using namespace Lumora;

// These three ids have to agree with ConflictResolution.json: two synchronisations and one
// conflict of the first.
constexpr qint32 kConflictsFamilySynchro = 1;
constexpr qint32 kConflictsStudioSynchro = 2;
constexpr qint64 kConflictsLocalNewer = 601;

// The main window's content in front of the stand-in's conflict records, on the Family
// synchronisation.
class ConflictResolutionEndToEnd : public AppEndToEnd::MainContentEndToEnd {
protected:
    // The mirror's conflicts of a synchronisation, in its order.
    QList<SynchroError> mirroredConflicts(qint32 synchroDbId) const
    {
        // Returns copies built from the mirror's records, so the result stays readable after the
        // mirror has dropped an entry. Errors of other kinds are left out.
        QList<SynchroError> conflicts;
        for (const auto &entry : core->synchro(synchroDbId)->errors) {
            const SynchroError error(entry.second);
            if (error.kind == SynchroErrorKind::conflict)
                conflicts.append(error);
        }
        return conflicts;
    }
    bool mirrorHolds(qint32 synchroDbId, qint64 errorId) const
    {
        // The mirror's keys are 32 bits wide, hence the cast; an id such as 601 passes through it
        // unchanged.
        return core->synchro(synchroDbId)->errors.contains(qint32(errorId));
    }

    // Looks the widget up again in each poll, since a page may be created only after the click or
    // route change that leads to it.
    template <class Widget>
    Widget *waitForVisible(const QString &name)
    {
        Widget *found = nullptr;
        waitUntil([&] {
            found = window->findChild<Widget *>(name);
            return found && found->isVisible();
        });
        return found;
    }
};

TEST_F(ConflictResolutionEndToEnd, BatchPageToListToSelectorThenStudiosSingleConflictThroughTheManager)
{
    startStandin({}, {QStringLiteral("--world"), QStringLiteral(LUMORA_TEST_WORLDS "/ConflictResolution.json"),
                      QStringLiteral("--sync-root"), temporary.filePath(QStringLiteral("synchronised"))});
    ASSERT_TRUE(connect());
    openMainContent();
    ASSERT_FALSE(HasFatalFailure());
    // The conflicts list shows the current synchronisation, so Family has to be selected before
    // its pages are opened.
    select(kConflictsFamilySynchro);
    ASSERT_FALSE(HasFatalFailure());

    // The batch page, entered through the application's router with Family's conflicts.
    const QList<SynchroError> family = mirroredConflicts(kConflictsFamilySynchro);
    // A lower bound, not an exact count: the world may gain conflicts, and the batch page is
    // compared with this list's own size.
    ASSERT_GE(family.size(), 6);
    const auto router = container()->resolve<ViewRouter<MainViewTab>>();
    // The tab comes first because the batch page is appended to the path of the tab that is
    // current.
    router->setCurrentTabIfNecessary(MainViewTab::activities);
    router->append(MainViewDetail::quickConflictsResolution(family));
    auto *batch = waitForVisible<QuickConflictsResolutionView>(QStringLiteral("QuickConflictsResolutionView"));
    ASSERT_NE(batch, nullptr);
    EXPECT_EQ(batch->viewModel()->errorsCount(), family.size());

    // Handling files one by one: the list of the shown synchronisation's conflicts.
    batch->manageIndividuallyButton()->click();
    auto *list = waitForVisible<ConflictsListView>(QStringLiteral("ConflictsListView"));
    ASSERT_NE(list, nullptr);
    // Cells are found by error id and are null until the list has built them.
    ASSERT_TRUE(waitUntil([&] { return list->cell(kConflictsLocalNewer) != nullptr; }));
    EXPECT_EQ(list->cell(kConflictsLocalNewer)->pathLabel()->text(), QStringLiteral("Documents/Budget/plan.xlsx"));

    // One conflict through the selector, over the stand-in's details of both sides: the local
    // copy is the newer one and is kept.
    list->cell(kConflictsLocalNewer)->button()->click();
    ASSERT_TRUE(waitUntil([&] { return list->versionSelector() != nullptr; }));
    // A QPointer turns null when its widget is deleted, which is how the test later sees that the
    // selector has gone.
    QPointer<ConflictVersionSelectorView> selector = list->versionSelector();
    // One card for each side; the two boxes are looked up by name only once both are there.
    ASSERT_TRUE(waitUntil([&] { return selector && selector->cards().size() == 2; }));
    auto *local = selector->findChild<ConflictBoxView *>(QStringLiteral("ConflictBoxView_local"));
    auto *remote = selector->findChild<ConflictBoxView *>(QStringLiteral("ConflictBoxView_remote"));
    ASSERT_TRUE(local && remote);
    // No card has been clicked so far, so this is the selector's own preselection, and it must
    // fall on the newer copy.
    EXPECT_TRUE(local->isSelected());
    EXPECT_TRUE(local->isMostRecent());
    EXPECT_FALSE(remote->isMostRecent());
    EXPECT_EQ(local->findChild<InfoLabel *>(QStringLiteral("InfoLabel_author"))->valueView()->text(),
              QStringLiteral("Alex Martin"));
    EXPECT_EQ(remote->findChild<InfoLabel *>(QStringLiteral("InfoLabel_author"))->valueView()->text(),
              QStringLiteral("Sam Martin"));
    // Checked just before confirming, so the disappearance awaited below can be put down to this
    // resolution.
    ASSERT_TRUE(mirrorHolds(kConflictsFamilySynchro, kConflictsLocalNewer));
    selector->confirmButton()->click();
    ASSERT_TRUE(waitUntil([&] { return !selector; }));
    // The selector may close before the mirror follows, so the mirror and the list each get a wait
    // of their own.
    EXPECT_TRUE(waitUntil([&] { return !mirrorHolds(kConflictsFamilySynchro, kConflictsLocalNewer); }))
        << "the resolved conflict leaves the mirror";
    EXPECT_TRUE(waitUntil([&] { return list->cell(kConflictsLocalNewer) == nullptr; })) << "and the list";

    // The Studio drive's single conflict goes straight to the selector through the manager.
    const QList<SynchroError> studio = mirroredConflicts(kConflictsStudioSynchro);
    ASSERT_EQ(studio.size(), 1);
    SynchroErrorManager manager(*container(), nullptr);
    manager.handleConflicts(studio);
    // Despite its name the call returns more than a yes or no: the value tests as true and carries
    // the errors to be shown.
    ASSERT_TRUE(manager.isShowingVersionSelectorSheet());
    // The test builds the selector itself from what the manager decided, with the main window as
    // parent.
    selector =
        new ConflictVersionSelectorView(*container(), manager.isShowingVersionSelectorSheet()->errors, window.get());
    selector->open();
    ASSERT_TRUE(waitUntil([&] { return selector && selector->cards().size() == 2; }));
    // With a single conflict there is nothing to count through, so the counter stays hidden.
    EXPECT_FALSE(selector->counterLabel()->isVisible());
    EXPECT_TRUE(selector->findChild<ConflictBoxView *>(QStringLiteral("ConflictBoxView_remote"))->isSelected())
        << "the online copy is the newer one";
    selector->confirmButton()->click();
    ASSERT_TRUE(waitUntil([&] { return !selector; }));
    // The id comes from the copied list, so it can still be read once the mirror's record is gone.
    EXPECT_TRUE(waitUntil([&] { return !mirrorHolds(kConflictsStudioSynchro, studio.first().id()); }));
}

} // namespace
