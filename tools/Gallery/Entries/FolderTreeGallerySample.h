/*
 * Builds a small in-memory drive and the fake fetcher that serves it. One list of root folders
 * feeds everything: fetcher() splits it into a first level, a table of sizes and a table of paths,
 * then adds the two deeper levels. All three tables are keyed by folder id, so ids must be unique
 * across the whole drive and not just within a level. A separate helper opens a folder by its
 * displayed name once a tree view exists.
 */
#pragma once

#include "LumoraCoreUI/Widgets/Trees/FolderTree/FileTreeItem.h"
#include "LumoraCoreUI/Widgets/Trees/FolderTree/FileTreeModel.h"
#include "LumoraCoreUI/Widgets/Trees/FolderTree/FileTreeOutlineView.h"
#include "Platform/Async/VirtualClock.h"
#include "QuorvantixDI/SimpleResolver.h"
#include "support/EnglishTexts.h"
#include "support/FakeFileTreeChildrenFetcher.h"

#include <QTreeView>
#include <QVBoxLayout>
#include <QWidget>

namespace Gallery {

// The sample drive the folder tree entries show: a few root folders with sizes, one the user
// may not open, and a level of subfolders under "Documents" and "Shared with me".
struct FolderTreeGallerySample {
    static Lumora::FileTreeItem folder(const char *id, const char *name, const char *path, std::optional<qint64> size,
                                       bool enabled = true)
    {
        return Lumora::FileTreeItem(QString::fromUtf8(id), QString::fromUtf8(name), QString::fromUtf8(path), size, true,
                                    enabled);
    }

    static QList<Lumora::FileTreeItem> roots()
    {
        // A size of 0 and no size are different cases here: Archive gets an entry of 0 in the
        // fetcher's sizes, while "shared" gets no entry at all.
        return {folder("documents", "Documents", "/Documents", 2'480'000'000),
                folder("photos", "Photos", "/Photos", 18'720'000'000), folder("music", "Music", "/Music", 742'300'000),
                folder("shared", "Shared with me", "/Shared with me", std::nullopt, false),
                folder("archive", "Archive", "/Archive", 0)};
    }

    // Children, paths and sizes of the sample, ready to answer at once.
    static std::shared_ptr<LumoraTest::FakeFileTreeChildrenFetcher> fetcher()
    {
        auto fetcher = std::make_shared<LumoraTest::FakeFileTreeChildrenFetcher>();
        QList<Lumora::FileTreeItem> rootLevel;
        // The first level is stored without sizes, and the known ones go into a separate table.
        // Photos, for instance, is listed with no size while sizes["photos"] holds 18'720'000'000.
        // The deeper levels below keep their sizes on the items as well.
        for (const Lumora::FileTreeItem &item : roots()) {
            rootLevel.append(item.withSize(std::nullopt));
            if (item.size())
                fetcher->sizes.insert(item.id(), *item.size());
        }
        fetcher->children.insert(QString(), rootLevel);
        const QList<Lumora::FileTreeItem> documents = {
            folder("invoices", "Invoices", "/Documents/Invoices", 12'400'000),
            folder("taxes", "Taxes", "/Documents/Taxes", 3'100'000),
            folder("letters", "Letters to the housing cooperative about the heating", "/Documents/Letters", 860'000)};
        const QList<Lumora::FileTreeItem> shared = {
            folder("shared-team", "Team handbook", "/Shared with me/Team handbook", std::nullopt, false)};
        for (const auto &level : {documents, shared}) {
            for (const Lumora::FileTreeItem &item : level) {
                // The path is dereferenced unchecked, which holds because folder() gives every
                // item a path.
                fetcher->paths.insert(item.id(), *item.path());
                if (item.size())
                    fetcher->sizes.insert(item.id(), *item.size());
            }
        }
        // These keys must match the ids used in roots(), otherwise the subfolders hang under a
        // parent that is not in the tree.
        fetcher->children.insert(QStringLiteral("documents"), documents);
        fetcher->children.insert(QStringLiteral("shared"), shared);
        for (const Lumora::FileTreeItem &item : roots())
            fetcher->paths.insert(item.id(), *item.path());
        return fetcher;
    }

    static const LumoraTest::EnglishTexts &texts()
    {
        // One instance is created on first use and lives until the program ends, so views may hold
        // on to the reference.
        static LumoraTest::EnglishTexts english;
        return english;
    }

    static void expandFolderNamed(Lumora::FileTreeOutlineView &outline, const QString &name)
    {
        // The search starts at the first row, descends recursively and stops at the first exact
        // match, so with duplicate names the earlier one wins. It sees only the rows the model
        // holds at that moment, and a name that is not found leaves the tree unchanged. The match
        // lies in the name column, so it is moved to the checkbox column of the same row before
        // expanding.
        Lumora::FileTreeModel *model = outline.model();
        const auto found = model->match(model->index(0, Lumora::FileTreeModel::nameColumn), Qt::DisplayRole, name, 1,
                                        Qt::MatchExactly | Qt::MatchRecursive);
        if (!found.isEmpty())
            outline.outlineView()->expand(found.constFirst().siblingAtColumn(Lumora::FileTreeModel::checkboxColumn));
    }
};

} // namespace Gallery
