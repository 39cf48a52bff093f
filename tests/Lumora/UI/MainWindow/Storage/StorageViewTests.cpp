/*
 * Runs the storage page as a widget against a fake storage service and follows what the user sees
 * from loading to loaded, on a switch of synchronisation, on a missing volume and on the Manage
 * button. StorageWorld fills the services, then builds the MainViewModel that names the current
 * synchronisation; the page fetches for that id when shown and redraws when the fake publishes.
 * Tests reach the widgets by object name and drain the event queue after each publication or
 * switch, because the page catches up through queued events.
 */
#include "Lumora/Routers/PreferencesViewTab.h"
#include "Lumora/Routers/ViewRouter.h"
#include "Lumora/UI/MainWindow/MainView/MainViewModel.h"
#include "Lumora/UI/MainWindow/Storage/StorageBlock/StorageBarView.h"
#include "Lumora/UI/MainWindow/Storage/StorageBlock/StorageBlockItemView.h"
#include "Lumora/UI/MainWindow/Storage/StorageBlock/StorageItemCell.h"
#include "Lumora/UI/MainWindow/Storage/StorageSectionView.h"
#include "Lumora/UI/MainWindow/Storage/StorageView.h"
#include "Lumora/UI/MainWindow/Storage/StorageViewModel.h"
#include "LumoraCoreUI/Widgets/Content/ContentUnavailableView.h"
#include "LumoraCoreUI/Widgets/Labels/RedactedPlaceholder.h"
#include "LumoraCoreUI/Widgets/Progress/Spinner.h"
#include "support/PreferencesWindowServices.h"
#include "support/RecordingAppDelegate.h"
#include "support/TestSupport.h"
#include "support/UsersTreeValues.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <stdexcept>

using namespace Lumora;

namespace StorageViewTests {

constexpr qint64 kGB = 1000LL * 1000 * 1000;
// Each is a part's id, its name and colour joined, and serves as the suffix of the object names of
// its bar segment and its cell.
const QString kLumoraPart = QStringLiteral("Lumora files stored on your device_blue");
const QString kOtherPart = QStringLiteral("Other files_purple");
const QString kFreePart = QStringLiteral("Free space_gray");

// Synchronisations 5 and 6 of drive 40, user 1 (or none); the storage service is a fake, the
// application records what it is asked, the preferences router is the real one.
struct StorageWorld {
    StorageWorld() : StorageWorld(true) {}
    // Without synchronisations the cache stays empty, so the model has no current drive, user or
    // synchronisation.
    explicit StorageWorld(bool withSynchros)
    {
        // The factory keeps a shared copy of the recorder, so the application resolved from the
        // container is the one whose calls the tests read.
        services.container().store(
            QuorvantixDI::Factory::of<AppDelegating>([a = app](const auto &, auto &) { return a; }));
        if (withSynchros) {
            // One chain of user 1, account 2 and drive 40, with synchronisations 5 and 6 under it.
            services.cache->store(
                {{1, LumoraTest::withAccounts(
                         LumoraTest::makeUser(1),
                         {LumoraTest::withDrives(LumoraTest::makeAccount(2, 1),
                                                 {LumoraTest::withSynchros(LumoraTest::makeDrive(40, 2, 1),
                                                                           {LumoraTest::makeSynchro(5, 40),
                                                                            LumoraTest::makeSynchro(6, 40)})})})}});
        }
        // Built after the cache is filled and the recorder registered, then given a turn of events
        // to settle on a current synchronisation.
        model = std::make_unique<MainViewModel>(services.container(), nullptr);
        TestSupport::drainEvents();
    }

    // The page, shown at a size where the bar is 500 points wide or so.
    std::unique_ptr<StorageView> showPage()
    {
        auto page = std::make_unique<StorageView>(*model, services.container(), nullptr);
        page->resize(640, 480);
        page->show();
        TestSupport::drainEvents();
        return page;
    }

    // 200 GB free, 299 GB of other files and by default 1 GB synchronised; passing no value leaves
    // that last size unknown.
    static VolumeStorageData volume(std::optional<qint64> lumora = 1 * kGB)
    {
        return {QStringLiteral("/data"), 200 * kGB, 299 * kGB, lumora};
    }

    // Needs a current synchronisation, since it dereferences the optional. The id is narrowed to
    // the type the storage service uses as a key.
    qint32 currentId() const { return qint32(model->currentSynchro()->dbId); }

    LumoraTest::PreferencesWindowServices services;
    std::shared_ptr<LumoraTest::RecordingAppDelegate> app = std::make_shared<LumoraTest::RecordingAppDelegate>();
    // Declared last so that it goes first, while the services it was built from still exist.
    std::unique_ptr<MainViewModel> model;
};

// Null when no child has that name and type, so callers assert first where a miss is plausible.
template <class T = QWidget>
T *child(const QWidget &page, const QString &name)
{
    return page.findChild<T *>(name);
}

// The part's segment as a fraction of the bar, which keeps the checks independent of the bar's
// exact width in points.
qreal shareOf(const QWidget &page, const QString &part)
{
    const auto *bar = child<StorageBarView>(page, QStringLiteral("StorageBarView"));
    return qreal(child(*bar, QStringLiteral("StorageBlockItemView_") + part)->width()) / bar->width();
}

TEST(StorageView, TheFirstFetchGoesFromLoadingThroughPartialToLoaded)
{
    StorageWorld world;
    ASSERT_TRUE(world.model->currentSynchro());
    const qint32 current = world.currentId();
    // As the service does on a first fetch: the volume's figures at once, the files' size later.
    world.services.storage->onFetch = [&](qint32 id) {
        world.services.storage->publish(id, world.volume(std::nullopt));
    };
    // The fetch itself ends in an error after its publication, and the partial figures are still
    // expected on the page.
    world.services.storage->fetchFailure = std::make_exception_ptr(std::runtime_error("no answer yet"));

    // Loading until shown: the device's default name and a spinner.
    auto page = std::make_unique<StorageView>(*world.model, world.services.container(), nullptr);
    auto *section = child<StorageSectionView>(*page, QStringLiteral("StorageSectionView"));
    ASSERT_TRUE(section);
    EXPECT_EQ(section->titleLabel()->text(), QStringLiteral("This computer"));
    // isHidden rather than isVisible, because no child counts as visible until its window is
    // shown.
    EXPECT_FALSE(section->spinner()->isHidden());
    EXPECT_TRUE(section->usageLabel()->isHidden());
    // Creating the page asks for nothing; the fetch comes with showing it.
    EXPECT_TRUE(world.services.storage->fetched.isEmpty());
    page->resize(640, 480);
    page->show();
    TestSupport::drainEvents();
    EXPECT_EQ(world.services.storage->fetched, QList<qint32>{current});
    // Partial: the volume is named and two parts are sized, the synchronised files still load.
    EXPECT_EQ(section->titleLabel()->text(), QStringLiteral("/data"));
    EXPECT_TRUE(section->spinner()->isVisible());
    EXPECT_FALSE(section->usageLabel()->isVisible());
    // An unknown size takes the minimum of 1 %. The tolerance, about 2.5 points on a bar of 500,
    // absorbs the rounding to whole pixels.
    EXPECT_NEAR(shareOf(*page, kLumoraPart), 0.01, 0.005);
    auto *lumoraCell = child<StorageItemCell>(*page, QStringLiteral("StorageItemCell_") + kLumoraPart);
    ASSERT_TRUE(lumoraCell);
    // While the size is unknown, the label holds a placeholder text and is drawn redacted.
    EXPECT_TRUE(lumoraCell->sizeLabel()->isRedacted());
    EXPECT_EQ(lumoraCell->sizeLabel()->text(), QStringLiteral("-0 GB-"));
    EXPECT_EQ(child(*page, QStringLiteral("StorageBlockItemView_") + kLumoraPart)->toolTip(),
              QStringLiteral("Loading space usage…"));
    auto *freeCell = child<StorageItemCell>(*page, QStringLiteral("StorageItemCell_") + kFreePart);
    EXPECT_FALSE(freeCell->sizeLabel()->isRedacted());
    EXPECT_EQ(freeCell->sizeLabel()->text(), QStringLiteral("200 GB"));

    world.services.storage->publish(current, world.volume());
    TestSupport::drainEvents();
    EXPECT_FALSE(section->spinner()->isVisible());
    EXPECT_TRUE(section->usageLabel()->isVisible());
    EXPECT_EQ(section->usageLabel()->text(), QStringLiteral("300 GB on 500 GB used"));
    // 1 GB of 500 GB is 0.2 %, raised to the same 1 % as while loading, so this segment does not
    // jump when its size comes in.
    EXPECT_NEAR(shareOf(*page, kLumoraPart), 0.01, 0.005);
    // 299 of 500 GB.
    EXPECT_NEAR(shareOf(*page, kOtherPart), 0.598, 0.005);
    EXPECT_FALSE(lumoraCell->sizeLabel()->isRedacted());
    const QWidget *other = child(*page, QStringLiteral("StorageBlockItemView_") + kOtherPart);
    EXPECT_EQ(other->toolTip(), QStringLiteral("Other files: 299 GB"));
    // A segment has no text of its own, so its tooltip doubles as the name for screen readers.
    EXPECT_EQ(other->accessibleName(), other->toolTip());
    EXPECT_EQ(lumoraCell->accessibleName(), QStringLiteral("Lumora files stored on your device"));
    EXPECT_EQ(lumoraCell->accessibleDescription(), QStringLiteral("1 GB"));
}

TEST(StorageView, HeldFiguresShowAtOnceAndASwitchKeepsThemUntilTheNewOnesCome)
{
    StorageWorld world;
    const qint32 first = world.currentId();
    // Takes whichever of 5 and 6 is not current, so the test does not depend on which one the
    // model chose.
    const qint32 second = first == 5 ? 6 : 5;
    // Put into the service's data before the page exists, so the figures are already held when it
    // is first shown.
    world.services.storage->data.insert(first, world.volume());
    auto page = world.showPage();
    auto *section = child<StorageSectionView>(*page, QStringLiteral("StorageSectionView"));
    EXPECT_EQ(section->usageLabel()->text(), QStringLiteral("300 GB on 500 GB used"));

    // Another synchronisation: fetched again; its figures replace the others only once they come.
    world.model->setCurrentSynchro(UISynchro(LumoraTest::makeSynchro(second, 40)));
    TestSupport::drainEvents();
    // Confirms that the switch took effect; the checks below would mean little otherwise.
    ASSERT_EQ(world.currentId(), second);
    EXPECT_EQ(world.services.storage->fetched, (QList<qint32>{first, second}));
    EXPECT_EQ(section->usageLabel()->text(), QStringLiteral("300 GB on 500 GB used"));
    // Late figures for the synchronisation just left: the page must drop them and keep the earlier
    // title.
    world.services.storage->publish(first, VolumeStorageData{QStringLiteral("/other"), 1, 1, 1});
    TestSupport::drainEvents();
    EXPECT_EQ(section->titleLabel()->text(), QStringLiteral("/data"));
    world.services.storage->publish(second, VolumeStorageData{QStringLiteral("/home"), 2 * kGB, 1 * kGB, 1 * kGB});
    TestSupport::drainEvents();
    EXPECT_EQ(section->titleLabel()->text(), QStringLiteral("/home"));
    // 1 + 1 = 2 GB used, plus 2 GB free, makes 4 GB in all.
    EXPECT_EQ(section->usageLabel()->text(), QStringLiteral("2 GB on 4 GB used"));

    // Off screen, a change of synchronisation fetches nothing.
    page->hide();
    world.model->setCurrentSynchro(UISynchro(LumoraTest::makeSynchro(first, 40)));
    TestSupport::drainEvents();
    // Still the two fetches from before, none for the switch made while hidden.
    EXPECT_EQ(world.services.storage->fetched.size(), 2);
}

TEST(StorageView, SwitchingBackShowsTheHeldFiguresOfTheSynchronisationAtOnce)
{
    StorageWorld world;
    const qint32 first = world.currentId();
    const qint32 second = first == 5 ? 6 : 5;
    // As the service does: every fetch sends the whole dictionary again, unchanged when the
    // figures are.
    world.services.storage->onFetch = [&](qint32) {
        world.services.storage->subject.send(world.services.storage->data);
    };
    // Published before the page is shown, so the first synchronisation has figures to return to.
    world.services.storage->publish(first, world.volume());
    auto page = world.showPage();
    auto *section = child<StorageSectionView>(*page, QStringLiteral("StorageSectionView"));
    auto *missing = child<ContentUnavailableView>(*page, QStringLiteral("QXContentUnavailableView"));
    ASSERT_TRUE(section && missing);

    // The second's volume is missing; back on the first, its figures show again.
    world.model->setCurrentSynchro(UISynchro(LumoraTest::makeSynchro(second, 40)));
    TestSupport::drainEvents();
    // The failure is stored under the second's id, next to the first's figures, and must affect
    // the page only while the second is current.
    world.services.storage->publish(second, StorageDataError::cannotGetVolumeInfo);
    TestSupport::drainEvents();
    EXPECT_TRUE(missing->isVisible());
    world.model->setCurrentSynchro(UISynchro(LumoraTest::makeSynchro(first, 40)));
    TestSupport::drainEvents();
    // The first's figures also end the missing volume state, with no new publication for it.
    EXPECT_FALSE(missing->isVisible());
    EXPECT_EQ(section->titleLabel()->text(), QStringLiteral("/data"));

    // The second with figures of its own, then back: the first's, not the second's.
    world.model->setCurrentSynchro(UISynchro(LumoraTest::makeSynchro(second, 40)));
    TestSupport::drainEvents();
    world.services.storage->publish(second, VolumeStorageData{QStringLiteral("/home"), 2 * kGB, 1 * kGB, 1 * kGB});
    TestSupport::drainEvents();
    EXPECT_EQ(section->titleLabel()->text(), QStringLiteral("/home"));
    world.model->setCurrentSynchro(UISynchro(LumoraTest::makeSynchro(first, 40)));
    TestSupport::drainEvents();
    // Both synchronisations now have figures, so this tells the current entry apart from the one
    // published last.
    EXPECT_EQ(section->titleLabel()->text(), QStringLiteral("/data"));
    EXPECT_EQ(section->usageLabel()->text(), QStringLiteral("300 GB on 500 GB used"));
}

TEST(StorageView, AMissingVolumeOffersRetryUntilASuccessReplacesIt)
{
    StorageWorld world;
    const qint32 current = world.currentId();
    auto page = world.showPage();
    auto *form = child(*page, QStringLiteral("storageForm"));
    EXPECT_TRUE(form->isVisible());
    // The placeholder exists from the start and is only hidden, so it can be looked up before any
    // failure.
    EXPECT_FALSE(child(*page, QStringLiteral("QXContentUnavailableView"))->isVisible());

    world.services.storage->publish(current, StorageDataError::cannotGetVolumeInfo);
    TestSupport::drainEvents();
    auto *missing = child<ContentUnavailableView>(*page, QStringLiteral("QXContentUnavailableView"));
    ASSERT_TRUE(missing);
    EXPECT_TRUE(missing->isVisible());
    // The form and the placeholder replace each other; exactly one is visible at each check in
    // this test.
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(missing->titleLabel()->text(), QStringLiteral("The volume is not accessible"));
    auto *retry = child<QPushButton>(*page, QStringLiteral("buttonRetry"));
    ASSERT_TRUE(retry);
    EXPECT_EQ(retry->text(), QStringLiteral("Retry"));

    // Set only now, so the fetch made when the page was shown left it loading and the retry is the
    // one that succeeds.
    world.services.storage->onFetch = [&](qint32 id) { world.services.storage->publish(id, world.volume()); };
    retry->click();
    TestSupport::drainEvents();
    // One fetch from showing the page and one from the retry, both for the same id.
    EXPECT_EQ(world.services.storage->fetched, (QList<qint32>{current, current}));
    EXPECT_FALSE(missing->isVisible());
    EXPECT_TRUE(form->isVisible());
    // A synchronisation the cache no longer knows changes nothing.
    world.services.storage->publish(current, StorageDataError::cannotGetSynchroInfo);
    TestSupport::drainEvents();
    EXPECT_TRUE(form->isVisible());
}

struct ManageCase {
    const char *name;
    bool withSynchro;
    int presses;
    // What the recording application is expected to have been asked, in order.
    QStringList calls;
    // The expected depth of the router's path after the last press.
    int details;
};

// The path is set anew on each press, not extended: pressing twice asks for the window twice but
// still leaves two details, not four. Without a synchronisation there is no drive to point at, so
// the path stops one level earlier on the accounts tab.
TEST(StorageView, ManageOpensThePreferencesOnTheDrivesPageOnce)
{
    const ManageCase cases[] = {
        {"with drive and user", true, 1, {QStringLiteral("openPreferencesWindow")}, 2},
        {"pressed twice",
         true,
         2,
         {QStringLiteral("openPreferencesWindow"), QStringLiteral("openPreferencesWindow")},
         2},
        {"without a synchronisation", false, 1, {QStringLiteral("openPreferencesWindow")}, 1},
    };
    for (const ManageCase &entry : cases) {
        SCOPED_TRACE(entry.name);
        StorageWorld world(entry.withSynchro);
        ASSERT_EQ(world.model->currentSynchro().has_value(), entry.withSynchro);
        auto page = world.showPage();
        auto *manage = child<QPushButton>(*page, QStringLiteral("buttonManage"));
        ASSERT_TRUE(manage);
        EXPECT_EQ(manage->text(), QStringLiteral("Manage"));
        for (int press = 0; press < entry.presses; ++press)
            manage->click();
        // A repeated press must still ask for the window, even though the path stays the same.
        EXPECT_EQ(world.app->calls, entry.calls);
        const auto &path = world.services.preferencesRouter->currentPath();
        EXPECT_EQ(path.mainTab, PreferencesViewTab::accounts);
        ASSERT_EQ(path.details.size(), entry.details);
        if (entry.withSynchro) {
            // The deepest level is the page of the current drive, for the current user.
            EXPECT_EQ(path.details.last(), PreferencesViewDetail::syncedLumora(*world.model->currentDrive(),
                                                                               world.model->currentUser()->dbId));
        }
    }
}

// The names of the widgets Tab goes through, once round.
QStringList reachedByTab(QWidget &page)
{
    // Focus follows the active window, so without this the focus widget could be null or belong
    // elsewhere.
    QApplication::setActiveWindow(&page);
    QStringList names;
    const QWidget *first = nullptr;
    // The limit ends the walk if the focus never comes back to the first widget, for instance when
    // it gets stuck in a loop further on.
    for (int step = 0; step < 20; ++step) {
        // Nothing may have the focus at the start, so the first key then goes to the page itself.
        QWidget *from = QApplication::focusWidget() ? QApplication::focusWidget() : &page;
        QTest::keyClick(from, Qt::Key_Tab);
        const QWidget *focused = QApplication::focusWidget();
        // Back at the first widget the round is complete, and it is not listed twice.
        if (!focused || focused == first)
            break;
        if (!first)
            first = focused;
        names << focused->objectName();
    }
    return names;
}

TEST(StorageView, RetryAndManageAreReachedByTab)
{
    StorageWorld world;
    auto page = world.showPage();
    // While the form is showing, Manage has to be part of the round.
    EXPECT_TRUE(reachedByTab(*page).contains(QStringLiteral("buttonManage")));
    EXPECT_EQ(child(*page, QStringLiteral("buttonManage"))->accessibleName(), QStringLiteral("Manage"));

    world.services.storage->publish(world.currentId(), StorageDataError::cannotGetVolumeInfo);
    TestSupport::drainEvents();
    // The missing volume hides the form and Tab skips hidden widgets, so the second round runs
    // through the placeholder, where Retry must be reachable.
    EXPECT_TRUE(reachedByTab(*page).contains(QStringLiteral("buttonRetry")));
    EXPECT_EQ(child(*page, QStringLiteral("buttonRetry"))->accessibleName(), QStringLiteral("Retry"));
}

} // namespace StorageViewTests
