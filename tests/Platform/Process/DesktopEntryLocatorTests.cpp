/*
 * Checks how the program of a desktop entry is found: the folders are searched in order for a file
 * named after the id, and the first word of Exec in its main group is the result. The tests write
 * small entries into temporary folders and compare the program, or nullopt where none can be read.
 * The last one checks that the default list of folders comes from the XDG variables.
 */
#include "Platform/Process/DesktopEntryLocator.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using Platform::DesktopEntryLocator;

namespace {

constexpr char kId[] = "com.example.engine";

void writeEntry(const QString &folder, const QByteArray &contents)
{
    // Succeeds when the folder is already there, so a test can call this again to replace an
    // entry; opening with WriteOnly then discards the old contents.
    QDir().mkpath(folder);
    QFile file(folder + "/" + kId + ".desktop");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(contents);
}

struct EntryCase {
    const char *name;
    QByteArray contents;
    std::optional<QString> program;
};

} // namespace

TEST(DesktopEntryLocatorTest, ReadsTheFirstWordOfTheMainGroupsExec)
{
    // Quotes keep a space inside the first word, so "/opt/my engine/run" survives whole, and a
    // backslash inside them lets a quote through. An Exec under another group does not count, even
    // when it comes before the main group.
    const std::vector<EntryCase> cases = {
        {"plain", "[Desktop Entry]\nType=Application\nExec=/opt/engine/bin/engine --x\n", "/opt/engine/bin/engine"},
        {"field code", "[Desktop Entry]\nExec=lumora %u\n", "lumora"},
        {"spaces around", "[Desktop Entry]\nExec=   /bin/engine   \n", "/bin/engine"},
        {"quoted with a space", "[Desktop Entry]\nExec=\"/opt/my engine/run\" %U\n", "/opt/my engine/run"},
        {"quoted with an escape", "[Desktop Entry]\nExec=\"/opt/a\\\"b\"\n", "/opt/a\"b"},
        {"unterminated quote", "[Desktop Entry]\nExec=\"/opt/a\n", std::nullopt},
        {"action before the main group", "[Desktop Action quit]\nExec=/bin/other\n[Desktop Entry]\nExec=/bin/engine\n",
         "/bin/engine"},
        {"action only", "[Desktop Action quit]\nExec=/bin/other\n", std::nullopt},
        {"no exec", "[Desktop Entry]\nName=Engine\n", std::nullopt},
        {"empty exec", "[Desktop Entry]\nExec=\n", std::nullopt},
    };
    for (const EntryCase &entry : cases) {
        QTemporaryDir root;
        writeEntry(root.path() + "/apps", entry.contents);
        EXPECT_EQ(DesktopEntryLocator::program(kId, {root.path() + "/apps"}), entry.program) << entry.name;
    }
}

TEST(DesktopEntryLocatorTest, TheFirstFolderWithAProgramWins)
{
    QTemporaryDir root;
    // No entry is written under home at first, so the first lookup has to pass over a folder that
    // does not exist.
    const QString home = root.path() + "/home", system = root.path() + "/system", late = root.path() + "/late";
    writeEntry(system, "[Desktop Entry]\nExec=/usr/bin/engine\n");
    writeEntry(late, "[Desktop Entry]\nExec=/late/engine\n");
    EXPECT_EQ(DesktopEntryLocator::program(kId, {home, system, late}), "/usr/bin/engine")
        << "a missing entry is skipped";

    writeEntry(home, "[Desktop Entry]\nExec=/home/engine\n");
    EXPECT_EQ(DesktopEntryLocator::program(kId, {home, system, late}), "/home/engine");

    // The entry is still found in the first folder but names no program, so the search must go on
    // to the next folder instead of ending there.
    writeEntry(home, "[Desktop Entry]\nName=Broken\n");
    EXPECT_EQ(DesktopEntryLocator::program(kId, {home, system}), "/usr/bin/engine")
        << "an entry without Exec is skipped";
    EXPECT_EQ(DesktopEntryLocator::program(kId, {}), std::nullopt);
    EXPECT_EQ(DesktopEntryLocator::program("com.example.other", {home, system}), std::nullopt);
}

TEST(DesktopEntryLocatorTest, ApplicationFoldersFollowTheXdgVariables)
{
    QTemporaryDir root;
    const QByteArray savedHome = qgetenv("XDG_DATA_HOME"), savedDirs = qgetenv("XDG_DATA_DIRS");
    qputenv("XDG_DATA_HOME", (root.path() + "/home").toUtf8());
    qputenv("XDG_DATA_DIRS", (root.path() + "/a:" + root.path() + "/b").toUtf8());
    // The variables belong to the whole process, so they are changed only around this one call.
    const QStringList folders = DesktopEntryLocator::applicationFolders();
    qputenv("XDG_DATA_HOME", savedHome);
    qputenv("XDG_DATA_DIRS", savedDirs);
    EXPECT_EQ(folders, QStringList({root.path() + "/home/applications", root.path() + "/a/applications",
                                    root.path() + "/b/applications"}));
}
