/*
 * Pins down how paths are split into last component, parent and extension, once on plain strings
 * and once on file URLs. The two differ on parents: the string form drops the trailing slash
 * ("/a"), the URL form keeps it ("/Users/a/Docs/"). Both work on the text alone, so ".." is an
 * ordinary name and the files need not exist.
 */
#include "Platform/Paths/FileUrl.h"
#include "Platform/Paths/PathText.h"

#include <gtest/gtest.h>

using namespace Platform;

TEST(PathTextTest, ComponentsOfRootTrailingSlashesAndRelativePaths)
{
    struct Row {
        const char *path;
        const char *last;
        const char *parent;
        const char *extension;
    };
    // A lone relative name has the parent "", whereas a name directly under the root has "/". A
    // dot that begins or ends the name starts no extension, so ".profile" and "name." have none,
    // and "archive.tar.gz" gives only "gz".
    const Row rows[] = {
        {"Documents/Reports/q1.pdf", "q1.pdf", "Documents/Reports", "pdf"},
        {"/q1.pdf", "q1.pdf", "/", "pdf"},
        {"q1.pdf", "q1.pdf", "", "pdf"},
        {"/a/b/", "b", "/a", ""},
        {"/a//b", "b", "/a", ""},
        {"/", "/", "/", ""},
        {"//", "/", "/", ""},
        {"", "", "", ""},
        {"/home/.profile", ".profile", "/home", ""},
        {"/a/archive.tar.gz", "archive.tar.gz", "/a", "gz"},
        {"/a/name.", "name.", "/a", ""},
        {"/a/photos.jpg/", "photos.jpg", "/a", "jpg"},
        {"/a/..", "..", "/a", ""},
    };
    for (const Row &row : rows) {
        const QString path = QString::fromLatin1(row.path);
        EXPECT_EQ(PathText::lastPathComponent(path), QString::fromLatin1(row.last)) << row.path;
        EXPECT_EQ(PathText::deletingLastPathComponent(path), QString::fromLatin1(row.parent)) << row.path;
        EXPECT_EQ(PathText::pathExtension(path), QString::fromLatin1(row.extension)) << row.path;
    }
}

TEST(PathTextTest, AFolderHoldsItselfAndWhatIsBelowItNotANameThatOnlyStartsLikeIt)
{
    struct Row {
        const char *path;
        const char *folder;
        bool within;
    };
    // "/ab" begins with "/a" but is not below it, so the match has to end at a slash. A folder
    // given as "/a/" or "/" already ends in one and must not need a second.
    const Row rows[] = {
        {"/a", "/a", true},   {"/a/b/c", "/a", true}, {"/a/b", "/a/", true},
        {"/ab", "/a", false}, {"/", "/a", false},     {"/x", "/", true},
    };
    for (const Row &row : rows)
        EXPECT_EQ(PathText::isWithinFolder(QString::fromLatin1(row.path), QString::fromLatin1(row.folder)), row.within)
            << row.path << " in " << row.folder;
}

TEST(FileUrlTest, ParentsKeepATrailingSlashAndNothingIsResolvedAgainstTheDisk)
{
    struct Row {
        const char *path;
        const char *parent;
    };
    // A relative name without a folder gets "./" as its parent. The "#" in "#1.jpg" must stay part
    // of the path; parsed as URL text it would start a fragment.
    const Row rows[] = {
        {"/Users/a/Docs/old.txt", "/Users/a/Docs/"},
        {"/Users/a/Docs/", "/Users/a/"},
        {"/top", "/"},
        {"/", "/"},
        {"a/b", "a/"},
        {"a", "./"},
        {"/Photos/Vacation 2024/#1.jpg", "/Photos/Vacation 2024/"},
        // Two or more leading slashes are part of the path, not a host.
        {"//home/a/b.txt", "//home/a/"},
        {"///x", "/"},
        {"//server", "/"},
    };
    for (const Row &row : rows) {
        const QUrl url = FileUrl::fromPath(QString::fromUtf8(row.path));
        // The path must come back unchanged from the URL, repeated and trailing slashes included.
        EXPECT_EQ(FileUrl::path(url), QString::fromUtf8(row.path));
        EXPECT_EQ(FileUrl::path(FileUrl::deletingLastPathComponent(url)), QString::fromUtf8(row.parent)) << row.path;
    }
    EXPECT_EQ(FileUrl::lastPathComponent(FileUrl::fromPath(QStringLiteral("/Photos/Vacation 2024"))),
              QStringLiteral("Vacation 2024"));
    EXPECT_EQ(FileUrl::lastPathComponent(FileUrl::fromPath(QStringLiteral("/"))), QStringLiteral("/"));
    EXPECT_EQ(FileUrl::pathExtension(FileUrl::fromPath(QStringLiteral("/a/Report.PDF"))), QStringLiteral("PDF"));
    // Two paths differing only in a trailing slash are different URLs, as written.
    EXPECT_NE(FileUrl::fromPath(QStringLiteral("/a/")), FileUrl::fromPath(QStringLiteral("/a")));
}
