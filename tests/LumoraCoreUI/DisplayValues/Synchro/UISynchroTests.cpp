/*
 * Checks the conversion of an engine synchronisation into its display value, then the identity,
 * equality and hash of that value. The engineSynchro() helper fixes the ids and the path and
 * varies the target node, the support flag and the raw file mode, so a difference between two
 * results comes from those three inputs.
 */
#include "LumoraCoreUI/DisplayValues/Synchro/UISynchro.h"
#include "Platform/Paths/FileUrl.h"

#include <gtest/gtest.h>

using namespace Lumora;

namespace {

Synchro engineSynchro(const char *targetNodeId, bool supportVfs, qint32 virtualFileMode)
{
    Synchro synchro;
    synchro.dbId = -7;
    synchro.driveDbId = 3;
    synchro.localPath = QStringLiteral("/home/jane/Lumora Drive");
    synchro.targetNodeId = QString::fromLatin1(targetNodeId);
    synchro.supportVfs = supportVfs;
    synchro.virtualFileMode = LMC::VirtualFileMode{virtualFileMode};
    return synchro;
}

} // namespace

TEST(UISynchroTest, ConvertsTheCoreSynchronisation)
{
    const UISynchro synchro(engineSynchro("", true, 2));
    EXPECT_EQ(synchro.dbId, -7);
    EXPECT_EQ(synchro.id(), -7);
    EXPECT_EQ(synchro.driveDbId, 3);
    EXPECT_EQ(synchro.localPath, Platform::FileUrl::fromPath(QStringLiteral("/home/jane/Lumora Drive")));
    EXPECT_EQ(synchro.targetNodeId, std::nullopt);
    EXPECT_EQ(UISynchro(engineSynchro("9", true, 2)).targetNodeId, QStringLiteral("9"));
}

TEST(UISynchroTest, OnDemandModeFollowsTheEngineModeAlone)
{
    struct Row {
        bool supportVfs;
        qint32 mode;
        bool useVirtualFileSystem;
    };
    // Only mode 2 turns the virtual file system on. The first row does so with supportVfs false
    // and the others stay off with it true, so neither flag can be derived from the other.
    const Row rows[] = {{false, 2, true}, {true, 1, false}, {true, 3, false}, {true, 0, false}, {true, -2, false}};
    for (const Row &row : rows) {
        const UISynchro synchro(engineSynchro("1", row.supportVfs, row.mode));
        EXPECT_EQ(synchro.useVirtualFileSystem, row.useVirtualFileSystem) << row.mode;
        EXPECT_EQ(synchro.supportsVirtualFileSystem, row.supportVfs) << row.mode;
    }
}

TEST(UISynchroTest, ValuesSharingAnIdDifferWhenAnyFieldDoes)
{
    const UISynchro onDemand(engineSynchro("1", true, 2));
    const UISynchro offline(engineSynchro("1", true, 1));
    // The id ignores the mode while equality includes it, so a changed value can still be matched
    // to its earlier self.
    EXPECT_EQ(onDemand.id(), offline.id());
    EXPECT_NE(onDemand, offline);
    EXPECT_EQ(onDemand, UISynchro(engineSynchro("1", true, 2)));
    // Equal values must hash alike, or hashed containers would miss them.
    EXPECT_EQ(qHash(onDemand), qHash(UISynchro(engineSynchro("1", true, 2))));
    EXPECT_NE(UISynchro(engineSynchro("", true, 2)), UISynchro(engineSynchro("x", true, 2)));
}
