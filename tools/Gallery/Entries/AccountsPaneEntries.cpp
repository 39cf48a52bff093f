/*
 * Registers stills of the Accounts pane and of the windows it opens, all drawn over fakes. Each
 * builder makes a fresh AccountsPaneWorld from a made-up tree of users, shows the page when it has
 * to press something, clicks the real buttons by object name and hands the resulting widget to
 * galleryStill(). The fakes are set to refuse the sign-out and to fail the creation, which is what
 * brings up the error alerts. Events are drained after each step, since the next one looks for
 * widgets that the last one may only have queued.
 */
#include "Lumora/UI/PreferencesWindow/Accounts/AccountDriveCellView.h"
#include "Lumora/UI/PreferencesWindow/Accounts/AccountsView.h"
#include "Lumora/UI/PreferencesWindow/Accounts/UserSection.h"
#include "Lumora/UI/PreferencesWindow/Data/PreferencesViewModel.h"
#include "Lumora/UI/SynchroConfiguration/SynchroConfigurationFlowViewController.h"
#include "LumoraCore/ServerBridge/Jobs/DTOs/UtilityBestVFSQuery.h"
#include "LumoraCore/ServerBridge/Jobs/DTOs/UtilityGoodPathNewSyncQuery.h"
#include "LumoraCoreUI/Utils/Previews/PreviewHelper.h"
#include "LumoraCoreUI/Widgets/Alerts/GenericErrorAlert.h"
#include "support/FakeSyncCreator.h"
#include "support/PreferencesWindowServices.h"
#include "support/UsersTreeValues.h"
#include "support/WidgetDemoServices.h"
#include "tools/Gallery/GalleryRegistry.h"
#include "tools/Gallery/GalleryStill.h"

#include <QBuffer>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

namespace Gallery {

namespace {

using AccountsPaneUsers = LumoraTest::FakeSynchroCache::Users;

constexpr qint32 kAccountsPaneUser = 1;
// The drive to add whose cell the sheet and alert stills press; accountsPaneTree() must keep it
// among the available drives.
constexpr qint32 kAccountsPaneArchive = 3050;

QByteArray accountsPaneAvatar()
{
    // The avatar is held as encoded image bytes, so the preview picture is drawn at 64 by 64 and
    // saved as PNG into memory. The buffer has to be open before save() can write to it.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    Lumora::PreviewHelper::userImage().pixmap(64, 64).save(&buffer, "PNG");
    return bytes;
}

Lumora::AvailableDrive accountsPaneAvailable(qint32 driveId, const QString &name, const QString &accountName,
                                             std::optional<Lumora::HexColor> color)
{
    Lumora::AvailableDrive drive = LumoraTest::makeAvailableDrive(driveId, kAccountsPaneUser);
    drive.name = name;
    drive.accountName = accountName;
    drive.color = color;
    return drive;
}

Lumora::Drive accountsPaneDrive(qint32 dbId, qint32 accountDbId, const QString &name,
                                std::optional<Lumora::HexColor> color)
{
    Lumora::Drive drive = LumoraTest::makeDrive(dbId, accountDbId, kAccountsPaneUser);
    drive.name = name;
    drive.color = color;
    return drive;
}

// Ada, with an avatar, two synchronised drives (one without a colour) and two to add (one with
// neither account name nor colour); Bob without any drive when `second` is set; `extra` more
// drives to add.
AccountsPaneUsers accountsPaneTree(bool second, int extra = 0)
{
    Lumora::Account studio = LumoraTest::makeAccount(10, kAccountsPaneUser);
    studio.name = QStringLiteral("Studio Ltd");
    // Built from the inside out: drives into the account, then the account into the user. Both
    // drives carry account 10, the id given to the studio above.
    Lumora::User ada = LumoraTest::withAccounts(
        LumoraTest::makeUser(kAccountsPaneUser),
        {LumoraTest::withDrives(
            studio, {accountsPaneDrive(1, 10, QStringLiteral("Studio drive"), Lumora::HexColor{0x1E, 0x88, 0xE5}),
                     accountsPaneDrive(2, 10, QStringLiteral("Family drive"), std::nullopt)})});
    ada.name = QStringLiteral("Ada Lovelace");
    ada.email = QStringLiteral("ada@example.org");
    ada.avatar = accountsPaneAvatar();
    // Stored under the same id the drive itself carries, as are the other drives to add.
    ada.availableDrives.set(kAccountsPaneArchive,
                            accountsPaneAvailable(kAccountsPaneArchive, QStringLiteral("Archive"), {}, std::nullopt));
    ada.availableDrives.set(3060, accountsPaneAvailable(3060, QStringLiteral("Photos"), QStringLiteral("Studio Ltd"),
                                                        Lumora::HexColor{0x8E, 0x24, 0xAA}));
    // Ids run on from 3100, clear of 3050 and 3060: with `extra` 8 they are 3100 to 3107, named
    // "Project 1" to "Project 8".
    for (int index = 0; index < extra; ++index)
        ada.availableDrives.set(
            3100 + index, accountsPaneAvailable(3100 + index, QStringLiteral("Project %1").arg(index + 1),
                                                QStringLiteral("Studio Ltd"), Lumora::HexColor{0x43, 0xA0, 0x47}));
    AccountsPaneUsers tree;
    tree.set(ada.dbId, ada);
    if (second) {
        Lumora::User bob = LumoraTest::makeUser(2);
        bob.name = QStringLiteral("Bob Martin");
        bob.email = QStringLiteral("bob@example.org");
        tree.set(bob.dbId, bob);
    }
    return tree;
}

// The Accounts pane over the preferences window's fakes in the gallery's appearance.
struct AccountsPaneWorld {
    // The cache and the answers are set up before the view model starts following and before the
    // page exists, so that whatever these ask for at once already finds its values.
    AccountsPaneWorld(WidgetDemoServices &services, AccountsPaneUsers tree)
    {
        world.appearance->setOverride(services.appearance.appearance());
        world.cache->store(std::move(tree));
        // The first two answers are what the pane is told when it asks where a new synchronisation
        // could go and which file mode suits it; the folder fits the Archive drive.
        world.engine->reply(Lumora::RequestNum::UTILITY_FINDGOODPATHFORNEWSYNC,
                            Lumora::UtilityGoodPathNewSyncResponse{QStringLiteral("/home/ada/Archive"), {}});
        world.engine->reply(Lumora::RequestNum::UTILITY_BESTVFSAVAILABLEMODE,
                            Lumora::UtilityBestVFSResponse{static_cast<LMC::VirtualFileMode>(2)});
        // Makes the sign-out fail once it is confirmed, so that signOutWindow() has an error to
        // show.
        world.engine->refuse(Lumora::RequestNum::USER_DELETE, LMC::ExitCode::SystemError);
        viewModel.startFollowing();
        // Makes the creation fail, for creationAlert().
        creator->outcomes.fail();
        // The lambda holds the shared pointer, so the page works with the very creator whose
        // outcome was set above.
        page = std::make_unique<Lumora::AccountsView>(
            viewModel, world.container(), [c = creator] { return c; }, nullptr);
    }

    // Shown and drained so that the cells and buttons exist and are laid out before anything is
    // looked up or clicked.
    void show(QSize size)
    {
        page->resize(size);
        page->show();
        Platform::VirtualClock::drainEvents();
    }

    // Searches all descendants of `in`. The callers click the result directly, so the names they
    // pass must match the object names set in the pane's widgets.
    QPushButton *button(const QString &name, QObject *in) const { return in->findChild<QPushButton *>(name); }
    // The drive's id is part of the cell's object name: "AccountDriveCellView_3050" here.
    Lumora::AccountDriveCellView *archive() const
    {
        return page->findChild<Lumora::AccountDriveCellView *>(
            QStringLiteral("AccountDriveCellView_%1").arg(kAccountsPaneArchive));
    }

    // The order of the members matters: the view model is built from the world's container, and
    // the page, which uses all the others, comes last so that it is destroyed first.
    LumoraTest::PreferencesWindowServices world;
    Lumora::PreferencesViewModel viewModel{world.container()};
    std::shared_ptr<LumoraTest::FakeSyncCreator> creator = std::make_shared<LumoraTest::FakeSyncCreator>();
    std::unique_ptr<Lumora::AccountsView> page;
};

// The pane is gone when this returns, so the result is a still and not the page itself.
QWidget *accountsPage(WidgetDemoServices &services, AccountsPaneUsers tree, QSize size)
{
    AccountsPaneWorld pane(services, std::move(tree));
    return galleryStill(*pane.page, size);
}

// A window over the page, drawn as it shows.
QWidget *accountsPaneWindow(QWidget *window, QSize size)
{
    // A window that did not open shows as a label in the gallery, which is easier to spot than a
    // blank entry and does not stop the rest.
    if (!window)
        return new QLabel(QStringLiteral("no window"));
    // A modal window would block input to the gallery's other windows while it is shown.
    window->setWindowModality(Qt::NonModal);
    return galleryStill(*window, size);
}

QWidget *enableSheet(WidgetDemoServices &services, QSize size)
{
    AccountsPaneWorld pane(services, accountsPaneTree(false));
    pane.show(QSize(600, 480));
    // The click only starts things; the drain after it lets the sheet be presented before it is
    // asked for.
    pane.button(QStringLiteral("buttonEnable"), pane.archive())->click();
    Platform::VirtualClock::drainEvents();
    return accountsPaneWindow(pane.archive()->presentedSheet(), size);
}

// Goes one step further than enableSheet(): it confirms the sheet, and the failing creator then
// brings up the alert.
QWidget *creationAlert(WidgetDemoServices &services, QSize size)
{
    AccountsPaneWorld pane(services, accountsPaneTree(false));
    pane.show(QSize(600, 480));
    pane.button(QStringLiteral("buttonEnable"), pane.archive())->click();
    Platform::VirtualClock::drainEvents();
    // Without a sheet or its button nothing is clicked, and accountsPaneWindow() falls back to its
    // label if there is no alert.
    if (auto *sheet = pane.archive()->presentedSheet())
        if (auto *confirm = sheet->findChild<QPushButton *>(QStringLiteral("buttonValidate")))
            confirm->click();
    Platform::VirtualClock::drainEvents();
    return accountsPaneWindow(pane.archive()->errorAlert()->alert(), size);
}

// Serves two entries: without `confirm` it stops at the question, with it the question is accepted
// and the refused request leads to the error alert.
QWidget *signOutWindow(WidgetDemoServices &services, bool confirm, QSize size)
{
    AccountsPaneWorld pane(services, accountsPaneTree(false));
    pane.show(QSize(600, 480));
    auto *section = pane.page->userSection(kAccountsPaneUser);
    pane.button(QStringLiteral("buttonDisconnectAccount"), section)->click();
    Platform::VirtualClock::drainEvents();
    if (!confirm)
        return accountsPaneWindow(section->disconnectUserAlert(), size);
    pane.button(QStringLiteral("buttonLogOut"), section->disconnectUserAlert())->click();
    Platform::VirtualClock::drainEvents();
    return accountsPaneWindow(section->errorAlert(), size);
}

} // namespace

void addAccountsPaneEntries(GalleryRegistry &registry)
{
    // Each size is given twice, to the registry and to the builder that draws the still, and the
    // two must agree.
    const QSize page(600, 480);
    registry.add({QStringLiteral("accounts"), QStringLiteral("empty"), page,
                  [page](WidgetDemoServices &services) { return accountsPage(services, {}, page); }});
    registry.add({QStringLiteral("accounts"), QStringLiteral("drives"), page, [page](WidgetDemoServices &services) {
                      return accountsPage(services, accountsPaneTree(false), page);
                  }});
    // Taller than the other pages, to make room for the second user.
    registry.add(
        {QStringLiteral("accounts"), QStringLiteral("two-users"), QSize(600, 560),
         [](WidgetDemoServices &services) { return accountsPage(services, accountsPaneTree(true), QSize(600, 560)); }});
    // Ten drives to add, the two of the tree and eight more, on a page of the usual height.
    registry.add(
        {QStringLiteral("accounts"), QStringLiteral("many-drives"), page,
         [page](WidgetDemoServices &services) { return accountsPage(services, accountsPaneTree(true, 8), page); }});
    registry.add({QStringLiteral("accounts"), QStringLiteral("enable-sheet"), QSize(500, 350),
                  [](WidgetDemoServices &services) { return enableSheet(services, QSize(500, 350)); }});
    const QSize alert(420, 220);
    registry.add({QStringLiteral("accounts"), QStringLiteral("creation-alert"), alert,
                  [alert](WidgetDemoServices &services) { return creationAlert(services, alert); }});
    registry.add({QStringLiteral("accounts"), QStringLiteral("sign-out-confirmation"), QSize(460, 260),
                  [](WidgetDemoServices &services) { return signOutWindow(services, false, QSize(460, 260)); }});
    registry.add({QStringLiteral("accounts"), QStringLiteral("sign-out-alert"), QSize(400, 140),
                  [](WidgetDemoServices &services) { return signOutWindow(services, true, QSize(400, 140)); }});
}

} // namespace Gallery
