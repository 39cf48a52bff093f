/*
 * Checks how an engine error record is turned into the metadata, the pair of node ids and the
 * classified error that the client works with. Each test starts from the one record built by the
 * helper below, changes single fields where it needs to, and constructs the result afterwards,
 * because the conversion happens in the constructors.
 */
#include "LumoraCore/SynchroErrors/SynchroError.h"

#include <QSet>

#include <gtest/gtest.h>

#include <limits>

using namespace Lumora;

namespace {

// The synchro id is the largest 32-bit integer and the time has a fraction that binary stores
// exactly, so the expected values can be compared without tolerance. The classification test
// relies on the exit code and cause set here.
ErrorInfo fileLockedError()
{
    ErrorInfo error;
    error.dbId = -7;
    error.synchroDbId = 2147483647;
    error.time = 1700000000.25;
    error.level = LMC::ErrorLevel::Node;
    error.functionName = QStringLiteral("upload");
    error.workerName = QStringLiteral("executor");
    error.exitCode = LMC::ExitCode::BackError;
    error.exitCause = LMC::ExitCause::FileLocked;
    error.localNodeId = QStringLiteral("L1");
    error.remoteNodeId = QStringLiteral("R1");
    error.nodeType = LMC::NodeType::Directory;
    error.path = QStringLiteral("a/b.txt");
    error.destinationPath = QStringLiteral("rescued/b.txt");
    error.autoResolved = true;
    return error;
}

TEST(SynchroErrorMetadataTest, CopiesWhatTheScreensShowAndWidensTheIds)
{
    const SynchroErrorMetadata metadata(fileLockedError());
    EXPECT_EQ(metadata.dbId, -7);
    EXPECT_EQ(metadata.synchroDbId, 2147483647);
    // The engine gives seconds with a fraction: 1700000000.25 s has to become 1700000000250 ms,
    // not be cut to whole seconds.
    EXPECT_EQ(metadata.date, QDateTime::fromMSecsSinceEpoch(1700000000250, Qt::UTC));
    EXPECT_EQ(metadata.path, QStringLiteral("a/b.txt"));
    EXPECT_EQ(metadata.destinationPath, QStringLiteral("rescued/b.txt"));
    EXPECT_EQ(metadata.nodeType, NodeType::directory);
    EXPECT_EQ(metadata.nodeId.local, QStringLiteral("L1"));
    EXPECT_EQ(metadata.nodeId.remote, QStringLiteral("R1"));
    EXPECT_TRUE(metadata.isAutoResolved);
    EXPECT_EQ(metadata.level, LMC::ErrorLevel::Node);
    EXPECT_EQ(metadata.exitCode, LMC::ExitCode::BackError);
    EXPECT_EQ(metadata.exitCause, LMC::ExitCause::FileLocked);
}

TEST(SynchroErrorMetadataTest, OnlyFileAndDirectoryGiveANodeType)
{
    ErrorInfo error = fileLockedError();
    // The last two rows, the end marker and -1, are not real node types and must give no value,
    // just like Unknown.
    for (const auto &[engineType, expected] :
         std::vector<std::pair<LMC::NodeType, std::optional<NodeType>>>{{LMC::NodeType::File, NodeType::file},
                                                                        {LMC::NodeType::Directory, NodeType::directory},
                                                                        {LMC::NodeType::Unknown, std::nullopt},
                                                                        {LMC::NodeType::EnumEnd, std::nullopt},
                                                                        {LMC::NodeType{-1}, std::nullopt}}) {
        error.nodeType = engineType;
        EXPECT_EQ(SynchroErrorMetadata(error).nodeType, expected) << int(engineType);
    }
}

TEST(SynchroErrorMetadataTest, TimesBeyondWhatADateHoldsAreKeptInRange)
{
    ErrorInfo error = fileLockedError();
    // In milliseconds this is 1e303, far beyond a 64-bit integer, and converting such a double is
    // undefined in C++, so the value has to be limited first.
    error.time = 1e300;
    EXPECT_TRUE(SynchroErrorMetadata(error).date.isValid());
    error.time = -1e300;
    EXPECT_TRUE(SynchroErrorMetadata(error).date.isValid());
    error.time = std::numeric_limits<double>::quiet_NaN();
    EXPECT_FALSE(SynchroErrorMetadata(error).date.isValid()) << "no number, no date";
}

TEST(ErrorNodeIDTest, AnEmptyRemoteIdMeansNoIdsAtAll)
{
    ErrorInfo error = fileLockedError();
    error.remoteNodeId.clear();
    // The local id still holds "L1" here, yet it is dropped together with the remote one.
    const ErrorNodeID noIds(error);
    EXPECT_FALSE(noIds.local.has_value());
    EXPECT_FALSE(noIds.remote.has_value());

    error.remoteNodeId = QStringLiteral("R1");
    error.localNodeId.clear();
    const ErrorNodeID remoteOnly(error);
    // An empty local id stays present as an empty string; an absent value would not compare equal
    // to QString().
    EXPECT_EQ(remoteOnly.local, QString());
    EXPECT_EQ(remoteOnly.remote, QStringLiteral("R1"));
}

TEST(SynchroErrorTest, ClassifiesAndIsIdentifiedByTheErrorsDbIdAlone)
{
    const SynchroError classified(fileLockedError());
    EXPECT_EQ(classified.kind, SynchroErrorKind::fileLocked);
    EXPECT_EQ(classified.id(), -7);

    SynchroErrorMetadata other(fileLockedError());
    other.path = QStringLiteral("elsewhere");
    // Kind and path both differ from the first error, but the shared id -7 makes the two equal.
    const SynchroError sameId(SynchroErrorKind::conflict, other);
    EXPECT_EQ(classified, sameId);
    EXPECT_EQ(qHash(classified), qHash(sameId));
    // QSet looks up by hash before it compares, so equal errors must also hash alike to collapse
    // into one entry.
    EXPECT_EQ(QSet<SynchroError>({classified, sameId}).size(), 1);

    other.dbId = 8;
    EXPECT_FALSE(classified == SynchroError(SynchroErrorKind::fileLocked, other));
}

TEST(SynchroErrorTest, CanBeThrown)
{
    EXPECT_THROW(throw SynchroError(fileLockedError()), SynchroError);
}

} // namespace
