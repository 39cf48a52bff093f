/*
 * Checks what a search result tells the interface: whether it opens locally, the name of its
 * parent folder, the kind of file it stands for, and how it is built from an engine result. The
 * result() helper creates values directly with a fixed id, name and size, so the first three tests
 * vary only type, path and the two availability flags. The last test goes through the engine
 * conversion and its reporting.
 */
#include "LumoraCoreUI/DisplayValues/UISearchResponse.h"
#include "support/FileTypeKind.h"
#include "support/ReportingContainer.h"

#include <gtest/gtest.h>

using namespace Lumora;
using LumoraTest::kindName;

namespace {

UISearchResponse result(std::optional<UINodeType> type, const char *path, bool isAvailableLocally = true,
                        bool isHydrated = false)
{
    return UISearchResponse(QStringLiteral("n1"), QStringLiteral("name"), type, QString::fromUtf8(path), {}, 0,
                            isAvailableLocally, isHydrated);
}

} // namespace

TEST(UISearchResponseTest, OpensLocallyTruthTable)
{
    struct Row {
        std::optional<UINodeType> type;
        bool isAvailableLocally;
        bool isHydrated;
        bool whenRunning; // isSynchroPaused false
        bool whenPaused;  // true
        bool whenUnknown; // absent
    };
    const auto file = std::optional<UINodeType>(UINodeType::file);
    const auto folder = std::optional<UINodeType>(UINodeType::directory);
    // A result that is not available locally never opens locally, hydrated or not. A local folder
    // or a local hydrated item opens whatever the pause state. A local item that is not hydrated,
    // with type file or none, opens only when the synchronisation is known to be running: an
    // absent pause state counts like a paused one.
    const Row rows[] = {
        {file, false, false, false, false, false},    {file, false, true, false, false, false},
        {folder, false, false, false, false, false},  {folder, false, true, false, false, false},
        {file, true, false, true, false, false},      {std::nullopt, true, false, true, false, false},
        {file, true, true, true, true, true},         {folder, true, false, true, true, true},
        {std::nullopt, true, true, true, true, true},
    };
    for (const Row &row : rows) {
        const UISearchResponse response = result(row.type, "a/b.txt", row.isAvailableLocally, row.isHydrated);
        // The type is tested for presence before it is dereferenced, as some rows have none.
        const std::string label = std::string(row.type ? (*row.type == UINodeType::file ? "file" : "folder") : "none") +
                                  (row.isAvailableLocally ? " local" : " remote") + (row.isHydrated ? " hydrated" : "");
        EXPECT_EQ(response.opensLocally(false), row.whenRunning) << label;
        EXPECT_EQ(response.opensLocally(true), row.whenPaused) << label;
        EXPECT_EQ(response.opensLocally(std::nullopt), row.whenUnknown) << label;
    }
}

TEST(UISearchResponseTest, ParentFolderName)
{
    // A trailing slash does not count as a level, so "/Documents/Reports/" gives "Documents", and
    // a doubled slash adds no nameless folder. An item directly under the root has "/" as its
    // parent.
    const std::pair<const char *, const char *> rows[] = {
        {"Documents/Reports/q1.pdf", "Reports"}, {"/q1.pdf", "/"}, {"q1.pdf", ""}, {"/Documents/Reports/", "Documents"},
        {"/Documents//q1.pdf", "Documents"},     {"", ""},
    };
    for (const auto &[path, parent] : rows)
        EXPECT_EQ(result(UINodeType::file, path).parentFolderName(), QString::fromUtf8(parent)) << path;
}

TEST(UISearchResponseTest, FileTypeComesFromTheRegisteredTypeWithoutOverrides)
{
    // A directory stays a folder even when its name ends in .jpg.
    EXPECT_EQ(kindName(result(UINodeType::directory, "Pictures/photos.jpg").fileTypeRepresentation()), "folder");
    EXPECT_EQ(kindName(result(UINodeType::file, "Pictures/photos.jpg").fileTypeRepresentation()), "image");
    // With no node type the extension decides, as it does for a file.
    EXPECT_EQ(kindName(result(std::nullopt, "Pictures/photos.jpg").fileTypeRepresentation()), "image");
    // The .ts extension is registered for MPEG transport streams, so a TypeScript source shows as
    // video here.
    EXPECT_EQ(kindName(result(UINodeType::file, "src/app.ts").fileTypeRepresentation()), "video");
    EXPECT_EQ(kindName(result(UINodeType::file, "src/Makefile").fileTypeRepresentation()), "unknown");
    EXPECT_EQ(kindName(result(UINodeType::file, "a/b.qwertyuiop").fileTypeRepresentation()), "unknown");
}

TEST(UISearchResponseTest, ConvertsTheEngineResultAndReportsAnUnknownNodeType)
{
    SearchResponse engine;
    engine.id = QStringLiteral("42");
    engine.name = QStringLiteral("q1.pdf");
    engine.type = LMC::NodeType::Directory;
    engine.path = QStringLiteral("Documents/q1.pdf");
    engine.modifiedTime = 0;
    engine.size = 99;
    engine.isAvailableLocally = true;
    engine.isHydrated = true;
    LumoraTest::ReportingContainer reporting;
    const UISearchResponse response(engine, reporting.container);
    EXPECT_EQ(response.id, QStringLiteral("42"));
    EXPECT_EQ(response.name, QStringLiteral("q1.pdf"));
    EXPECT_EQ(response.type, UINodeType::directory);
    EXPECT_EQ(response.path, QStringLiteral("Documents/q1.pdf"));
    // The engine's time counts from the Unix epoch, so 0 becomes midnight UTC on 1 January 1970.
    EXPECT_EQ(response.modifiedDate, QDateTime(QDate(1970, 1, 1), QTime(0, 0), Qt::UTC));
    EXPECT_EQ(response.size, 99);
    EXPECT_TRUE(response.isAvailableLocally && response.isHydrated);
    EXPECT_TRUE(reporting.reports().isEmpty());

    // The same container is used again. It was just found empty, so the single report expected
    // below comes from this second conversion, which leaves the type absent.
    engine.type = LMC::NodeType::EnumEnd;
    EXPECT_FALSE(UISearchResponse(engine, reporting.container).type);
    EXPECT_EQ(reporting.reports(), QStringList{QStringLiteral("UINodeType init received LMC.NodeType.EnumEnd case")});
}
