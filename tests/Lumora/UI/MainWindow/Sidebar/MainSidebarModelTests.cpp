/*
 * Drives the sidebar model through a fake world of cache, router, event tracker, file opener,
 * notifications and a manual clock, and reads back its rows, selection and selector list. The
 * fixture fills the cache, then make() builds and loads the model. Input comes from the cache
 * through publish(), from the current synchronisation through select(), and from router tabs or
 * direct calls on the model. Tests drain pending events before they look at what a publication or
 * a router change did. Rows 0 to 2 are home, activities and storage; row 3 opens the folder.
 */
#include "Lumora/UI/MainWindow/Sidebar/MainSidebarModel.h"
#include "LumoraCore/ServerBridge/Cache/Observation/UsersObservation.h"
#include "LumoraCoreUI/Utils/Previews/PreviewHelper.h"
#include "LumoraCoreUI/Widgets/Sidebar/SidebarItemRole.h"
#include "Platform/Reactive/CurrentValueSubject.h"

#include "support/MainFrameWorld.h"
#include "support/TestSupport.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace Lumora;
using namespace std::chrono_literals;

namespace MainSidebarModelTests {

using Users = LumoraTest::FakeSynchroCache::Users;

// Builds a drive holding one synchronisation with the given number of errors. Error ids are
// derived from the synchronisation's id to keep them apart: synchronisation 5 with 3 errors gets
// 501, 502 and 503, and 0 errors skips the loop.
Drive sidebarDrive(qint32 driveDbId, const QString &name, qint32 synchroDbId, qint32 errors)
{
    Drive drive = LumoraTest::makeDrive(driveDbId, 10, 1);
    drive.name = name;
    Synchro synchro = LumoraTest::makeSynchro(synchroDbId, driveDbId);
    for (qint32 index = 1; index <= errors; ++index)
        synchro.errors.set(synchroDbId * 100 + index, LumoraTest::makeError(synchroDbId * 100 + index, synchroDbId));
    drive.synchros.set(synchroDbId, synchro);
    return drive;
}

Users sidebarTree(std::initializer_list<Drive> drives)
{
    Users users;
    users.set(1, LumoraTest::withAccounts(LumoraTest::makeUser(1),
                                          {LumoraTest::withDrives(LumoraTest::makeAccount(10, 1), drives)}));
    return users;
}

QList<qint64> selectorIds(MainSidebarModel &model)
{
    QList<qint64> ids;
    for (const auto &item : model.selector().items())
        ids << item.synchro.dbId;
    return ids;
}

struct SidebarFixture : testing::Test {
    SidebarFixture()
    {
        world.cache->store(sidebarTree(
            {sidebarDrive(40, QStringLiteral("beta"), 5, 0), sidebarDrive(41, QStringLiteral("Alpha"), 6, 0)}));
    }

    // Being separate from the constructor, it lets a test alter the world first, such as setting
    // holdAnswers before the initial read. The signal is connected before load(), since loading
    // already asks for a row.
    MainSidebarModel &make()
    {
        model = std::make_unique<MainSidebarModel>(
            MainSidebarModel::Selection{current.publisher(),
                                        [this](const UISynchro &synchro) { picked << synchro.dbId; }},
            world.reporting.container);
        tester = std::make_unique<QAbstractItemModelTester>(&model->rows(),
                                                            QAbstractItemModelTester::FailureReportingMode::Fatal);
        // Plays the part of the list view: a row the model asks for comes back as a selection
        // change, which is what moves the router and records the event.
        QObject::connect(model.get(), &MainSidebarModel::selectedRowRequested,
                         [this](std::optional<int> row) { model->selectionDidChange(row); });
        model->load();
        TestSupport::drainEvents();
        // Loading follows the router's first path onto Home, which is recorded like a click.
        EXPECT_EQ(world.events(), QStringList{QStringLiteral("navBar/openHome")});
        world.tracker->tracked.clear();
        return *model;
    }

    // The context of synchronisation `id` as the cache holds it now, with a blocking error if asked.
    std::optional<UISynchroContext> contextOf(qint32 id, bool blocked = false)
    {
        // Reads the snapshot at call time, so call it after a publication to get that
        // publication's data. An unknown id gives nullopt.
        for (const SynchroContext &context : UsersObservation::allSynchros(world.cache->usersSnapshot())) {
            if (context.synchro->dbId != id)
                continue;
            UISynchroContext ui(context, world.english.texts);
            if (blocked)
                ui.blockingError =
                    PreviewHelper::blockingErrorFor(BlockingSynchroError::maintenance, world.english.texts);
            return ui;
        }
        return std::nullopt;
    }

    void select(std::optional<UISynchroContext> context)
    {
        current.send(std::move(context));
        TestSupport::drainEvents();
    }

    // Members are destroyed in reverse order, so the tester goes before the model it watches, and
    // the model before the world and subject it was built on.
    LumoraTest::MainFrameWorld world;
    Platform::CurrentValueSubject<std::optional<UISynchroContext>> current{std::nullopt};
    QList<qint64> picked;
    std::unique_ptr<MainSidebarModel> model;
    std::unique_ptr<QAbstractItemModelTester> tester;
};

} // namespace MainSidebarModelTests

using namespace MainSidebarModelTests;

TEST_F(SidebarFixture, TheFirstListIsTheCachesOrderAndEveryChangeIsSorted)
{
    MainSidebarModel &sidebar = make();
    EXPECT_EQ(selectorIds(sidebar), (QList<qint64>{5, 6}));

    // The new tree differs from the stored one by a single error, yet the list turns from beta,
    // Alpha to Alpha, beta: the publication brings the sorting that the first read did without.
    world.cache->publish(
        sidebarTree({sidebarDrive(40, QStringLiteral("beta"), 5, 1), sidebarDrive(41, QStringLiteral("Alpha"), 6, 0)}));
    TestSupport::drainEvents();
    EXPECT_EQ(selectorIds(sidebar), (QList<qint64>{6, 5}));
}

TEST_F(SidebarFixture, AnInitialReadAnsweredAfterALiveListIsDropped)
{
    // With answers held, the initial read stays pending past make(), so the publication below
    // arrives first.
    world.cache->holdAnswers = true;
    MainSidebarModel &sidebar = make();
    world.cache->publish(
        sidebarTree({sidebarDrive(40, QStringLiteral("beta"), 5, 0), sidebarDrive(41, QStringLiteral("Alpha"), 6, 0),
                     sidebarDrive(42, QStringLiteral("Gamma"), 7, 0)}));
    TestSupport::drainEvents();
    ASSERT_EQ(selectorIds(sidebar), (QList<qint64>{6, 5, 7}));

    // Answers the held first read late. The list must stay as it is: falling back to the older two
    // drives would lose synchronisation 7.
    world.cache->release(0);
    TestSupport::drainEvents();
    EXPECT_EQ(selectorIds(sidebar), (QList<qint64>{6, 5, 7}));
}

TEST_F(SidebarFixture, TheActivityBadgeFollowsTheCurrentSynchronisationsErrorsWithoutAReset)
{
    MainSidebarModel &sidebar = make();
    // A model reset makes Qt views drop their selection, so the badge has to change through
    // dataChanged alone.
    QSignalSpy resets(&sidebar.rows(), &QAbstractItemModel::modelReset);
    QSignalSpy changes(&sidebar.rows(), &QAbstractItemModel::dataChanged);
    select(contextOf(5));
    EXPECT_FALSE(sidebar.activitiesHasError());
    // A first synchronisation enables the open-in-folder row; only the publication's changes count.
    changes.clear();

    // Synchronisation 5 goes from 0 to 3 errors while no new context is sent, so the badge has to
    // follow the cache, and exactly one dataChanged, for row 1, may come of it.
    world.cache->publish(
        sidebarTree({sidebarDrive(40, QStringLiteral("beta"), 5, 3), sidebarDrive(41, QStringLiteral("Alpha"), 6, 0)}));
    TestSupport::drainEvents();
    EXPECT_TRUE(sidebar.rows().index(1, 0).data(SidebarItemRole::showsBadge).toBool());
    ASSERT_EQ(changes.size(), 1);
    EXPECT_EQ(changes.at(0).at(0).value<QModelIndex>().row(), 1);

    select(contextOf(6));
    EXPECT_FALSE(sidebar.rows().index(1, 0).data(SidebarItemRole::showsBadge).toBool());
    EXPECT_EQ(resets.size(), 0);
}

TEST_F(SidebarFixture, ABlockingErrorDisablesAndDeselectsThePagesAndItsEndGoesHome)
{
    MainSidebarModel &sidebar = make();
    select(contextOf(5));
    // Starting from storage, row 2, shows later that the end of the error leads home and not back
    // to the page left.
    sidebar.selectionDidChange(2);
    TestSupport::drainEvents();
    ASSERT_EQ(world.router->currentPath().mainTab, MainViewTab::storage);

    select(contextOf(5, true));
    EXPECT_EQ(sidebar.selectedRow(), std::nullopt);
    // The three pages can't be selected while blocked, but the folder row checked after them stays
    // enabled.
    for (int row = 0; row < 3; ++row)
        EXPECT_FALSE(sidebar.rows().flags(sidebar.rows().index(row, 0)).testFlag(Qt::ItemIsSelectable)) << row;
    EXPECT_TRUE(sidebar.rows().flags(sidebar.rows().index(3, 0)).testFlag(Qt::ItemIsEnabled));
    world.router->setCurrentTab(MainViewTab::blockingError);
    TestSupport::drainEvents();
    EXPECT_EQ(sidebar.selectedRow(), std::nullopt);

    const qsizetype before = world.tracker->tracked.size();
    select(contextOf(5));
    EXPECT_EQ(sidebar.selectedRow(), 0);
    EXPECT_EQ(world.events().mid(before), QStringList{QStringLiteral("navBar/openHome")});
    EXPECT_EQ(world.router->currentPath().mainTab, MainViewTab::home);
}

TEST_F(SidebarFixture, SelectionAndRouterFollowEachOtherOnce)
{
    MainSidebarModel &sidebar = make();
    QList<Path<MainViewTab>> paths;
    const Platform::Cancellable watching =
        world.router->currentPathPublisher().sink([&paths](const auto &path) { paths << path; });
    // Discards whatever subscribing itself delivered, so the counts below start at the next
    // change.
    paths.clear();

    world.router->setCurrentTab(MainViewTab::activities);
    TestSupport::drainEvents();
    EXPECT_EQ(sidebar.selectedRow(), 1);
    EXPECT_EQ(world.events(), QStringList{QStringLiteral("navBar/openActivity")});
    // A second path here would mean that the row change was written back to the router, echoing
    // the tab it came from.
    EXPECT_EQ(paths.size(), 1);

    sidebar.selectionDidChange(2);
    TestSupport::drainEvents();
    EXPECT_EQ(world.router->currentPath().mainTab, MainViewTab::storage);
    EXPECT_EQ(paths.size(), 2);
    EXPECT_EQ(world.events().last(), QStringLiteral("navBar/openStorage"));

    // This tab has no row, and no blocking error was sent in a context, so the selection stays on
    // storage. In the blocking test it is the context that clears it.
    world.router->setCurrentTab(MainViewTab::blockingError);
    TestSupport::drainEvents();
    EXPECT_EQ(sidebar.selectedRow(), 2);
}

TEST_F(SidebarFixture, OnAppearingItSelectsTheRoutersTabAndNoneWhileBlocked)
{
    MainSidebarModel &sidebar = make();
    world.router->setCurrentTab(MainViewTab::storage);
    TestSupport::drainEvents();
    // Deselecting leaves the router on storage, which is what lets willAppear() find row 2 again.
    sidebar.selectionDidChange(std::nullopt);
    sidebar.willAppear();
    EXPECT_EQ(sidebar.selectedRow(), 2);
    EXPECT_EQ(world.router->currentPath().mainTab, MainViewTab::storage);

    select(contextOf(5, true));
    world.router->setCurrentTab(MainViewTab::blockingError);
    TestSupport::drainEvents();
    sidebar.willAppear();
    EXPECT_EQ(sidebar.selectedRow(), std::nullopt);
    EXPECT_EQ(world.router->currentPath().mainTab, MainViewTab::blockingError);
}

TEST_F(SidebarFixture, OpenInFolderRecordsAndOpensTheCurrentFolderWithoutSelecting)
{
    MainSidebarModel &sidebar = make();
    // With nothing current the click opens no folder but is still recorded, which is why two
    // openSyncDir events are expected at the end.
    sidebar.didClick(3);
    EXPECT_TRUE(world.opener->opened.isEmpty());

    select(contextOf(5));
    const std::optional<int> selectedBefore = sidebar.selectedRow();
    sidebar.didClick(3);
    ASSERT_EQ(world.opener->opened.size(), 1);
    EXPECT_EQ(world.opener->opened.at(0), contextOf(5)->synchro.localPath);
    EXPECT_EQ(world.events(),
              (QStringList{QStringLiteral("navBar/openSyncDir"), QStringLiteral("navBar/openSyncDir")}));
    EXPECT_EQ(sidebar.selectedRow(), selectedBefore);
}

TEST_F(SidebarFixture, NotificationsAreThrottledToTheLatestEveryHalfSecond)
{
    MainSidebarModel &sidebar = make();
    QList<std::optional<QString>> shown;
    QObject::connect(&sidebar, &MainSidebarModel::notificationChanged,
                     [&shown](const std::optional<SidebarNotificationState> &state) {
                         shown << (state && state->text ? std::optional<QString>(state->text->text) : std::nullopt);
                     });
    shown.clear();
    // Five notifications 50 ms apart take 250 ms, inside one half-second window. At most two may
    // come through and the last must be "5": texts in between may be lost, but not the newest.
    for (int index = 1; index <= 5; ++index) {
        world.notifications->show(SidebarNotificationState(
            std::nullopt, SidebarNotificationState::NotificationText(QString::number(index), std::nullopt), false,
            std::nullopt));
        TestSupport::drainEvents();
        world.clock->advance(50ms);
    }
    world.clock->advance(500ms);
    TestSupport::drainEvents();
    ASSERT_FALSE(shown.isEmpty());
    EXPECT_LE(shown.size(), 2);
    EXPECT_EQ(shown.last(), QStringLiteral("5"));

    world.notifications->hide();
    TestSupport::drainEvents();
    world.clock->advance(600ms);
    TestSupport::drainEvents();
    EXPECT_EQ(shown.last(), std::nullopt);
}

// Without a synchronisation the open-in-folder action has nothing to open: it looks disabled
// until one is current.
TEST_F(SidebarFixture, OpenInFolderLooksDisabledWithoutASynchronisation)
{
    MainSidebarModel &sidebar = make();
    const QModelIndex openInFolder = sidebar.rows().index(3, 0);
    EXPECT_FALSE(openInFolder.data(SidebarItemRole::isEnabled).toBool());
    select(contextOf(5));
    EXPECT_TRUE(sidebar.rows().index(3, 0).data(SidebarItemRole::isEnabled).toBool());
    EXPECT_TRUE(sidebar.rows().index(0, 0).data(SidebarItemRole::isEnabled).toBool());
    select(std::nullopt);
    EXPECT_FALSE(sidebar.rows().index(3, 0).data(SidebarItemRole::isEnabled).toBool());
}
