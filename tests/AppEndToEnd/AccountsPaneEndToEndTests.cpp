#include "ApplicationEndToEnd.h"
#include "Lumora/AppDelegate.h"
#include "Lumora/Routers/PreferencesViewTab.h"
#include "Lumora/Routers/ViewRouter.h"
#include "Lumora/UI/PreferencesWindow/Accounts/AccountDriveCellView.h"
#include "Lumora/UI/PreferencesWindow/Accounts/AccountsPreferencesAddAccountView.h"
#include "Lumora/UI/PreferencesWindow/Accounts/AccountsView.h"
#include "Lumora/UI/PreferencesWindow/Accounts/UserSection.h"
#include "Lumora/UI/PreferencesWindow/PreferencesWindowController.h"
#include "Lumora/UI/PreferencesWindow/Shared/Synchro/RemoveSynchroConfirmationView.h"
#include "Lumora/UI/PreferencesWindow/SyncedDrive/SyncedLumoraView.h"
#include "Lumora/UI/PreferencesWindow/SyncedDrive/SyncedLumoraViewModel.h"
#include "Lumora/UI/SynchroConfiguration/SynchroConfigurationFlowViewController.h"
#include "LumoraCoreUI/Widgets/Buttons/LoadingButton.h"

#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

namespace {

// The tests' world: Alex Martin (user 1) synchronises the Family (1001) and Studio (1002) drives
// and may add the Archive (1003).
constexpr qint64 kAccountsPaneUser = 1;
constexpr qint64 kAccountsPaneArchive = 1003;

class AccountsPaneEndToEnd : public AppEndToEnd::ApplicationEndToEnd {
protected:
    ~AccountsPaneEndToEnd() override
    {
        delegate.reset();
        TestSupport::drainEvents();
    }

    Lumora::AppDelegate &app()
    {
        if (delegate)
            return *delegate;
        delegate = std::make_unique<Lumora::AppDelegate>(core->container, Lumora::AppDelegate::Launch{},
                                                         Lumora::AppDelegate::Steps{});
        // As the application registers it: the pane opens the onboarding window through it.
        core->container.store(
            QuorvantixDI::Factory::of<Lumora::AppDelegating>([d = delegate.get()](const auto &, auto &) {
                return std::shared_ptr<Lumora::AppDelegating>(std::shared_ptr<Lumora::AppDelegating>(), d);
            }));
        return *delegate;
    }
    std::shared_ptr<Lumora::ViewRouter<Lumora::PreferencesViewTab>> router()
    {
        return container()->resolve<Lumora::ViewRouter<Lumora::PreferencesViewTab>>();
    }
    // The pane shown: every path change builds the page anew, and the one it replaced goes later.
    Lumora::AccountsView *pane() const
    {
        auto *window = delegate->preferencesWindow();
        if (!window)
            return nullptr;
        for (auto *page : window->findChildren<Lumora::AccountsView *>(QStringLiteral("AccountsView")))
            if (page->isVisible())
                return page;
        return nullptr;
    }
    // The drive's row in the pane, synchronised or not, that is still shown.
    Lumora::AccountDriveCellView *driveRow(qint64 driveId, bool synchronized) const
    {
        Lumora::UserSection *section = pane() ? pane()->userSection(kAccountsPaneUser) : nullptr;
        if (!section)
            return nullptr;
        return synchronized ? section->synchronizedDriveCell(driveId) : section->availableDriveCell(driveId);
    }
    QPushButton *button(QObject *in, const QString &name) const
    {
        return in ? in->findChild<QPushButton *>(name) : nullptr;
    }
    // What the drive's row says of it: "syncedDrive", "notSyncedDrive", or empty without a row.
    QString status(qint64 driveId, bool synchronized) const
    {
        Lumora::AccountDriveCellView *row = driveRow(driveId, synchronized);
        return row ? row->stateLabel()->objectName() : QString();
    }

    std::unique_ptr<Lumora::AppDelegate> delegate;
};

TEST_F(AccountsPaneEndToEnd, TheSyncsPaneEnablesTheArchiveManagesItConnectsAnAccountAndSignsTheUserOut)
{
    startStandin();
    ASSERT_TRUE(connect());
    app().openPreferencesWindow();
    router()->setCurrentTab(Lumora::PreferencesViewTab::accounts);
    ASSERT_TRUE(waitUntil([&] { return driveRow(kAccountsPaneArchive, false) != nullptr; }));
    EXPECT_NE(driveRow(1001, true), nullptr);
    EXPECT_NE(driveRow(1002, true), nullptr);
    EXPECT_NE(driveRow(kAccountsPaneArchive, false)->findChild<QLabel *>(QStringLiteral("notSyncedDrive")), nullptr);

    // Enabling the Archive: the sheet confirms the engine's folder and the row comes back synchronised.
    button(driveRow(kAccountsPaneArchive, false), QStringLiteral("buttonEnable"))->click();
    QPointer<Lumora::SynchroConfigurationFlowViewController> sheet;
    ASSERT_TRUE(waitUntil([&] {
        sheet = driveRow(kAccountsPaneArchive, false)->presentedSheet();
        QPushButton *confirm = button(sheet, QStringLiteral("buttonValidate"));
        return confirm && confirm->isEnabled() && confirm->isVisible();
    }));
    button(sheet, QStringLiteral("buttonValidate"))->click();
    ASSERT_TRUE(waitUntil([&] { return driveRow(kAccountsPaneArchive, true) != nullptr; }));
    EXPECT_TRUE(!sheet || !sheet->isVisible());
    EXPECT_EQ(driveRow(kAccountsPaneArchive, false), nullptr);
    Lumora::AccountDriveCellView *archive = driveRow(kAccountsPaneArchive, true);
    EXPECT_NE(archive->findChild<QLabel *>(QStringLiteral("syncedDrive")), nullptr);

    // Manage leaves the drive page's route on the preferences router.
    button(archive, QStringLiteral("buttonManage"))->click();
    const Lumora::PreferencesViewDetail detail = router()->currentPath().details.last();
    ASSERT_NE(detail.syncedDrive(), nullptr);
    EXPECT_EQ(detail.syncedDrive()->drive.driveId, kAccountsPaneArchive);
    EXPECT_EQ(detail.syncedDrive()->userDbId, kAccountsPaneUser);
    router()->removeLast(1);
    ASSERT_TRUE(waitUntil([&] { return pane() && pane()->isVisible(); }));

    // Connecting another account reaches the onboarding window.
    QWidget *connectSection = pane()->findChild<QWidget *>(QStringLiteral("connectAccountSection"));
    button(connectSection, QStringLiteral("buttonConnectAccount"))->click();
    EXPECT_NE(app().onboardingWindow(), nullptr);

    // Signing the user out leaves the empty state in the same pane.
    Lumora::UserSection *section = pane()->userSection(kAccountsPaneUser);
    button(section, QStringLiteral("buttonDisconnectAccount"))->click();
    ASSERT_TRUE(waitUntil([&] { return section->disconnectUserAlert() != nullptr; }));
    button(section->disconnectUserAlert(), QStringLiteral("buttonLogOut"))->click();
    ASSERT_TRUE(waitUntil([&] { return pane() && pane()->addAccountView()->isVisible(); }));
    EXPECT_EQ(pane()->userSectionCount(), 0);
    EXPECT_EQ(router()->currentPath().mainTab, Lumora::PreferencesViewTab::accounts);
}

// The SyncRoot world: the Family drive (1001) has its main synchronisation, the Studio drive (1002)
// only an advanced one; the Archive (1003) may be added.
TEST_F(AccountsPaneEndToEnd, TheSyncsPaneSaysWhatTheMirrorHoldsBeforeAndAfterARemoval)
{
    startStandin({}, {QStringLiteral("--world"), QStringLiteral(LUMORA_TEST_WORLDS "/SyncRoot.json"),
                      QStringLiteral("--sync-root"), temporary.filePath(QStringLiteral("synchronised"))});
    ASSERT_TRUE(connect());
    app().openPreferencesWindow();
    router()->setCurrentTab(Lumora::PreferencesViewTab::accounts);
    ASSERT_TRUE(waitUntil([&] { return driveRow(kAccountsPaneArchive, false) != nullptr; }));
    EXPECT_EQ(status(1001, true), QStringLiteral("syncedDrive"));
    EXPECT_EQ(status(1002, true), QStringLiteral("notSyncedDrive")) << "as its own page says";

    // Remove sync on the Family drive's page: back on the pane, which follows the mirror.
    button(driveRow(1001, true), QStringLiteral("buttonManage"))->click();
    Lumora::SyncedLumoraView *page = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        page = delegate->preferencesWindow()->findChild<Lumora::SyncedLumoraView *>(QStringLiteral("SyncedLumoraView"));
        return page && page->isVisible() && page->viewModel()->mainSynchro().has_value();
    }));
    button(page, QStringLiteral("buttonRemoveSync"))->click();
    Lumora::RemoveSynchroConfirmationView *sheet = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (sheet = page->removalSheet()) && sheet->isVisible(); }));
    sheet->removeButton()->click();
    ASSERT_TRUE(waitUntil([&] { return status(1001, true) == QStringLiteral("notSyncedDrive"); }));
    // The engine's removal signal finds the synchronisation gone: a second later the mirror is
    // rebuilt from the engine's lists.
    const qsizetype rebuilt = core->reconciliations();
    core->clock->advance(std::chrono::seconds(1));
    ASSERT_TRUE(waitUntil([&] { return core->reconciliations() == rebuilt + 1; }));
    TestSupport::drainEvents();
    EXPECT_EQ(status(1001, true), QStringLiteral("notSyncedDrive"));
    EXPECT_EQ(status(1002, true), QStringLiteral("notSyncedDrive"));
    EXPECT_EQ(status(kAccountsPaneArchive, false), QStringLiteral("notSyncedDrive"));
}

} // namespace
