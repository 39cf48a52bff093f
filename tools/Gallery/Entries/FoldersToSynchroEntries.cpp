/*
 * Registers three pictures of the view for choosing folders to synchronise: loading, partly
 * excluded and empty. Each builder makes its own fetcher and its own excluded set, so the pictures
 * share no state apart from the texts. The loading picture differs in wrapping the view in a host
 * that holds the fetches back.
 */
#include "LumoraCoreUI/Widgets/Trees/FolderTree/FoldersToSynchroView.h"
#include "support/WidgetDemoServices.h"
#include "tools/Gallery/Entries/FolderTreeGallerySample.h"
#include "tools/Gallery/Entries/HeldFolderTreeGalleryHost.h"
#include "tools/Gallery/GalleryRegistry.h"

namespace Gallery {

namespace {

Lumora::FoldersToSynchroView *sampleFoldersToSynchro(std::shared_ptr<LumoraTest::FakeFileTreeChildrenFetcher> fetcher,
                                                     std::optional<QSet<QString>> initialBlackList, QWidget *parent)
{
    // Both binding lambdas share this set, which therefore lives as long as the binding does. It
    // is copied from initialBlackList before that argument is moved into the view below.
    auto blackList = std::make_shared<QSet<QString>>(initialBlackList.value_or(QSet<QString>{}));
    return new Lumora::FoldersToSynchroView(
        Lumora::Binding<QSet<QString>>([blackList] { return *blackList; },
                                       [blackList](const QSet<QString> &value) { *blackList = value; }),
        std::move(initialBlackList), std::move(fetcher), FolderTreeGallerySample::texts().texts, parent);
}

} // namespace

void addFoldersToSynchroEntries(GalleryRegistry &registry)
{
    const QSize size(520, 380);
    // The drive's first level and the paths of the excluded set still on their way.
    registry.add({QStringLiteral("folders-to-synchro"), QStringLiteral("loading"), size, [](WidgetDemoServices &) {
                      // The host sets the fetcher to hold in its constructor, so it has to exist
                      // before the view that will start fetching.
                      auto *host = new HeldFolderTreeGalleryHost(FolderTreeGallerySample::fetcher());
                      host->setScreen(
                          sampleFoldersToSynchro(host->fetcher(), QSet<QString>{QStringLiteral("taxes")}, host));
                      return host;
                  }});
    // Taxes (inside Documents) and Archive excluded.
    registry.add({QStringLiteral("folders-to-synchro"), QStringLiteral("mixed"), size, [](WidgetDemoServices &) {
                      // Taxes is a child of Documents and Archive is a root, so the set covers a
                      // folder excluded directly at the first level and one that excludes only
                      // part of its parent.
                      return sampleFoldersToSynchro(FolderTreeGallerySample::fetcher(),
                                                    QSet<QString>{QStringLiteral("taxes"), QStringLiteral("archive")},
                                                    nullptr);
                  }});
    // A failed fetch of the first level shows as a drive without folders.
    registry.add({QStringLiteral("folders-to-synchro"), QStringLiteral("empty"), size, [](WidgetDemoServices &) {
                      // This fetcher has no children, sizes or paths filled in, not even for the
                      // first level.
                      return sampleFoldersToSynchro(std::make_shared<LumoraTest::FakeFileTreeChildrenFetcher>(),
                                                    QSet<QString>{}, nullptr);
                  }});
}

} // namespace Gallery
