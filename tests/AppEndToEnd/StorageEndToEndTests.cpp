#include "Lumora/Routers/MainViewTab.h"
#include "Lumora/Routers/PreferencesViewTab.h"
#include "Lumora/Routers/ViewRouter.h"
#include "Lumora/UI/MainWindow/Storage/StorageSectionView.h"
#include "Lumora/UI/MainWindow/Storage/StorageView.h"
#include "LumoraCoreUI/Widgets/Content/ContentUnavailableView.h"
#include "LumoraCoreUI/Widgets/Progress/Spinner.h"
#include "MainContentEndToEnd.h"
#include "StandinScenarioFile.h"

#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QStorageInfo>

namespace {

using namespace Lumora;

// The storage tab of the main window in front of the stand-in, whose synchronisations' folders
// are made under a root of the test's own; the application's delegate is the real one.
class StorageEndToEnd : public AppEndToEnd::MainContentEndToEnd {
protected:
    StorageView *showStorageTab()
    {
        container()->resolve<ViewRouter<MainViewTab>>()->setCurrentTab(MainViewTab::storage);
        StorageView *page = nullptr;
        waitUntil([&] { return (page = window->findChild<StorageView *>(QStringLiteral("StorageView"))); });
        return page;
    }
};

TEST_F(StorageEndToEnd, TheVolumeOfTheSyncRootThenAnotherSynchronisationAMissingVolumeAndManage)
{
    const QString root = temporary.filePath(QStringLiteral("synchronised"));
    startStandin(EndToEnd::standinScenario("storage-size-slow.json"),
                 {QStringLiteral("--world"), QStringLiteral(LUMORA_TEST_WORLDS "/MissingVolume.json"),
                  QStringLiteral("--sync-root"), root});
    ASSERT_TRUE(connect());
    openMainContent();
    ASSERT_FALSE(HasFatalFailure());
    select(1);
    StorageView *page = showStorageTab();
    ASSERT_NE(page, nullptr);
    StorageSectionView *section = page->section();

    // The volume that holds the root is named at once; the synchronised files' size comes late.
    const QString volume = QStorageInfo(root).displayName();
    ASSERT_FALSE(volume.isEmpty());
    ASSERT_TRUE(waitUntil([&] { return section->titleLabel()->text() == volume; }))
        << section->titleLabel()->text().toStdString();
    EXPECT_TRUE(section->spinner()->isVisible());
    ASSERT_TRUE(waitUntil([&] { return section->usageLabel()->isVisible(); }));
    EXPECT_FALSE(section->spinner()->isVisible());
    EXPECT_TRUE(section->usageLabel()->text().endsWith(QStringLiteral(" used")));

    // Another synchronisation fetches again.
    const qsizetype sizeRequests = requestCount(RequestNum::SYNC_OFFLINE_FILES_SIZE);
    select(2);
    EXPECT_TRUE(waitUntil([&] { return requestCount(RequestNum::SYNC_OFFLINE_FILES_SIZE) > sizeRequests; }));

    // The synchronisation whose folder no volume holds: the message with "Retry".
    select(3);
    ASSERT_TRUE(waitUntil([&] { return page->missingVolume()->isVisible(); }));
    EXPECT_FALSE(page->form()->isVisible());
    auto *retry = page->findChild<QPushButton *>(QStringLiteral("buttonRetry"));
    ASSERT_NE(retry, nullptr);
    EXPECT_TRUE(retry->isVisible());
    retry->click();
    TestSupport::drainEvents();
    EXPECT_TRUE(page->missingVolume()->isVisible());

    // Back on a real volume, "Manage" leaves the preferences on the drive's page, once.
    select(1);
    ASSERT_TRUE(waitUntil([&] { return page->form()->isVisible(); }));
    auto *manage = page->findChild<QPushButton *>(QStringLiteral("buttonManage"));
    ASSERT_NE(manage, nullptr);
    manage->click();
    manage->click();
    const auto router = container()->resolve<ViewRouter<PreferencesViewTab>>();
    const auto &path = router->currentPath();
    EXPECT_EQ(path.mainTab, PreferencesViewTab::accounts);
    ASSERT_EQ(path.details.size(), 2);
    ASSERT_NE(path.details.last().syncedDrive(), nullptr);
    EXPECT_EQ(path.details.last().syncedDrive()->drive.dbId, 1);
    EXPECT_EQ(path.details.last().syncedDrive()->userDbId, controller->viewModel().currentUser()->dbId);
}

} // namespace
