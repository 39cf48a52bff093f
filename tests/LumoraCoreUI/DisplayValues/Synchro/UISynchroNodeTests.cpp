/*
 * Tests the display form of a single file activity and of the context that pairs it with a drive.
 * activity() supplies a complete engine node, and each test changes the few fields it is about
 * before converting. Beyond plain copying, the tests fix the derived values: a move inside one
 * folder becomes a rename, progress is limited to 0 to 100 or absent, and the relevant path,
 * parent folder and file type follow the new path when there is one.
 */
#include "LumoraCoreUI/DisplayValues/Synchro/UISynchroNode.h"
#include "LumoraCoreUI/DisplayValues/Synchro/UISynchroNodeContext.h"
#include "Platform/Paths/FileUrl.h"
#include "support/FileTypeKind.h"
#include "support/ReportingContainer.h"

#include <gtest/gtest.h>

#include <climits>

using namespace Lumora;
using LumoraTest::kindName;
using Platform::FileUrl::fromPath;

namespace {

// Direction 1 is up and status 6 is syncing, so a node from here converts without reports as long
// as the instruction is known. An empty newPath stands for no new path.
SynchroNode activity(qint32 instruction, const char *path, const char *newPath = "")
{
    SynchroNode node;
    node.operationId = 12;
    node.type = LMC::NodeType::File;
    node.path = QString::fromUtf8(path);
    node.newPath = QString::fromUtf8(newPath);
    node.remoteNodeId = QStringLiteral("r-12");
    node.direction = LMC::SyncDirection{1};
    node.instruction = LMC::SyncFileInstruction{instruction};
    node.status = LMC::SyncFileStatus{6};
    node.date = QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7), Qt::UTC);
    node.size = 4096;
    node.progress = 42;
    return node;
}

// Raw 2 means update as well; the rename table uses it as a plain number.
constexpr qint32 kUpdate = 1;
constexpr qint32 kMove = 4;

} // namespace

TEST(UISynchroNodeTest, CopiesTheActivity)
{
    LumoraTest::ReportingContainer reporting;
    const UISynchroNode node(activity(kUpdate, "/Users/a/Docs/report.pdf"), reporting.container);
    EXPECT_EQ(node.id, 12);
    EXPECT_EQ(node.remoteID, QStringLiteral("r-12"));
    EXPECT_EQ(node.path, fromPath(QStringLiteral("/Users/a/Docs/report.pdf")));
    // The engine gives an empty string for a missing new path, and it must become an absent value,
    // not an empty URL.
    EXPECT_EQ(node.updatedPath, std::nullopt);
    EXPECT_EQ(node.type, UINodeType::file);
    EXPECT_EQ(node.direction, UISynchroDirection::up);
    EXPECT_EQ(node.status, UISynchroFileStatus::syncing);
    EXPECT_EQ(node.instruction, UISynchroFileInstruction::update);
    EXPECT_EQ(node.size, 4096);
    EXPECT_EQ(node.progress, 42);
    EXPECT_EQ(node.syncDate, QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7), Qt::UTC));
    EXPECT_TRUE(reporting.reports().isEmpty());
}

// The engine has no instruction for a rename. It is derived when the instruction is a move, a new
// path exists, and both paths have the same parent folder.
TEST(UISynchroNodeTest, AMoveWithinItsFolderIsARename)
{
    struct Row {
        qint32 instruction;
        const char *path;
        const char *newPath;
        UISynchroFileInstruction::Case expected;
    };
    using I = UISynchroFileInstruction;
    // A trailing slash must not count as a folder level: Docs/Folder to Docs/Renamed/ is a rename
    // because both lie in Docs. Files directly under the root are covered as well, and an update
    // stays an update even when a new path in the same folder is given.
    const Row rows[] = {
        {kMove, "/Users/a/Docs/old.txt", "/Users/a/Docs/new.txt", I::renamed},
        {kMove, "/Users/a/Docs/old.txt", "/Users/a/Archive/old.txt", I::move},
        {kMove, "/Users/a/Docs/old.txt", "", I::move},
        {kMove, "/Users/a/Docs/Folder", "/Users/a/Docs/Renamed/", I::renamed},
        {kMove, "/old.txt", "/new.txt", I::renamed},
        {kUpdate, "/Users/a/Docs/old.txt", "/Users/a/Docs/new.txt", I::update},
        {2, "/Users/a/Docs/old.txt", "/Users/a/Docs/new.txt", I::update},
    };
    for (const Row &row : rows) {
        LumoraTest::ReportingContainer reporting;
        const UISynchroNode node(activity(row.instruction, row.path, row.newPath), reporting.container);
        EXPECT_EQ(node.instruction, row.expected) << row.path << " -> " << row.newPath;
        // A row's new path is absent exactly when its text is empty, whatever the instruction.
        EXPECT_EQ(node.updatedPath.has_value(), *row.newPath != '\0') << row.newPath;
    }
}

// Negative progress means that none is known, which is different from 0, and larger numbers stop
// at 100: 150 and INT_MAX both give 100.
TEST(UISynchroNodeTest, ProgressIsAbsentWhenNegativeAndAtMost100)
{
    const std::pair<qint32, std::optional<qint64>> rows[] = {
        {-1, std::nullopt}, {INT_MIN, std::nullopt}, {0, 0}, {99, 99}, {100, 100}, {150, 100}, {INT_MAX, 100}};
    for (const auto &[raw, expected] : rows) {
        LumoraTest::ReportingContainer reporting;
        SynchroNode engineNode = activity(kUpdate, "/a.txt");
        engineNode.progress = raw;
        EXPECT_EQ(UISynchroNode(engineNode, reporting.container).progress, expected) << raw;
        // The constructor taking single values applies the same limits, so they hold however a
        // node is made.
        const UISynchroNode built(1, {}, std::nullopt, {}, std::nullopt, std::nullopt, std::nullopt, std::nullopt, 0,
                                  raw, {});
        EXPECT_EQ(built.progress, expected) << raw;
    }
}

// Four unreadable values in one node: each field becomes absent by itself, and the order of the
// reports shows the order of conversion.
TEST(UISynchroNodeTest, UnknownEngineValuesAreReportedInstructionFirstThenTypeDirectionStatus)
{
    LumoraTest::ReportingContainer reporting;
    // Instruction 8 and status 7 are end markers with named reports; type 7 and direction -1 are
    // outside their enumerations.
    SynchroNode engineNode = activity(8, "/a.txt");
    engineNode.type = LMC::NodeType{7};
    engineNode.direction = LMC::SyncDirection{-1};
    engineNode.status = LMC::SyncFileStatus{7};
    const UISynchroNode node(engineNode, reporting.container);
    EXPECT_FALSE(node.instruction || node.type || node.direction || node.status);
    EXPECT_EQ(reporting.reports(),
              (QStringList{
                  QStringLiteral("UISynchroFileInstruction init received LMC.SyncFileInstruction.EnumEnd case"),
                  QStringLiteral("Unhandled LMC.NodeType case"),
                  QStringLiteral("Unhandled LMC.SyncDirection case"),
                  QStringLiteral("UISyncFileStatus init received LMC.SyncFileStatus.EnumEnd case"),
              }));
}

// Checks the values derived from the paths, first with a new path, then without one, then with
// types that override or leave open what the file extension says.
TEST(UISynchroNodeTest, RelevantPathParentFolderAndFileType)
{
    LumoraTest::ReportingContainer reporting;
    // The old name ends in .txt and the new one in .pdf, so the pdf result proves that the file
    // type comes from the new path.
    const UISynchroNode renamed(activity(kMove, "/Users/a/Docs/old.txt", "/Users/a/Docs/new.pdf"), reporting.container);
    EXPECT_EQ(renamed.relevantPath(), fromPath(QStringLiteral("/Users/a/Docs/new.pdf")));
    EXPECT_EQ(renamed.parentFolder(), fromPath(QStringLiteral("/Users/a/Docs/")));
    EXPECT_EQ(kindName(renamed.fileTypeRepresentation()), "pdf");

    const UISynchroNode plain(activity(kUpdate, "/Users/a/Docs/script.ts"), reporting.container);
    EXPECT_EQ(plain.relevantPath(), plain.path);
    EXPECT_EQ(plain.parentFolder(), fromPath(QStringLiteral("/Users/a/Docs/")));
    EXPECT_EQ(kindName(plain.fileTypeRepresentation()), "code");

    // The .jpg ending must not win over the engine's type: a directory is shown as a folder.
    SynchroNode folder = activity(kUpdate, "/Users/a/photos.jpg");
    folder.type = LMC::NodeType::Directory;
    EXPECT_EQ(kindName(UISynchroNode(folder, reporting.container).fileTypeRepresentation()), "folder");

    // Without a known node type the extension decides, so the same path now gives an image.
    SynchroNode untyped = activity(kUpdate, "/Users/a/photos.jpg");
    untyped.type = LMC::NodeType::Unknown;
    EXPECT_EQ(kindName(UISynchroNode(untyped, reporting.container).fileTypeRepresentation()), "image");
}

// Two states of the same activity are unequal but hash alike. That is allowed, since equal nodes
// still have equal hashes, and a hash container falls back on equality to keep them apart.
TEST(UISynchroNodeTest, EqualityComparesEveryFieldWhileTheHashFollowsTheId)
{
    LumoraTest::ReportingContainer reporting;
    const UISynchroNode syncing(activity(kUpdate, "/a.txt"), reporting.container);
    SynchroNode doneNode = activity(kUpdate, "/a.txt");
    // Status 2 is done, while the other node is syncing; the remaining fields are the same.
    doneNode.status = LMC::SyncFileStatus{2};
    const UISynchroNode done(doneNode, reporting.container);
    EXPECT_NE(syncing, done);
    EXPECT_EQ(qHash(syncing), qHash(done));
    EXPECT_EQ(syncing, UISynchroNode(activity(kUpdate, "/a.txt"), reporting.container));

    SynchroNodeContext context;
    context.node = activity(kUpdate, "/a.txt");
    context.drive.edit().driveId = 42;
    const UISynchroNodeContext first(context, reporting.container);
    // The context is reused with the other node, so the two results share a drive and differ in
    // the status of their node.
    context.node = doneNode;
    const UISynchroNodeContext second(context, reporting.container);
    EXPECT_EQ(first.id(), second.id());
    // The context takes its id from the node's operation, 12, and not from the drive, whose id is
    // 42.
    EXPECT_EQ(first.id(), 12);
    EXPECT_NE(first, second);
    EXPECT_EQ(first.drive.id(), 42);
}
