/*
 * Exercises the remote folder picker inside the add sheet, from listing and selecting to creating
 * a folder and cancelling. PickerWorld opens the sheet over a scripted engine, and openPicker()
 * then moves it from its main page to the picker. Tests act on the tree through its model and
 * selection, and confirm or cancel with the buttons. A confirmed choice goes back to the main
 * page, where it shows as a chip, and is passed to the sync creator when the sheet is validated.
 */
#include "Lumora/UI/PreferencesWindow/AdvancedSynchro/AddAdvancedSynchroFlowView.h"
#include "Lumora/UI/PreferencesWindow/AdvancedSynchro/AddAdvancedSynchroFlowViewModel.h"
#include "Lumora/UI/PreferencesWindow/AdvancedSynchro/FolderChipView.h"
#include "Lumora/UI/PreferencesWindow/AdvancedSynchro/SelectRemoteFolderView.h"
#include "LumoraCore/ServerBridge/Jobs/DTOs/NodeInfoResponseMetadata.h"
#include "LumoraCore/ServerBridge/Jobs/DTOs/NodePathResponse.h"
#include "LumoraCore/ServerBridge/Jobs/DTOs/UtilityIsPathValidForNewSyncQuery.h"
#include "LumoraCoreUI/Widgets/Alerts/GenericErrorAlert.h"
#include "LumoraCoreUI/Widgets/Buttons/LoadingButton.h"
#include "LumoraCoreUI/Widgets/Trees/RemoteFolderTree/RemoteFolderTreeModel.h"
#include "LumoraCoreUI/Widgets/Trees/RemoteFolderTree/RemoteFolderTreeView.h"
#include "support/FakeFolderChooser.h"
#include "support/FakeSyncCreator.h"
#include "support/PreferencesWindowServices.h"
#include "support/TestSupport.h"
#include "support/UsersTreeValues.h"

#include <gtest/gtest.h>

#include <QPushButton>
#include <QTreeView>

using namespace Lumora;
using namespace LumoraTest;

namespace {

constexpr qint32 kPickerDriveDbId = 4;

// Places the node directly under the drive root, so "Photos" gets the path "/Photos". A size of -1
// reaches the tree item as no size at all.
NodeInfoResponseMetadata pickerNode(const QString &id, const QString &name, qint64 size, bool accessDenied = false)
{
    NodeInfoResponseMetadata node;
    node.nodeId = id;
    node.name = name;
    node.path = QStringLiteral("/") + name;
    node.size = size;
    node.accessDenied = accessDenied;
    return node;
}

// The add sheet of drive 4 whose root lists Photos (size unknown) and Private (access denied).
struct PickerWorld {
    PickerWorld()
    {
        // The drive is stored without any synchronisation, since these tests need only the drive
        // itself behind the sheet.
        services.cache->store(Platform::OrderedDictionary<qint32, User>{
            {1, withAccounts(makeUser(1), {withDrives(makeAccount(2, 1), {makeDrive(kPickerDriveDbId, 2, 1)})})}});
        // Scripted before the sheet opens, so the root's listing is ready whenever openPicker()
        // causes it to be asked for.
        services.engine->reply(
            RequestNum::NODE_SUBFOLDERS,
            NodeSubfoldersResponse{{pickerNode(QStringLiteral("20"), QStringLiteral("Photos"), -1),
                                    pickerNode(QStringLiteral("21"), QStringLiteral("Private"), 512, true)}});
        window.resize(700, 600);
        window.show();
        flow = new AddAdvancedSynchroFlowView(
            UIDrive{kPickerDriveDbId, 3004, QStringLiteral("Studio"), false, std::nullopt}, [] {},
            AdvancedSynchroServices{.creators = [c = creator] { return c; }, .folderChooser = chooser},
            services.container(), &window);
        // QDialog's open() returns at once, unlike exec(), so the test can go on and drive the
        // sheet itself.
        flow->open();
        TestSupport::drainEvents();
    }

    // The assertion is inside a helper, where a failure returns from the helper and not from the
    // test. A test would then carry on with picker() being null.
    void openPicker()
    {
        flow->findChild<QPushButton *>(QStringLiteral("buttonSelectLocation"))->click();
        TestSupport::drainEvents();
        ASSERT_NE(flow->remoteFolderPage(), nullptr);
    }
    SelectRemoteFolderView *picker() const { return flow->remoteFolderPage(); }
    RemoteFolderOutlineView *outline() const
    {
        return picker()->findChild<RemoteFolderTreeView *>(QStringLiteral("RemoteFolderTreeView"))->outline();
    }
    std::shared_ptr<RemoteFolderNode> root() const { return outline()->model()->roots().front(); }
    // Returns null both for an unknown name and for a root whose children were not loaded, as
    // after a refused listing. Callers that dereference the result must know the folder is listed.
    std::shared_ptr<RemoteFolderNode> child(const QString &name) const
    {
        // value_or gives a copy of the children, so the loop does not depend on the temporary
        // pointer returned by root().
        for (const auto &node : root()->children.value_or(RemoteFolderNode::Children{}))
            if (node->item().name() == name)
                return node;
        return nullptr;
    }
    // Replaces any earlier selection. It goes through the selection model and not a mouse click,
    // so the row need not be scrolled into view.
    void select(const std::shared_ptr<RemoteFolderNode> &node) const
    {
        outline()->outlineView()->selectionModel()->select(outline()->model()->indexOf(node.get()),
                                                           QItemSelectionModel::ClearAndSelect);
        TestSupport::drainEvents();
    }
    QPushButton *selectButton() const { return picker()->findChild<QPushButton *>(QStringLiteral("buttonSelect")); }
    // Searches the whole sheet, so the same helper reaches buttons on the main page and on the
    // picker page.
    void click(const char *name) const
    {
        flow->findChild<QPushButton *>(QString::fromLatin1(name))->click();
        TestSupport::drainEvents();
    }
    // An empty string means either that there is no remote chip or that the chip has no name.
    QString remoteChip() const
    {
        auto *chip = flow->findChild<FolderChipView *>(QStringLiteral("FolderChipView_remote"));
        return chip ? chip->folderName() : QString();
    }
    int sent(RequestNum num) const { return services.engine->sentNumbers().count(num); }

    PreferencesWindowServices services;
    std::shared_ptr<FakeFolderChooser> chooser = std::make_shared<FakeFolderChooser>();
    std::shared_ptr<FakeSyncCreator> creator = std::make_shared<FakeSyncCreator>();
    QWidget window;
    // The window is the sheet's parent and owns it; this pointer only follows it and turns null if
    // the sheet is deleted.
    QPointer<AddAdvancedSynchroFlowView> flow;
};

} // namespace

// Follows the drive root from the tree to the creator. The root is shown under the drive's name,
// yet it is sent as an empty path with node "1".
TEST(SelectRemoteFolderViewTest, TheDriveRootListsItsFoldersAndConfirmedSendsAnEmptyPathAndNodeOne)
{
    PickerWorld w;
    w.openPicker();
    const FileTreeItem rootItem = w.root()->item();
    EXPECT_EQ(rootItem,
              FileTreeItem(QStringLiteral("1"), QStringLiteral("Studio"), QString(), std::nullopt, true, true));
    ASSERT_NE(w.child(QStringLiteral("Photos")), nullptr);
    EXPECT_EQ(w.child(QStringLiteral("Photos"))->item().size(), std::nullopt);
    EXPECT_EQ(w.child(QStringLiteral("Private"))->item().size(), 512);
    // A folder with access denied is still listed, but its row lacks the selectable flag and so
    // cannot become the choice.
    const QModelIndex denied = w.outline()->model()->indexOf(w.child(QStringLiteral("Private")).get());
    EXPECT_FALSE(w.outline()->model()->flags(denied) & Qt::ItemIsSelectable);
    EXPECT_FALSE(w.selectButton()->isEnabled());

    w.select(w.root());
    EXPECT_TRUE(w.selectButton()->isEnabled());
    // The select button follows the selection in both directions, so clearing it has to disable
    // the button again.
    w.outline()->outlineView()->selectionModel()->clearSelection();
    TestSupport::drainEvents();
    EXPECT_FALSE(w.selectButton()->isEnabled());

    w.select(w.root());
    w.click("buttonSelect");
    ASSERT_NE(w.flow->mainPage(), nullptr);
    EXPECT_EQ(w.remoteChip(), QStringLiteral("Studio"));

    // The validity answer must be in place before a local folder is chosen, as validating the
    // sheet needs both folders.
    w.services.engine->reply(RequestNum::UTILITY_ISPATHVALIDFORNEWSYNC, UtilityIsPathValidForNewSyncResponse{true});
    w.click("buttonSelectFolder");
    w.chooser->choose(QStringLiteral("/home/ada/Empty"));
    TestSupport::drainEvents();
    w.flow->findChild<LoadingButton *>(QStringLiteral("buttonValidate"))->click();
    TestSupport::drainEvents();
    ASSERT_EQ(w.creator->candidates.size(), 1u);
    EXPECT_EQ(w.creator->candidates.front().remoteFolder, (SyncRemoteFolder{QString(), QStringLiteral("1")}));
}

// Goes through names refused before any request, then a creation whose details fail to arrive,
// then one that succeeds.
TEST(SelectRemoteFolderViewTest, OnlyASinglePathComponentIsCreatedAndAFailedCreationAddsNoRow)
{
    PickerWorld w;
    w.openPicker();
    const auto alertShown = [&w] { return w.picker()->genericErrorAlert()->alert() != nullptr; };
    const auto dismissAlert = [&w] {
        w.picker()->genericErrorAlert()->alert()->close();
        TestSupport::drainEvents();
    };
    // A slash would make two components, the null character cannot be part of a file name, and the
    // two dot names stand for existing folders.
    for (const QString &name :
         {QStringLiteral("a/b"), QStringLiteral("a") + QChar(u'\0'), QStringLiteral("."), QStringLiteral("..")}) {
        SCOPED_TRACE(name.toStdString());
        w.outline()->beginFolderCreation(w.root());
        w.outline()->commitFolderCreation(name);
        TestSupport::drainEvents();
        // The count stays at 0 through the whole loop, so these names are turned down locally and
        // not by the engine.
        EXPECT_EQ(w.sent(RequestNum::NODE_CREATEMISSINGFOLDERS), 0);
        EXPECT_TRUE(alertShown());
        dismissAlert();
    }

    // The folder is made but its details do not come: the alert, and no row for it.
    w.services.engine->reply(RequestNum::NODE_CREATEMISSINGFOLDERS, CreateMissingFoldersResponse{QStringLiteral("30")});
    w.services.engine->refuse(RequestNum::NODE_INFO, LMC::ExitCode::SystemError);
    w.outline()->beginFolderCreation(w.root());
    w.outline()->commitFolderCreation(QStringLiteral("Trips"));
    TestSupport::drainEvents();
    EXPECT_TRUE(alertShown());
    EXPECT_EQ(w.child(QStringLiteral("Trips")), nullptr);
    dismissAlert();

    // Scripts a good answer for both requests, since creation needs the new node's id first and
    // its details second. The row appears only when both have come.
    w.services.engine->reply(RequestNum::NODE_CREATEMISSINGFOLDERS, CreateMissingFoldersResponse{QStringLiteral("31")});
    w.services.engine->reply(RequestNum::NODE_INFO,
                             NodeInfoResponse{pickerNode(QStringLiteral("31"), QStringLiteral("Trips"), 0)});
    w.outline()->beginFolderCreation(w.root());
    w.outline()->commitFolderCreation(QStringLiteral("Trips"));
    TestSupport::drainEvents();
    EXPECT_FALSE(alertShown());
    ASSERT_NE(w.child(QStringLiteral("Trips")), nullptr);
    // The details were scripted with size 0, but the item carries no size.
    EXPECT_EQ(w.child(QStringLiteral("Trips"))->item(),
              FileTreeItem(QStringLiteral("31"), QStringLiteral("Trips"), QStringLiteral("/Trips"), std::nullopt, true,
                           true));
    EXPECT_TRUE(w.selectButton()->isEnabled()) << "the new folder is selected";
}

// Confirms Photos, then reopens the picker with a refused listing, selects another folder and
// cancels.
TEST(SelectRemoteFolderViewTest, CancelKeepsTheEarlierChoiceAndAFailedListingIsReportedWithoutChildren)
{
    PickerWorld w;
    w.openPicker();
    w.select(w.child(QStringLiteral("Photos")));
    w.click("buttonSelect");
    EXPECT_EQ(w.remoteChip(), QStringLiteral("Photos"));

    // Set after the first visit, so the second one has to list again and fails. The failure is
    // reported once without an alert, and the root remains without children.
    w.services.engine->refuse(RequestNum::NODE_SUBFOLDERS, LMC::ExitCode::SystemError);
    w.openPicker();
    EXPECT_EQ(w.child(QStringLiteral("Photos")), nullptr);
    EXPECT_EQ(w.services.reporting.client->captures.size(), 1u);
    EXPECT_EQ(w.picker()->genericErrorAlert()->alert(), nullptr);
    w.select(w.root());
    w.click("buttonCancel");
    ASSERT_NE(w.flow->mainPage(), nullptr);
    EXPECT_EQ(w.remoteChip(), QStringLiteral("Photos"));
    // The chip shows only a name, so the id is compared too: "20" is Photos, while the root
    // selected before the cancel is "1".
    EXPECT_EQ(w.flow->viewModel()->selectedRemoteFolder()->id(), QStringLiteral("20"));
}
