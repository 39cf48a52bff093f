#include "LumoraCoreUI/Widgets/Trees/RemoteFolderTree/RemoteFolderEditCell.h"
#include "LumoraCoreUI/Widgets/Trees/RemoteFolderTree/RemoteFolderNameCell.h"
#include "LumoraCoreUI/Widgets/Trees/RemoteFolderTree/RemoteFolderOutlineView.h"
#include "LumoraCoreUI/Widgets/Trees/RemoteFolderTree/RemoteFolderTreeModel.h"
#include "LumoraCoreUI/Widgets/Trees/RemoteFolderTree/RemoteFolderTreeView.h"
#include "support/FakeRemoteFolderHost.h"
#include "support/WidgetDemoServices.h"
#include "tools/Gallery/GalleryRegistry.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QTreeView>

namespace Gallery {

namespace {

using PickerHost = LumoraTest::FakeRemoteFolderHost;

// The picker over a small drive. The host is the picker's child, so whatever it still holds
// when the entry ends is answered then and no load outlives the picture.
Lumora::RemoteFolderTreeView *galleryRemoteFolderPicker(const std::function<void(PickerHost &)> &setUp,
                                                        PickerHost *&host)
{
    auto *picker = new Lumora::RemoteFolderTreeView(nullptr);
    host = new PickerHost(picker);
    host->children.insert(QStringLiteral("Documents"),
                          {PickerHost::folder(QStringLiteral("Invoices")),
                           PickerHost::folder(QStringLiteral("Letters to the tax office of the year 2026")),
                           PickerHost::folder(QStringLiteral("Shared by others"), false)});
    setUp(*host);
    picker->apply({PickerHost::folder(QStringLiteral("Documents")), PickerHost::folder(QStringLiteral("Photos"))},
                  host->loader(), nullptr, host->creator());
    return picker;
}

QModelIndex galleryPickerRow(Lumora::RemoteFolderTreeView *picker, const QString &name)
{
    auto *model = picker->outline()->model();
    const auto found =
        model->match(model->index(0, 0), Qt::DisplayRole, name, 1, Qt::MatchExactly | Qt::MatchRecursive);
    return found.isEmpty() ? QModelIndex() : found.constFirst();
}

void addPickerEntry(
    GalleryRegistry &registry, const QString &state,
    std::function<void(Lumora::RemoteFolderTreeView *, PickerHost &)> then,
    std::function<void(PickerHost &)> setUp = [](PickerHost &) {})
{
    registry.add({QStringLiteral("remote-folder-picker"), state, QSize(320, 200),
                  [then = std::move(then), setUp = std::move(setUp)](WidgetDemoServices &) {
                      PickerHost *host = nullptr;
                      auto *picker = galleryRemoteFolderPicker(setUp, host);
                      then(picker, *host);
                      return picker;
                  }});
}

} // namespace

void addRemoteFolderPickerEntries(GalleryRegistry &registry)
{
    addPickerEntry(
        registry, QStringLiteral("loading"), [](Lumora::RemoteFolderTreeView *, PickerHost &) {},
        [](PickerHost &host) { host.holdLoads = true; });
    addPickerEntry(registry, QStringLiteral("loaded"), [](Lumora::RemoteFolderTreeView *, PickerHost &) {});
    addPickerEntry(registry, QStringLiteral("hover-button"), [](Lumora::RemoteFolderTreeView *picker, PickerHost &) {
        picker->outline()->nameCell()->setHoveredRow(galleryPickerRow(picker, QStringLiteral("Invoices")));
    });
    addPickerEntry(registry, QStringLiteral("edit-row"), [](Lumora::RemoteFolderTreeView *picker, PickerHost &) {
        auto *outline = picker->outline();
        outline->beginFolderCreation(outline->model()->roots().front());
    });
    // The host still creates: the named row stays on screen until it answers.
    addPickerEntry(registry, QStringLiteral("creating"), [](Lumora::RemoteFolderTreeView *picker, PickerHost &host) {
        host.holdCreations = true;
        auto *outline = picker->outline();
        outline->beginFolderCreation(outline->model()->roots().front());
        // The name field opens on the next turn; the name is typed into it, then committed with
        // Return as a person does, so the field shows its progress.
        QCoreApplication::processEvents();
        if (auto *field = outline->findChild<Lumora::RemoteFolderEditCell *>()) {
            field->setText(QStringLiteral("Receipts"));
            QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            QCoreApplication::sendEvent(field, &enter);
        }
    });
    // The host refused: the row is gone and the selection is the one from before.
    addPickerEntry(registry, QStringLiteral("error"), [](Lumora::RemoteFolderTreeView *picker, PickerHost &host) {
        host.refuseCreation = true;
        auto *outline = picker->outline();
        outline->outlineView()->selectionModel()->select(galleryPickerRow(picker, QStringLiteral("Photos")),
                                                         QItemSelectionModel::ClearAndSelect);
        outline->beginFolderCreation(outline->model()->roots().front());
        outline->commitFolderCreation(QStringLiteral("Invoices"));
    });
}

} // namespace Gallery
