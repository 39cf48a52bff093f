/*
 * Checks that adding a folder appends one encoded URL line to a GTK bookmarks file, leaves
 * existing entries intact and reports failure through its return value. Each test that writes
 * passes its own path in a temporary directory, so the user's real bookmarks stay untouched.
 */
#include "LumoraCore/Utils/FinderSidebarFavorites.h"

#include <gmock/gmock.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace Lumora;

namespace {

// A file that cannot be opened reads as empty, so absence has to be checked separately.
QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

TEST(FinderSidebarFavoritesTest, AppendsAPercentEncodedLineEachTime)
{
    QTemporaryDir dir;
    // The line break in the name would split the entry in two if it were not written as %0A.
    const QString folder = dir.filePath("My Drive\nx");
    ASSERT_TRUE(QDir().mkpath(folder));
    // Neither parent directory exists yet, so add has to create them.
    const QString bookmarks = dir.filePath("config/gtk-3.0/bookmarks");

    EXPECT_TRUE(FinderSidebarFavorites::add(QUrl::fromLocalFile(folder), bookmarks));
    EXPECT_TRUE(FinderSidebarFavorites::add(QUrl::fromLocalFile(folder), bookmarks));
    const QByteArray line = QUrl::fromLocalFile(folder).toEncoded() + '\n';
    EXPECT_TRUE(line.contains("My%20Drive%0Ax"));
    EXPECT_EQ(contents(bookmarks), line + line);
}

TEST(FinderSidebarFavoritesTest, KeepsExistingBookmarksOnTheirOwnLines)
{
    QTemporaryDir dir;
    const QString bookmarks = dir.filePath("bookmarks");
    QFile file(bookmarks);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Without a final newline here, add must insert one before its own line.
    file.write("file:///home/a Alpha");
    file.close();

    EXPECT_TRUE(FinderSidebarFavorites::add(QUrl::fromLocalFile(dir.path()), bookmarks));
    EXPECT_EQ(contents(bookmarks), "file:///home/a Alpha\n" + QUrl::fromLocalFile(dir.path()).toEncoded() + '\n');
}

TEST(FinderSidebarFavoritesTest, WritesNothingForAMissingFolderOrAnUnwritableFile)
{
    QTemporaryDir dir;
    const QString bookmarks = dir.filePath("bookmarks");
    EXPECT_FALSE(FinderSidebarFavorites::add(QUrl::fromLocalFile(dir.filePath("gone")), bookmarks));
    EXPECT_FALSE(FinderSidebarFavorites::add(QUrl("https://example.test/folder"), bookmarks));
    EXPECT_FALSE(QFile::exists(bookmarks));

    QFile blocker(dir.filePath("file"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // The path runs through a regular file, so its parent directories cannot be created.
    EXPECT_FALSE(FinderSidebarFavorites::add(QUrl::fromLocalFile(dir.path()), dir.filePath("file/gtk-3.0/bookmarks")));
}

TEST(FinderSidebarFavoritesTest, DefaultFileIsTheGtkBookmarksUnderTheConfigHome)
{
    EXPECT_TRUE(FinderSidebarFavorites::bookmarksFilePath().endsWith("/gtk-3.0/bookmarks"));
}
