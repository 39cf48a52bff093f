/*
 * Checks how a path, relative or absolute, is placed inside a folder: the result is the cleaned
 * path, or nullopt when it would end up outside. Tables of paths run through containedPath, first
 * as text and then against a temporary tree with real symbolic links. The last test covers
 * containingFolder, which steps up from a path but stops at the folder itself.
 */
#include "Platform/Paths/ContainedPath.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace Platform;

TEST(ContainedPathTest, TheTextMustStayInsideTheFolder)
{
    struct Row {
        const char *path;
        const char *contained; // nullptr: refused
    };
    // Dots are folded before the path is judged, so "Docs/../Rescue/x" stays in as Rescue/x, while
    // "/home/me/Sync/../Downloads/tool.sh/x" is refused despite its beginning. "/home/me/Sync2/x"
    // shares the folder's leading characters but is a sibling, which a bare prefix comparison
    // would let in.
    const Row rows[] = {
        {"Docs/report.txt", "/home/me/Sync/Docs/report.txt"},
        {"Docs/../Rescue/x", "/home/me/Sync/Rescue/x"},
        {"", "/home/me/Sync"},
        {".", "/home/me/Sync"},
        {"Docs/..", "/home/me/Sync"},
        {"/home/me/Sync/Rescue/x", "/home/me/Sync/Rescue/x"},
        {"/home/me/Sync", "/home/me/Sync"},
        {"..", nullptr},
        {"../Sync2/x", nullptr},
        {"../../etc/passwd", nullptr},
        {"/etc/passwd/x", nullptr},
        {"/home/me/Sync2/x", nullptr},
        {"/home/me/Sync/../Downloads/tool.sh/x", nullptr},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.path);
        const auto contained = containedPath(QStringLiteral("/home/me/Sync/"), QString::fromUtf8(row.path));
        if (row.contained) {
            EXPECT_EQ(contained, QString::fromUtf8(row.contained));
        } else {
            EXPECT_EQ(contained, std::nullopt);
        }
    }
    // An empty or relative folder gives nothing to anchor the path to, so even a plain "x" is
    // refused.
    EXPECT_EQ(containedPath(QString(), QStringLiteral("x")), std::nullopt);
    EXPECT_EQ(containedPath(QStringLiteral("relative/folder"), QStringLiteral("x")), std::nullopt);
}

// On disk a symbolic link inside the folder may lead out of it: where the path exists, its
// resolved form must stay inside too. Links that stay inside, and a folder reached through a
// link, are fine.
TEST(ContainedPathTest, SymbolicLinksMustNotLeadOut)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QString sync = root.filePath(QStringLiteral("Sync"));
    const QString outside = root.filePath(QStringLiteral("Outside"));
    ASSERT_TRUE(QDir().mkpath(sync + QStringLiteral("/Docs")));
    ASSERT_TRUE(QDir().mkpath(outside));
    ASSERT_TRUE(QFile::link(outside, sync + QStringLiteral("/Escape")));
    ASSERT_TRUE(QFile::link(sync + QStringLiteral("/Docs"), sync + QStringLiteral("/Shortcut")));
    // The target "gone" is never created, so this link exists while what it points to does not.
    ASSERT_TRUE(QFile::link(root.filePath(QStringLiteral("gone")), sync + QStringLiteral("/Dangling")));
    ASSERT_TRUE(QFile::link(sync, root.filePath(QStringLiteral("SyncLink"))));

    struct Row {
        const char *path;
        bool contained;
    };
    // "Escape/../Docs" passes because the dots are folded as text, before the link could be
    // followed.
    const Row rows[] = {
        {"Docs", true},      {"Docs/not-yet.txt", true},   {"Shortcut/new.txt", true},
        {"Escape", false},   {"Escape/secret.txt", false}, {"Escape/../Docs", true},
        {"Dangling", false}, {"Dangling/x", false},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.path);
        const auto contained = containedPath(sync, QString::fromUtf8(row.path));
        EXPECT_EQ(contained.has_value(), row.contained);
        if (row.contained) {
            // The result keeps the path as written: "Shortcut/new.txt" comes back under Shortcut,
            // not under Docs where the link leads.
            EXPECT_EQ(*contained, QDir::cleanPath(sync + u'/' + QString::fromUtf8(row.path)));
        }
    }
    const QString throughLink = root.filePath(QStringLiteral("SyncLink"));
    EXPECT_EQ(containedPath(throughLink, QStringLiteral("Docs")), throughLink + QStringLiteral("/Docs"));
    EXPECT_EQ(containedPath(throughLink, QStringLiteral("Escape")), std::nullopt);
}

TEST(ContainedPathTest, TheContainingFolderNeverLeavesTheFolder)
{
    const QString sync = QStringLiteral("/home/me/Sync");
    EXPECT_EQ(containingFolder(sync, QStringLiteral("/home/me/Sync/Docs/report.txt")),
              QStringLiteral("/home/me/Sync/Docs"));
    EXPECT_EQ(containingFolder(sync, QStringLiteral("/home/me/Sync/report.txt")), sync);
    EXPECT_EQ(containingFolder(sync, sync), sync);
    EXPECT_EQ(containingFolder(sync + u'/', sync), sync);
    // A path above the folder yields the folder, not its parent "/home".
    EXPECT_EQ(containingFolder(sync, QStringLiteral("/home/me")), sync);
}
