/*
 * Builds gallery pictures of a synced drive's preferences page, of the sheet that confirms
 * removing a synchronisation and of the excluded folders editor. Each builder makes its own world
 * of fake services, scripts the engine and sets up any cache or conversion state before it
 * constructs the widget, then returns what galleryStill or sheetStill makes of it. Because the
 * world is a local declared ahead of the widget, the widget is destroyed first and the services it
 * was given outlive it. The entries at the end pair a name and a state with a lambda that calls
 * one of these builders.
 */
#include "Lumora/UI/PreferencesWindow/PreferencesSplitViewController.h"
#include "Lumora/UI/PreferencesWindow/PreferencesWindowController.h"
#include "Lumora/UI/PreferencesWindow/Shared/Synchro/RemoveSynchroConfirmationView.h"
#include "Lumora/UI/PreferencesWindow/SyncedDrive/BlacklistPreferencesView.h"
#include "Lumora/UI/PreferencesWindow/SyncedDrive/SyncedLumoraView.h"
#include "LumoraCore/ServerBridge/Jobs/DTOs/BlacklistedNodeListQuery.h"
#include "LumoraCoreUI/Widgets/Buttons/LoadingButton.h"
#include "support/FakeSyncCreator.h"
#include "support/PreferencesPageWorld.h"
#include "support/UsersTreeValues.h"
#include "support/WidgetDemoServices.h"
#include "tools/Gallery/Entries/FolderTreeGallerySample.h"
#include "tools/Gallery/GalleryRegistry.h"
#include "tools/Gallery/GalleryStill.h"

#include <QLabel>

namespace Gallery {

namespace {

using SyncedDriveWorld = LumoraTest::PreferencesPageWorld;

// Drive 40 is both stored in the cached tree and passed to the page, and synchronisation 6 is both
// stored there and marked as converting, so each pair has to keep using one constant.
constexpr qint32 kSyncedDriveGalleryDrive = 40;
constexpr qint32 kSyncedDriveGallerySynchro = 6;

// The page world in the picture's appearance; the engine answers the excluded folders with
// `blacklist`, or refuses without one.
std::unique_ptr<SyncedDriveWorld> syncedDriveGalleryWorld(WidgetDemoServices &services,
                                                          std::optional<QStringList> blacklist)
{
    auto world = std::make_unique<SyncedDriveWorld>();
    // The world has services of its own, so the appearance asked of the gallery has to be copied
    // over or the widget would not follow it.
    world->services.appearance->setOverride(services.appearance.appearance());
    // An empty list still counts as an answer, with no folder excluded; only an absent optional
    // makes the request fail with SystemError.
    if (blacklist)
        world->services.engine->reply(Lumora::RequestNum::BLACKLISTED_NODE_LIST,
                                      Lumora::BlacklistedNodeListResponse{*blacklist});
    else
        world->services.engine->refuse(Lumora::RequestNum::BLACKLISTED_NODE_LIST, LMC::ExitCode::SystemError);
    return world;
}

// Family drive, with its main synchronisation (in `localPath`) when `synchronised`, and an
// advanced one.
LumoraTest::FakeSynchroCache::Users
syncedDriveGalleryTree(bool synchronised, const QString &localPath = QStringLiteral("/home/ada/Lumora Family"))
{
    Lumora::Drive drive = LumoraTest::makeDrive(kSyncedDriveGalleryDrive, 2, 1);
    drive.name = QStringLiteral("Family");
    drive.color = Lumora::HexColor{0x2d, 0x7c, 0xd3};
    Lumora::Synchro advanced = LumoraTest::makeSynchro(7, kSyncedDriveGalleryDrive);
    Lumora::Synchro main = LumoraTest::makeSynchro(kSyncedDriveGallerySynchro, kSyncedDriveGalleryDrive);
    main.targetNodeId.clear();
    main.localPath = localPath;
    main.supportVfs = true;
    main.virtualFileMode = LMC::VirtualFileMode{2};
    // The drive keeps synchronisation 7 in both cases, so the not synchronised state means without
    // a main one rather than without any.
    drive =
        synchronised ? LumoraTest::withSynchros(drive, {main, advanced}) : LumoraTest::withSynchros(drive, {advanced});
    LumoraTest::FakeSynchroCache::Users users;
    // The nesting is user 1, account 2, drive 40, then synchronisations 6 and 7, or 7 alone when
    // not synchronised.
    users.set(1, LumoraTest::withAccounts(LumoraTest::makeUser(1),
                                          {LumoraTest::withDrives(LumoraTest::makeAccount(2, 1), {drive})}));
    return users;
}

enum class SyncedDrivePageState { synchronised, converting, notSynchronised, longPath };

QWidget *syncedDrivePage(WidgetDemoServices &services, SyncedDrivePageState state, QSize size)
{
    auto world = syncedDriveGalleryWorld(services, QStringList{QStringLiteral("photos")});
    world->services.cache->store(syncedDriveGalleryTree(
        state != SyncedDrivePageState::notSynchronised,
        state == SyncedDrivePageState::longPath
            ? QStringLiteral("/home/ada/Documents/Clients/Harbour renovation/Drawings/Second floor/Lumora Family")
            : QStringLiteral("/home/ada/Lumora Family")));
    // Only the main synchronisation, number 6, is marked as converting; the tree is the same as in
    // the synchronised state.
    if (state == SyncedDrivePageState::converting)
        world->services.conversions->set({kSyncedDriveGallerySynchro});
    const Lumora::UIDrive drive(kSyncedDriveGalleryDrive, 3040, QStringLiteral("Family"), false,
                                Lumora::UIHexColor(0x2d, 0x7c, 0xd3));
    auto creator = std::make_shared<LumoraTest::FakeSyncCreator>();
    Lumora::SyncedLumoraView page(
        world->services.container(), drive, 1, [creator] { return std::shared_ptr<Lumora::SyncCreator>(creator); },
        nullptr);
    return galleryStill(page, size);
}

QWidget *removalConfirmationLoading(WidgetDemoServices &services)
{
    auto world = syncedDriveGalleryWorld(services, QStringList());
    // The answer is scripted and the request held, so the click leaves the deletion in flight
    // until the gate resolves, and the picture shows the loading state.
    world->services.engine->replyEmpty(Lumora::RequestNum::SYNC_DELETE);
    const Platform::OneShot<> gate = world->services.engine->holdNext(Lumora::RequestNum::SYNC_DELETE);
    // Over the preferences window at its default size.
    QWidget window;
    window.resize(Lumora::PreferencesWindowController::defaultSize);
    window.show();
    auto *sheet =
        new Lumora::RemoveSynchroConfirmationView(world->services.container(), kSyncedDriveGallerySynchro, {}, &window);
    sheet->open();
    Platform::VirtualClock::drainEvents();
    sheet->removeButton()->click();
    Platform::VirtualClock::drainEvents();
    QWidget *picture = sheetStill(*sheet);
    // The picture is already taken, so the held request may finish now; draining delivers its
    // answer while the sheet, window and services still exist.
    gate.resolve();
    Platform::VirtualClock::drainEvents();
    return picture;
}

QWidget *blacklistEditor(WidgetDemoServices &services, bool loaded, QSize size)
{
    // Loaded gives a list with one excluded folder, which goes with the save-on entry; otherwise
    // the list is refused, which goes with save-off.
    auto world =
        syncedDriveGalleryWorld(services, loaded ? std::optional(QStringList{QStringLiteral("photos")}) : std::nullopt);
    Lumora::BlacklistPreferencesView editor(world->services.container(), kSyncedDriveGallerySynchro,
                                            FolderTreeGallerySample::fetcher(), nullptr);
    return galleryStill(editor, size);
}

} // namespace

void addSyncedDrivePageEntries(GalleryRegistry &registry)
{
    const QSize page(560, 600);
    const std::pair<const char *, SyncedDrivePageState> pageStates[] = {
        {"synchronised", SyncedDrivePageState::synchronised},
        {"converting", SyncedDrivePageState::converting},
        {"not-synchronised", SyncedDrivePageState::notSynchronised},
    };
    for (const auto &[state, pageState] : pageStates) {
        // The lambda copies the state and the size, as the array and the locals are gone once this
        // function returns.
        registry.add(
            {QStringLiteral("synced-lumora"), QString::fromLatin1(state), page,
             [pageState, page](WidgetDemoServices &services) { return syncedDrivePage(services, pageState, page); }});
    }
    // The page as the preferences window at its default size leaves it, beside the sidebar.
    const QSize narrow(Lumora::PreferencesWindowController::defaultSize.width() -
                           Lumora::PreferencesSplitViewController::sidebarWidth,
                       Lumora::PreferencesWindowController::defaultSize.height());
    registry.add(
        {QStringLiteral("synced-lumora"), QStringLiteral("long-path"), narrow, [narrow](WidgetDemoServices &services) {
             return syncedDrivePage(services, SyncedDrivePageState::longPath, narrow);
         }});
    // No size is given here because the builder sizes its own window and takes none.
    registry.add({QStringLiteral("remove-synchro-confirmation"), QStringLiteral("loading"), QSize(),
                  [](WidgetDemoServices &services) { return removalConfirmationLoading(services); }});
    for (const bool loaded : {true, false}) {
        registry.add(
            {QStringLiteral("blacklist-preferences"), loaded ? QStringLiteral("save-on") : QStringLiteral("save-off"),
             page, [loaded, page](WidgetDemoServices &services) { return blacklistEditor(services, loaded, page); }});
    }
}

} // namespace Gallery
