/*
 * Registers pictures of the advanced synchro list, the sheet that adds one, and the remote folder
 * picker inside that sheet. AdvancedGalleryWorld puts one user, account and drive in the fake
 * cache before a page is built over its container. The picture functions then work the real
 * widgets: they script engine replies, click, answer the fake folder chooser and drain the events,
 * because a reply has to be in place before the request that needs it. Each world is declared
 * before its page and so outlives it.
 */
#include "Lumora/UI/PreferencesWindow/AdvancedSynchro/AddAdvancedSynchroFlowView.h"
#include "Lumora/UI/PreferencesWindow/AdvancedSynchro/AddAdvancedSynchroFlowViewModel.h"
#include "Lumora/UI/PreferencesWindow/AdvancedSynchro/AdvancedSynchroView.h"
#include "Lumora/UI/PreferencesWindow/AdvancedSynchro/SelectRemoteFolderView.h"
#include "LumoraCore/ServerBridge/Jobs/DTOs/BlacklistedNodeListQuery.h"
#include "LumoraCore/ServerBridge/Jobs/DTOs/NodeInfoResponseMetadata.h"
#include "LumoraCore/ServerBridge/Jobs/DTOs/UtilityIsPathValidForNewSyncQuery.h"
#include "LumoraCoreUI/Widgets/Trees/RemoteFolderTree/RemoteFolderTreeModel.h"
#include "LumoraCoreUI/Widgets/Trees/RemoteFolderTree/RemoteFolderTreeView.h"
#include "support/FakeFolderChooser.h"
#include "support/FakeSyncCreator.h"
#include "support/PreferencesWindowServices.h"
#include "support/UsersTreeValues.h"
#include "support/WidgetDemoServices.h"
#include "tools/Gallery/GalleryRegistry.h"
#include "tools/Gallery/GalleryStill.h"

#include <QLabel>
#include <QPushButton>

namespace Gallery {

namespace {

using Lumora::RequestNum;

// Shared by the cached drive, its synchros and the UIDrive handed to the pages, which must all
// mean the same drive.
constexpr qint32 kGalleryAdvancedDriveDbId = 6;
const QSize kAdvancedListSize(560, 620);
const QSize kAddSheetSize(520, 480);

// Id 7 with folder Photos, node 20 and online true gives the local path /home/ada/Photos, target
// 20 and file mode 2; with online false the mode is 0 and the rest is unchanged.
Lumora::Synchro galleryAdvancedSynchro(qint32 dbId, const QString &folder, const QString &targetNodeId, bool online)
{
    Lumora::Synchro synchro = LumoraTest::makeSynchro(dbId, kGalleryAdvancedDriveDbId);
    synchro.localPath = QStringLiteral("/home/ada/") + folder;
    synchro.targetNodeId = targetNodeId;
    synchro.supportVfs = true;
    // The engine numbers on-demand files 2 and plain files 0.
    synchro.virtualFileMode = LMC::VirtualFileMode{online ? 2 : 0};
    return synchro;
}

// The window's fakes in the picture's appearance, drive 6 holding `synchros`.
struct AdvancedGalleryWorld {
    AdvancedGalleryWorld(WidgetDemoServices &demo, std::initializer_list<Lumora::Synchro> synchros)
    {
        using namespace LumoraTest;
        services.appearance->setOverride(demo.appearance.appearance());
        Lumora::Drive stored = withSynchros(makeDrive(kGalleryAdvancedDriveDbId, 2, 1), synchros);
        // Named before the drive goes into the tree below, since the braces there take a copy.
        stored.name = QStringLiteral("Studio");
        // The tree is built from the inside out: drive 6 goes in account 2, which goes in user 1,
        // the key of the dictionary.
        services.cache->store(Platform::OrderedDictionary<qint32, Lumora::User>{
            {1, withAccounts(makeUser(1), {withDrives(makeAccount(2, 1), {stored})})}});
        services.engine->reply(RequestNum::BLACKLISTED_NODE_LIST,
                               Lumora::BlacklistedNodeListResponse{{QStringLiteral("x")}});
    }

    Lumora::AdvancedSynchroServices advancedServices()
    {
        // The factory captures the pointer itself and not the world, and hands out the same
        // creator at each call.
        return {.creators = [c = creator] { return c; }, .folderChooser = chooser};
    }

    LumoraTest::PreferencesWindowServices services;
    std::shared_ptr<LumoraTest::FakeFolderChooser> chooser = std::make_shared<LumoraTest::FakeFolderChooser>();
    std::shared_ptr<LumoraTest::FakeSyncCreator> creator = std::make_shared<LumoraTest::FakeSyncCreator>();
    // Repeats the id and name of the cached drive, because the page gets this value as an argument
    // and not from the cache.
    Lumora::UIDrive drive{kGalleryAdvancedDriveDbId, 3006, QStringLiteral("Studio"), false, std::nullopt};
};

enum class AdvancedListState { loading, empty, cells };

// The empty state still has synchro 1 in the cache, which has no target node id; the cells state
// adds 7 and 8, with nodes 20 and 21.
QWidget *advancedList(WidgetDemoServices &demo, AdvancedListState state)
{
    AdvancedGalleryWorld world(demo, {galleryAdvancedSynchro(1, QStringLiteral("Studio"), QString(), true)});
    if (state == AdvancedListState::cells)
        world.services.cache->store([&] {
            using namespace LumoraTest;
            Lumora::Drive drive =
                withSynchros(makeDrive(kGalleryAdvancedDriveDbId, 2, 1),
                             {galleryAdvancedSynchro(1, QStringLiteral("Studio"), QString(), true),
                              galleryAdvancedSynchro(7, QStringLiteral("Photos"), QStringLiteral("20"), true),
                              galleryAdvancedSynchro(8, QStringLiteral("Invoices"), QStringLiteral("21"), false)});
            return Platform::OrderedDictionary<qint32, Lumora::User>{
                {1, withAccounts(makeUser(1), {withDrives(makeAccount(2, 1), {drive})})}};
        }());
    // Set before the page is built, so that what it asks of the cache while loading is held back.
    world.services.cache->holdAnswers = state == AdvancedListState::loading;
    Lumora::AdvancedSynchroView page(world.drive, world.advancedServices(), world.services.container(), nullptr);
    QWidget *picture = galleryStill(page, kAdvancedListSize);
    // The held answer is let go once the picture is taken, and drained while the page is alive to
    // receive it.
    if (state == AdvancedListState::loading)
        world.services.cache->release(0);
    Platform::VirtualClock::drainEvents();
    return picture;
}

enum class AddSheetState { empty, chips, errorLine };

// The states build on each other: chips picks a valid local folder and a remote one, and errorLine
// does the same and then picks a second local folder that the engine turns down.
QWidget *addSheet(WidgetDemoServices &demo, AddSheetState state)
{
    AdvancedGalleryWorld world(demo, {});
    QWidget window;
    Lumora::AddAdvancedSynchroFlowView sheet(
        world.drive, [] {}, world.advancedServices(), world.services.container(), &window);
    if (state != AddSheetState::empty) {
        world.services.engine->reply(RequestNum::UTILITY_ISPATHVALIDFORNEWSYNC,
                                     Lumora::UtilityIsPathValidForNewSyncResponse{true});
        // The button is looked up by object name, which must match the sheet's; findChild gives
        // null for an unknown name.
        sheet.findChild<QPushButton *>(QStringLiteral("buttonSelectFolder"))->click();
        world.chooser->choose(QStringLiteral("/home/ada/Photos"));
        Platform::VirtualClock::drainEvents();
        // Set straight on the view model, so the remote picker need not be opened.
        sheet.viewModel()->setSelectedRemoteFolder(Lumora::FileTreeItem(
            QStringLiteral("20"), QStringLiteral("Pictures"), QStringLiteral("/Pictures"), std::nullopt, true, true));
    }
    if (state == AddSheetState::errorLine) {
        // The first check was drained above, so this answer applies to the second folder only.
        world.services.engine->reply(RequestNum::UTILITY_ISPATHVALIDFORNEWSYNC,
                                     Lumora::UtilityIsPathValidForNewSyncResponse{false});
        sheet.findChild<QPushButton *>(QStringLiteral("buttonSelectFolder"))->click();
        world.chooser->choose(QStringLiteral("/home/ada/Documents"));
    }
    Platform::VirtualClock::drainEvents();
    return galleryStill(sheet, kAddSheetSize);
}

Lumora::NodeInfoResponseMetadata galleryRemoteNode(const QString &id, const QString &name)
{
    Lumora::NodeInfoResponseMetadata node;
    node.nodeId = id;
    node.name = name;
    node.path = QStringLiteral("/") + name;
    node.size = -1;
    return node;
}

QWidget *pickerCreating(WidgetDemoServices &demo)
{
    AdvancedGalleryWorld world(demo, {});
    world.services.engine->reply(
        RequestNum::NODE_SUBFOLDERS,
        Lumora::NodeSubfoldersResponse{{galleryRemoteNode(QStringLiteral("20"), QStringLiteral("Pictures")),
                                        galleryRemoteNode(QStringLiteral("21"), QStringLiteral("Invoices")),
                                        galleryRemoteNode(QStringLiteral("22"), QStringLiteral("Projects"))}});
    QWidget window;
    Lumora::AddAdvancedSynchroFlowView sheet(
        world.drive, [] {}, world.advancedServices(), world.services.container(), &window);
    sheet.findChild<QPushButton *>(QStringLiteral("buttonSelectLocation"))->click();
    Platform::VirtualClock::drainEvents();
    sheet.resize(kAddSheetSize);
    sheet.show();
    Platform::VirtualClock::drainEvents();
    Lumora::RemoteFolderOutlineView *outline = sheet.remoteFolderPage()->tree()->outline();
    // Taking the front needs a root in the model, which is why the events are drained before this
    // point.
    outline->beginFolderCreation(outline->model()->roots().front());
    Platform::VirtualClock::drainEvents();
    return galleryStill(sheet, kAddSheetSize);
}

} // namespace

void addAdvancedSynchrosEntries(GalleryRegistry &registry)
{
    const std::pair<const char *, AdvancedListState> listStates[] = {{"loading", AdvancedListState::loading},
                                                                     {"empty", AdvancedListState::empty},
                                                                     {"cells", AdvancedListState::cells}};
    for (const auto &[name, state] : listStates) {
        registry.add({QStringLiteral("advanced-synchro"), QString::fromLatin1(name), kAdvancedListSize,
                      [state](WidgetDemoServices &demo) { return advancedList(demo, state); }});
    }
    const std::pair<const char *, AddSheetState> sheetStates[] = {
        {"empty", AddSheetState::empty}, {"chips", AddSheetState::chips}, {"error-line", AddSheetState::errorLine}};
    for (const auto &[name, state] : sheetStates) {
        registry.add({QStringLiteral("add-advanced-synchro-flow"), QString::fromLatin1(name), kAddSheetSize,
                      [state](WidgetDemoServices &demo) { return addSheet(demo, state); }});
    }
    // The still is of the whole add sheet with its picker page open, hence the sheet's size.
    registry.add({QStringLiteral("select-remote-folder"), QStringLiteral("creating"), kAddSheetSize,
                  [](WidgetDemoServices &demo) { return pickerCreating(demo); }});
}

} // namespace Gallery
