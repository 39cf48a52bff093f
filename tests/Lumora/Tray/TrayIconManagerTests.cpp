/*
 * Checks how the tray item follows the synchronisation cache and the panel's appearance, and how
 * its clicks and menu become requests to the application. The manager starts neutral, asks the
 * cache once, and then follows published trees; each delivery is reduced to a state and a tooltip,
 * and the tray is touched only where these differ from what it shows. A recording tray stands in
 * for the system one and keeps each icon and tooltip it is given. Deliveries are queued, so tests
 * drain events before they look, except after a change of appearance, which acts at once.
 */
#include "Lumora/Tray/MonochromeTrayIcon.h"
#include "Lumora/Tray/SystemTrayIcon.h"
#include "Lumora/Tray/TrayIconManager.h"
#include "LumoraResources/Assets/PaletteAppearanceProvider.h"
#include "support/EnglishTexts.h"
#include "support/FakeSynchroCache.h"
#include "support/RecordingTrayIcon.h"
#include "support/ReportingContainer.h"
#include "support/TestSupport.h"
#include "support/UsersTreeValues.h"

#include <QAction>
#include <QImage>
#include <QMenu>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace Lumora;
using namespace LumoraTest;

namespace {

using Users = FakeSynchroCache::Users;

// The last part of the folder is what a tooltip shows when there are several synchronisations:
// "/home/me/Work" becomes "Work".
Synchro synchroIn(qint32 dbId, qint32 rawStatus, const QString &folder)
{
    Synchro synchro = makeSynchro(dbId, 1);
    synchro.localPath = folder;
    synchro.progress = SynchroProgressInfo::placeholder(LMC::SyncStatus{rawStatus});
    return synchro;
}

// One user, one account, one drive holding the given synchronisations.
Users treeOf(std::initializer_list<Synchro> synchros)
{
    Users users;
    users.set(1,
              withAccounts(makeUser(1), {withDrives(makeAccount(1, 1), {withSynchros(makeDrive(1, 1, 1), synchros)})}));
    return users;
}

// Raw status values, turned into LMC::SyncStatus by synchroIn.
constexpr qint32 kRunning = 2;
constexpr qint32 kIdle = 3;
constexpr qint32 kPaused = 5;
constexpr qint32 kError = 8;

// A colour of the picture: the first pixel that is not transparent.
QColor inkOf(const QIcon &icon)
{
    // Only fully opaque pixels count, because the smoothed edges of a drawing are partly
    // transparent and may not give its exact colour. A picture without an opaque pixel gives an
    // invalid colour.
    const QImage image = icon.pixmap(QSize(22, 22)).toImage();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) == 255)
                return image.pixelColor(x, y);
    return {};
}

class TrayIconManagerTest : public ::testing::Test {
protected:
    // Called by each test and not by the fixture's setup, so that a test can first fill the cache
    // or make it hold its answers.
    void create()
    {
        auto tray = std::make_unique<RecordingTrayIcon>();
        // Taken before the tray is moved into the manager, which owns it from then on. The pointer
        // must not be used after the manager is reset.
        trayIcon = tray.get();
        // The text lookup is an aliasing shared_ptr: it points into english but shares the
        // ownership of cache. It does not keep english alive; the fixture does.
        manager = std::make_unique<TrayIconManager>(
            cache, std::make_shared<UsersObservation>(cache->usersPublisher()), appearance,
            std::shared_ptr<const LocalizedTextLookup>(cache, &english.lookup), reporting.container, std::move(tray));
    }

    // Lets the first fetch and every queued delivery run.
    static void settle() { TestSupport::drainEvents(); }

    EnglishTexts english;
    ReportingContainer reporting;
    std::shared_ptr<FakeSynchroCache> cache = std::make_shared<FakeSynchroCache>();
    // Starts with a fixed light appearance, so the colours do not depend on the desktop the tests
    // run on.
    std::shared_ptr<PaletteAppearanceProvider> appearance = [] {
        auto provider = std::make_shared<PaletteAppearanceProvider>();
        provider->setOverride(Appearance::light);
        return provider;
    }();
    RecordingTrayIcon *trayIcon = nullptr;
    // Declared last and so destroyed first, while the cache, the texts and the container it was
    // given still exist.
    std::unique_ptr<TrayIconManager> manager;
};

} // namespace

TEST_F(TrayIconManagerTest, StartsNeutralWithoutTooltipThenShowsTheCachedSynchronisations)
{
    cache->store(treeOf({synchroIn(1, kRunning, QStringLiteral("/home/me/Work"))}));
    create();
    // No event has run yet, so the filled cache has not been seen: one neutral icon, no tooltip,
    // and the item already shown.
    EXPECT_EQ(TrayIconState::Case(manager->state()), TrayIconState::neutral);
    EXPECT_EQ(trayIcon->icons.size(), 1);
    EXPECT_TRUE(trayIcon->toolTips.isEmpty());
    EXPECT_EQ(trayIcon->showCount, 1);

    settle();
    EXPECT_EQ(cache->reads, QStringList{QStringLiteral("getSynchroContexts()")});
    EXPECT_EQ(TrayIconState::Case(manager->state()), TrayIconState::syncing);
    // The neutral icon and then the syncing one. A single synchronisation gets its status as the
    // tooltip, without the folder name.
    EXPECT_EQ(trayIcon->icons.size(), 2);
    EXPECT_EQ(trayIcon->toolTips, QStringList{QStringLiteral("Sync is running")});
}

TEST_F(TrayIconManagerTest, AnEmptyCacheShowsPausedAndSetsNoTooltip)
{
    create();
    settle();
    // No synchronisation at all counts as paused. The tooltip stays empty as it was, so the tray
    // is not asked to set it.
    EXPECT_EQ(TrayIconState::Case(manager->state()), TrayIconState::paused);
    EXPECT_EQ(trayIcon->icons.size(), 2);
    EXPECT_TRUE(trayIcon->toolTips.isEmpty());
    EXPECT_EQ(manager->toolTip(), QString());
}

TEST_F(TrayIconManagerTest, FollowsThePublishedTreeAndSetsOnlyWhatChanged)
{
    create();
    settle();
    // Counts are compared with this start, which already includes the neutral and the paused icon.
    const qsizetype iconsBefore = trayIcon->icons.size();

    cache->publish(treeOf({synchroIn(1, kRunning, QStringLiteral("/home/me/Work")),
                           synchroIn(2, kError, QStringLiteral("/home/me/Photos"))}));
    settle();
    // One running and one failed: running wins for the icon, while the tooltip still names the
    // error on its own line.
    EXPECT_EQ(TrayIconState::Case(manager->state()), TrayIconState::syncing);
    EXPECT_EQ(trayIcon->icons.size(), iconsBefore + 1);
    EXPECT_EQ(trayIcon->toolTips.last(), QStringLiteral("Work - Sync is running\nPhotos - An error occurred"));
    const qsizetype toolTipsBefore = trayIcon->toolTips.size();

    // An equal tree, built anew, and a change the tray does not show: nothing reaches the panel.
    cache->publish(treeOf({synchroIn(1, kRunning, QStringLiteral("/home/me/Work")),
                           synchroIn(2, kError, QStringLiteral("/home/me/Photos"))}));
    Users renamed = treeOf({synchroIn(1, kRunning, QStringLiteral("/home/me/Work")),
                            synchroIn(2, kError, QStringLiteral("/home/me/Photos"))});
    // The user is copied, changed and stored again under the same key, so the tree differs
    // although its synchronisations do not.
    User user = *renamed.value(1);
    user.name = QStringLiteral("renamed");
    renamed.set(1, user);
    cache->publish(renamed);
    settle();
    EXPECT_EQ(trayIcon->icons.size(), iconsBefore + 1);
    EXPECT_EQ(trayIcon->toolTips.size(), toolTipsBefore);

    // The running one goes idle: error wins now, and both icon and tooltip change once.
    cache->publish(treeOf({synchroIn(1, kIdle, QStringLiteral("/home/me/Work")),
                           synchroIn(2, kError, QStringLiteral("/home/me/Photos"))}));
    settle();
    EXPECT_EQ(TrayIconState::Case(manager->state()), TrayIconState::error);
    EXPECT_EQ(trayIcon->icons.size(), iconsBefore + 2);
    EXPECT_EQ(trayIcon->toolTips.size(), toolTipsBefore + 1);

    // A tooltip change with the same overall state leaves the icon alone.
    cache->publish(treeOf({synchroIn(1, kPaused, QStringLiteral("/home/me/Work")),
                           synchroIn(2, kError, QStringLiteral("/home/me/Photos"))}));
    settle();
    EXPECT_EQ(TrayIconState::Case(manager->state()), TrayIconState::error);
    EXPECT_EQ(trayIcon->icons.size(), iconsBefore + 2);
    // Paused and failed still give error, so only the first line of the tooltip differs from the
    // one before.
    EXPECT_EQ(trayIcon->toolTips.last(), QStringLiteral("Work - Sync is paused\nPhotos - An error occurred"));
}

TEST_F(TrayIconManagerTest, WhicheverDeliversLastSetsTheItem)
{
    // Keeps the first fetch unanswered, so that a published tree can overtake it.
    cache->holdAnswers = true;
    create();
    settle();
    cache->publish(treeOf({synchroIn(1, kRunning, QStringLiteral("/home/me/Work"))}));
    settle();
    EXPECT_EQ(TrayIconState::Case(manager->state()), TrayIconState::syncing);

    // The first fetch completes late, with the cache as it was when it asked.
    cache->store(Users());
    cache->release(0);
    settle();
    // The late answer replaces the newer published state: deliveries are applied as they arrive
    // and are not ordered by age.
    EXPECT_EQ(TrayIconState::Case(manager->state()), TrayIconState::paused);
}

TEST_F(TrayIconManagerTest, AFetchCompletingAfterTheManagerIsGoneDoesNothing)
{
    cache->holdAnswers = true;
    create();
    settle();
    // Makes sure that a fetch is really pending, as the rest of the test would prove nothing
    // without one.
    ASSERT_EQ(cache->reads, QStringList{QStringLiteral("getSynchroContexts()")}) << "the first fetch is still out";
    ASSERT_GT(cache->subscriberCount(), 0u);
    // Drops the lines logged so far, so the last check sees only what happens after the manager is
    // gone.
    reporting.clear();

    manager.reset();
    EXPECT_EQ(cache->subscriberCount(), 0u) << "nothing of the manager listens any more";
    cache->store(treeOf({synchroIn(1, kRunning, QStringLiteral("/home/me/Work"))}));
    // Answers the pending fetch when nobody is left to receive it; the event run after it would
    // bring out a callback that still reached for the manager.
    cache->release(0);
    settle();
    cache->publish(treeOf({synchroIn(1, kPaused, QStringLiteral("/home/me/Work"))}));
    settle();
    EXPECT_EQ(cache->reads.size(), 1) << "and nothing is asked again";
    EXPECT_TRUE(reporting.logMessages().isEmpty()) << qPrintable(reporting.logMessages().join(u'\n'));
}

TEST_F(TrayIconManagerTest, DrawsTheIconInThePanelsColourAndRedrawsOnlyForANewAppearance)
{
    create();
    settle();
    EXPECT_EQ(inkOf(trayIcon->icons.last()), MonochromeTrayIcon::colorFor(Appearance::light));
    const qsizetype iconsBefore = trayIcon->icons.size();

    // No events are drained here: the new icon has to be there as soon as the override is set.
    appearance->setOverride(Appearance::dark);
    EXPECT_EQ(trayIcon->icons.size(), iconsBefore + 1);
    EXPECT_EQ(inkOf(trayIcon->icons.last()), MonochromeTrayIcon::colorFor(Appearance::dark));
    EXPECT_NE(MonochromeTrayIcon::colorFor(Appearance::dark), MonochromeTrayIcon::colorFor(Appearance::light));
    EXPECT_TRUE(trayIcon->toolTips.isEmpty());

    // An appearance that is not new, and a tree that changes nothing shown.
    appearance->setOverride(Appearance::dark);
    // The tree was empty before, so publishing an empty one leaves both state and tooltip the
    // same.
    cache->publish(Users());
    settle();
    EXPECT_EQ(trayIcon->icons.size(), iconsBefore + 1);
}

TEST_F(TrayIconManagerTest, AStateAndAppearanceShownAgainReuseTheIconDrawnForThem)
{
    create();
    settle();
    // Copies of one QIcon share a cache key and an icon drawn anew gets another, so equal keys
    // show that the drawing was reused.
    const qint64 light = trayIcon->icons.last().cacheKey();
    appearance->setOverride(Appearance::dark);
    const qint64 dark = trayIcon->icons.last().cacheKey();
    appearance->setOverride(Appearance::light);
    // Light to dark and back: the tray is given an icon each time, but it is the one drawn earlier
    // for this state and appearance.
    EXPECT_EQ(trayIcon->icons.last().cacheKey(), light);
    appearance->setOverride(Appearance::dark);
    EXPECT_EQ(trayIcon->icons.last().cacheKey(), dark);
    EXPECT_NE(light, dark);
}

TEST_F(TrayIconManagerTest, ALeftClickAsksForTheWindowsOnce)
{
    create();
    // The spies need the manager, so they come after create and before the clicks.
    QSignalSpy front(manager.get(), &TrayIconManager::bringWindowsToFrontRequested);
    QSignalSpy open(manager.get(), &TrayIconManager::openAppRequested);
    Q_EMIT trayIcon->activated(QSystemTrayIcon::Trigger);
    EXPECT_EQ(front.count(), 1);
    // The other ways of activating the item are ignored. A double click in particular must not ask
    // a second time for windows.
    for (auto reason : {QSystemTrayIcon::Context, QSystemTrayIcon::DoubleClick, QSystemTrayIcon::MiddleClick,
                        QSystemTrayIcon::Unknown})
        Q_EMIT trayIcon->activated(reason);
    EXPECT_EQ(front.count(), 1);
    EXPECT_EQ(open.count(), 0);
}

TEST_F(TrayIconManagerTest, TheContextMenuHasTheThreeItemsInOrder)
{
    create();
    ASSERT_NE(trayIcon->contextMenu, nullptr);
    // The tray holds the manager's own menu, so what is checked on the one holds for the other.
    EXPECT_EQ(trayIcon->contextMenu, manager->menu());
    EXPECT_EQ(manager->menu()->objectName(), QStringLiteral("statusBarMenu"));

    struct Item {
        const char *name;
        const char *text;
        QKeySequence shortcut;
        // A pointer to the signal lets one loop spy on a different signal for each item.
        void (TrayIconManager::*signal)();
    };
    const Item items[] = {
        {"statusBarOpenApp", "Open Lumora", QKeySequence(), &TrayIconManager::openAppRequested},
        {"statusBarSettings", "Settings", QKeySequence(), &TrayIconManager::openSettingsRequested},
        {"statusBarQuitApp", "Quit", QKeySequence(Qt::CTRL | Qt::Key_Q), &TrayIconManager::quitRequested},
    };
    const QList<QAction *> actions = manager->menu()->actions();
    // Stops here unless there are three, since the loop indexes the list directly.
    ASSERT_EQ(actions.size(), 3);
    for (int i = 0; i < 3; ++i) {
        const Item &item = items[i];
        EXPECT_EQ(actions[i]->objectName(), QString::fromLatin1(item.name));
        EXPECT_EQ(actions[i]->text(), QString::fromLatin1(item.text));
        EXPECT_EQ(actions[i]->shortcut(), item.shortcut) << item.name;
        // Finding the action by name also shows that it is a child of the menu and so is deleted
        // along with it.
        EXPECT_EQ(manager->menu()->findChild<QAction *>(QString::fromLatin1(item.name)), actions[i]);

        QSignalSpy spy(manager.get(), item.signal);
        // A menu item asks for its own action only; bringing the windows to the front is left to
        // the left click.
        QSignalSpy front(manager.get(), &TrayIconManager::bringWindowsToFrontRequested);
        actions[i]->trigger();
        EXPECT_EQ(spy.count(), 1) << item.name;
        EXPECT_EQ(front.count(), 0) << item.name;
    }
}

TEST_F(TrayIconManagerTest, TellsWhetherThereIsATray)
{
    create();
    EXPECT_TRUE(manager->isSystemTrayAvailable());
    // Changed after construction on purpose: the manager has to ask the tray each time and not
    // remember its first answer.
    trayIcon->available = false;
    EXPECT_FALSE(manager->isSystemTrayAvailable());
}

TEST(SystemTrayIconTest, PassesTheSystemIconsClicksAndSettingsThrough)
{
    SystemTrayIcon tray;
    // The wrapped icon is reached through its object name, so that name is part of what this test
    // relies on.
    auto *system = tray.findChild<QSystemTrayIcon *>(QStringLiteral("statusBarTrayIcon"));
    ASSERT_NE(system, nullptr);
    QSignalSpy activated(&tray, &TrayIcon::activated);
    Q_EMIT system->activated(QSystemTrayIcon::Trigger);
    ASSERT_EQ(activated.count(), 1);
    // The reason has to arrive unchanged, because the manager acts on Trigger alone.
    EXPECT_EQ(activated.first().first().value<QSystemTrayIcon::ActivationReason>(), QSystemTrayIcon::Trigger);

    tray.setToolTip(QStringLiteral("Sync is paused"));
    EXPECT_EQ(system->toolTip(), QStringLiteral("Sync is paused"));
    QMenu menu;
    tray.setContextMenu(&menu);
    EXPECT_EQ(system->contextMenu(), &menu);
    // The menu is a local declared after the tray and is destroyed first, so it is detached before
    // that happens.
    tray.setContextMenu(nullptr);
    // Compared with Qt's own answer and not with a fixed value, since it depends on the desktop
    // the test runs on.
    EXPECT_EQ(tray.isSystemTrayAvailable(), QSystemTrayIcon::isSystemTrayAvailable());
    EXPECT_EQ(SystemTrayIcon::systemTrayAvailable(), QSystemTrayIcon::isSystemTrayAvailable());
}
