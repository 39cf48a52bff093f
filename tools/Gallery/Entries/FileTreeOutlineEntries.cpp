/*
 * Registers pictures of the folder tree outline: loading, partly excluded, closed to the user,
 * empty and with many rows. Each callback builds an outline, gives it a children fetcher and only
 * then its root items together with the set of excluded ids; where a folder is to be open, it is
 * expanded last. The outline is returned directly, except in the loading picture, where a host is
 * returned that holds the fetcher's answers back.
 */
#include "LumoraCoreUI/Widgets/Trees/FolderTree/FileTreeOutlineView.h"
#include "support/WidgetDemoServices.h"
#include "tools/Gallery/Entries/FolderTreeGallerySample.h"
#include "tools/Gallery/Entries/HeldFolderTreeGalleryHost.h"
#include "tools/Gallery/GalleryRegistry.h"

namespace Gallery {

namespace {

using OutlineSample = FolderTreeGallerySample;

// The fetcher is set here so that it is present before the callers add roots. With a null parent
// the outline belongs to whoever receives it from the callback.
Lumora::FileTreeOutlineView *sampleOutline(std::shared_ptr<LumoraTest::FakeFileTreeChildrenFetcher> fetcher,
                                           QWidget *parent)
{
    auto *outline = new Lumora::FileTreeOutlineView(OutlineSample::texts().texts, parent);
    outline->setChildrenFetcher(std::move(fetcher));
    return outline;
}

// Forty projects, every ninth one closed to the user; the sizes arrive from the fetcher.
QList<Lumora::FileTreeItem> manyOutlineRoots(LumoraTest::FakeFileTreeChildrenFetcher &fetcher)
{
    QList<Lumora::FileTreeItem> roots;
    for (int number = 1; number <= 40; ++number) {
        const QString id = QStringLiteral("project-%1").arg(number);
        // Names are padded to two digits and ids are not: number 7 gives "Project 07" with the id
        // project-7.
        const QString name = QStringLiteral("Project %1").arg(number, 2, 10, QLatin1Char('0'));
        // Numbers 9, 18, 27 and 36 are the closed ones. The size stays unset, so a row has none
        // until the fetcher supplies it.
        roots.append(Lumora::FileTreeItem(id, name, QStringLiteral("/") + name, std::nullopt, true, number % 9 != 0));
        // Grows with the square of the number: project 2 gets 150,000,000 and project 40 gets
        // 60,000,000,000. The casts are needed because from project 8 on the product no longer
        // fits in 32 bits.
        fetcher.sizes.insert(id, qint64(number) * qint64(number) * 37'500'000);
        fetcher.paths.insert(id, QStringLiteral("/") + name);
    }
    return roots;
}

} // namespace

void addFileTreeOutlineEntries(GalleryRegistry &registry)
{
    const QSize size(480, 300);
    // The excluded set not known yet: pending boxes in the header and the rows; an opened folder
    // whose subfolders and every size are still on their way.
    registry.add({QStringLiteral("file-tree-outline"), QStringLiteral("loading"), size, [](WidgetDemoServices &) {
                      auto *host = new HeldFolderTreeGalleryHost(OutlineSample::fetcher());
                      // Uses the host's fetcher and not the sample one given to the host, since it
                      // is the host that keeps the answers waiting.
                      auto *outline = sampleOutline(host->fetcher(), host);
                      host->setScreen(outline);
                      QList<Lumora::FileTreeItem> roots;
                      // The sample folders come with sizes, so these are removed to make each row
                      // wait for its own.
                      for (const Lumora::FileTreeItem &item : OutlineSample::roots())
                          roots.append(item.withSize(std::nullopt));
                      outline->setRootItems(roots, std::nullopt);
                      // The folder is looked up by name, so the roots must be set before this.
                      OutlineSample::expandFolderNamed(*outline, QStringLiteral("Documents"));
                      return host;
                  }});
    // Taxes and Archive excluded: Documents mixed, Archive unchecked, the header mixed.
    registry.add({QStringLiteral("file-tree-outline"), QStringLiteral("mixed"), size, [](WidgetDemoServices &) {
                      auto *outline = sampleOutline(OutlineSample::fetcher(), nullptr);
                      outline->setRootItems(OutlineSample::roots(),
                                            QSet<QString>{QStringLiteral("taxes"), QStringLiteral("archive")});
                      OutlineSample::expandFolderNamed(*outline, QStringLiteral("Documents"));
                      return outline;
                  }});
    // A folder the user may not open, with its subfolder: dimmed, never toggled.
    registry.add({QStringLiteral("file-tree-outline"), QStringLiteral("disabled"), size, [](WidgetDemoServices &) {
                      auto *outline = sampleOutline(OutlineSample::fetcher(), nullptr);
                      outline->setRootItems(
                          {OutlineSample::folder("shared", "Shared with me", "/Shared with me", std::nullopt, false),
                           OutlineSample::folder("shared-team", "Team handbook", "/Team handbook", std::nullopt, false),
                           OutlineSample::folder("music", "Music", "/Music", 742'300'000)},
                          QSet<QString>{});
                      return outline;
                  }});
    // A drive without folders, or one whose folders could not be fetched: only the header.
    registry.add({QStringLiteral("file-tree-outline"), QStringLiteral("empty"), size, [](WidgetDemoServices &) {
                      auto *outline = sampleOutline(OutlineSample::fetcher(), nullptr);
                      // An empty set differs from the std::nullopt of the loading picture: the
                      // excluded folders are known, and there are none.
                      outline->setRootItems({}, QSet<QString>{});
                      return outline;
                  }});
    registry.add(
        {QStringLiteral("file-tree-outline"), QStringLiteral("many-rows"), size, [](WidgetDemoServices &) {
             auto fetcher = std::make_shared<LumoraTest::FakeFileTreeChildrenFetcher>();
             // Also fills the fetcher with sizes and paths, so it has to run before the outline
             // receives the roots and can ask for them.
             const QList<Lumora::FileTreeItem> roots = manyOutlineRoots(*fetcher);
             auto *outline = sampleOutline(fetcher, nullptr);
             // Exclusions go by id, so they are written without the padding that the names have.
             outline->setRootItems(roots, QSet<QString>{QStringLiteral("project-2"), QStringLiteral("project-5")});
             return outline;
         }});
}

} // namespace Gallery
