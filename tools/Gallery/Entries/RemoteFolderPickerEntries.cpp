#include "LumoraCoreUI/UI/AppKit/RemoteFolderTree/RemoteFolderOutlineView.h"
#include "LumoraCoreUI/UI/AppKit/RemoteFolderTree/RemoteFolderTreeModel.h"
#include "LumoraCoreUI/UI/AppKit/RemoteFolderTree/RemoteFolderTreeView.h"
#include "support/WidgetDemoServices.h"
#include "tools/Gallery/GalleryRegistry.h"

#include <coroutine>

namespace Gallery {

namespace {
Lumora::FileTreeItem galleryRemoteFolder(const QString &name)
{
    return Lumora::FileTreeItem(name, name, QStringLiteral("/") + name, std::nullopt, true, true);
}

// The picker over a small drive; with stalled, every load stays pending (the loading rows).
Lumora::RemoteFolderTreeView *galleryRemoteFolderPicker(bool stalled)
{
    auto *picker = new Lumora::RemoteFolderTreeView(nullptr);
    picker->apply(
        {galleryRemoteFolder(QStringLiteral("Documents")), galleryRemoteFolder(QStringLiteral("Photos"))},
        [stalled](Lumora::FileTreeItem item) -> QCoro::Task<std::vector<Lumora::FileTreeItem>> {
            if (stalled)
                co_await std::suspend_always{};
            if (item.id() == QStringLiteral("Documents"))
                co_return std::vector<Lumora::FileTreeItem>{galleryRemoteFolder(QStringLiteral("Invoices")),
                                                            galleryRemoteFolder(QStringLiteral("Letters"))};
            co_return std::vector<Lumora::FileTreeItem>{};
        },
        nullptr,
        [](Lumora::FileTreeItem, QString) -> QCoro::Task<std::optional<Lumora::FileTreeItem>> {
            co_return std::nullopt;
        });
    return picker;
}
} // namespace

void addRemoteFolderPickerEntries(GalleryRegistry &registry)
{
    registry.add({QStringLiteral("remote-folder-picker"), QStringLiteral("loading"), QSize(300, 200),
                  [](WidgetDemoServices &) { return galleryRemoteFolderPicker(true); }});
    registry.add({QStringLiteral("remote-folder-picker"), QStringLiteral("loaded"), QSize(300, 200),
                  [](WidgetDemoServices &) { return galleryRemoteFolderPicker(false); }});
    registry.add(
        {QStringLiteral("remote-folder-picker"), QStringLiteral("edit-row"), QSize(300, 200), [](WidgetDemoServices &) {
             auto *picker = galleryRemoteFolderPicker(false);
             auto *outline = picker->outline();
             outline->beginFolderCreation(outline->model()->roots().front());
             return picker;
         }});
}

} // namespace Gallery
