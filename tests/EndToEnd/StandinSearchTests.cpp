// The stand-in's drive search through the real jobs: paged answers, empty pages with moving
// cursors before each page, and every kind of result, the local ones made in the root.
#include "StandinFixture.h"

#include "LumoraCore/ServerBridge/Jobs/DriveJobs.h"

#include <QFileInfo>

namespace EndToEnd {
namespace {

using namespace Lumora;

TEST_F(StandinTest, SearchPagesThroughEveryKindOfResultAfterEmptyPages)
{
    const QString root = temporary.filePath(QStringLiteral("synchronised"));
    startStandin({}, {QStringLiteral("--world"), QStringLiteral(LUMORA_TEST_WORLDS "/Search.json"),
                      QStringLiteral("--sync-root"), root});
    ASSERT_TRUE(connect());

    // Every page of a search, following the cursors; the item counts of the pages in shapes.
    const auto search = [this](qint32 syncDbId, const QString &text, QStringList &shapes) {
        QList<SearchResponse> found;
        QStringList cursors;
        QString cursor;
        for (int request = 0; request < 20; ++request) {
            const DriveSearchPage page = run(DriveJobs(container()).driveSearch(syncDbId, text, cursor));
            shapes << QString::number(page.items.size());
            found.append(page.items);
            if (!page.hasMore)
                break;
            EXPECT_FALSE(cursors.contains(page.nextCursor)) << "every cursor moves";
            cursors << page.nextCursor;
            cursor = page.nextCursor;
        }
        return found;
    };
    QStringList shapes;
    const QList<SearchResponse> items = search(1, QStringLiteral("REPORT"), shapes);
    QStringList ids;
    // Three to a page, each after two empty pages that say more follow.
    EXPECT_EQ(shapes.join(u' '), QStringLiteral("0 0 3 0 0 3 0 0 1"));
    for (const SearchResponse &item : items)
        ids << item.id;
    EXPECT_EQ(ids,
              (QStringList{QStringLiteral("folder-local"), QStringLiteral("file-hydrated"),
                           QStringLiteral("file-local"), QStringLiteral("file-remote"), QStringLiteral("folder-remote"),
                           QStringLiteral("file-hydrated-2"), QStringLiteral("file-remote-2")}));

    const struct {
        int index;
        LMC::NodeType type;
        bool local;
        bool hydrated;
        const char *path;
    } kinds[] = {
        {0, LMC::NodeType::Directory, true, false, "Reports"},
        {1, LMC::NodeType::File, true, true, "Reports/Quarterly report.pdf"},
        {2, LMC::NodeType::File, true, false, "Reports/Draft report.txt"},
        {3, LMC::NodeType::File, false, false, "Board/Annual report.docx"},
        {4, LMC::NodeType::Directory, false, false, "Archive/Old reports"},
    };
    for (const auto &kind : kinds) {
        SCOPED_TRACE(kind.path);
        const SearchResponse &item = items.at(kind.index);
        EXPECT_EQ(item.type, kind.type);
        EXPECT_EQ(item.isAvailableLocally, kind.local);
        EXPECT_EQ(item.isHydrated, kind.hydrated);
        EXPECT_EQ(item.path, QString::fromLatin1(kind.path));
        // What is on this computer is in the synchronisation's folder, what is not is nowhere.
        const QFileInfo placed(root + QStringLiteral("/Family/") + item.path);
        EXPECT_EQ(placed.exists(), kind.local);
        if (kind.local) {
            EXPECT_EQ(placed.isDir(), kind.type == LMC::NodeType::Directory);
        }
    }

    // Only the searched synchronisation's items, and only for a text.
    QStringList studioShapes;
    const QList<SearchResponse> studio = search(2, QStringLiteral("report"), studioShapes);
    ASSERT_EQ(studio.size(), 1);
    EXPECT_EQ(studio.front().id, QStringLiteral("studio"));
    QStringList noShapes;
    EXPECT_TRUE(search(1, QStringLiteral("no such"), noShapes).isEmpty());
    EXPECT_EQ(noShapes, QStringList{QStringLiteral("0")});
}

} // namespace
} // namespace EndToEnd
