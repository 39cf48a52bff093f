/*
 * Checks how an ErrorInfo is classified into a SynchroErrorKind, from its level, node type, exit
 * code, exit cause and its conflict, inconsistency and cancel types. Small builders start from a
 * neutral node-level error and change a few fields, and two tables of such errors run through one
 * parameterised test. The first table has a representative of every kind and is used again to
 * count the kinds covered; the second holds combinations close to a rule's limits, many of which
 * must end as unknown. The remaining tests pin the order of the list of kinds and the default
 * value sets of the matcher builders.
 */
#include "LumoraCore/SynchroErrors/SynchroErrorKind.h"
#include "LumoraCore/SynchroErrors/SynchroErrorKindMatcher.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

using namespace Lumora;

namespace {

using CT = LMC::ConflictType;
using EC = LMC::ExitCode;
using EX = LMC::ExitCause;
using L = LMC::ErrorLevel;
using NT = LMC::NodeType;
using K = SynchroErrorKind;

// A node-level error about a file with every field at its "nothing special" value; the table
// rows change only what they test.
ErrorInfo nodeError()
{
    // cancelType and inconsistencyType are not set here, so the rows rely on ErrorInfo's own
    // initial values for them. Unchanged, this error matches no specific kind and is classified as
    // unknown.
    ErrorInfo error;
    error.level = L::Node;
    error.nodeType = NT::File;
    error.exitCode = EC::Unknown;
    error.exitCause = EX::Unknown;
    error.conflictType = CT::None;
    return error;
}

// The node type defaults to Unknown because that is what the sync-pal rows accept; some edge cases
// pass File or Directory to see whether the row still matches.
ErrorInfo syncPalError(EC code, EX cause, NT nodeType = NT::Unknown)
{
    ErrorInfo error = nodeError();
    error.level = L::SyncPal;
    error.nodeType = nodeType;
    error.exitCode = code;
    error.exitCause = cause;
    return error;
}

// An overload for errors told apart by code and cause. It defaults to File; Directory is the other
// node type that a node-level error may have.
ErrorInfo nodeError(EC code, EX cause, NT nodeType = NT::File)
{
    ErrorInfo error = nodeError();
    error.nodeType = nodeType;
    error.exitCode = code;
    error.exitCause = cause;
    return error;
}

// Takes the raw number so that a value without a name, such as 5, can be built. Code and cause
// stay Unknown, which the cancel rows expect.
ErrorInfo cancelled(qint32 cancelType)
{
    ErrorInfo error = nodeError();
    error.cancelType = LMC::CancelType{cancelType};
    return error;
}

// Raw number again, which also allows sums such as 34, made of 32 and 2.
ErrorInfo inconsistent(qint32 inconsistencyType, NT nodeType = NT::File)
{
    ErrorInfo error = nodeError();
    error.nodeType = nodeType;
    error.inconsistencyType = LMC::InconsistencyType{inconsistencyType};
    return error;
}

// The code defaults to Ok, one of the two that a conflict may carry; the conflict row of the first
// table passes Unknown to cover the other.
ErrorInfo conflicting(CT conflictType, EC code = EC::Ok)
{
    ErrorInfo error = nodeError();
    error.conflictType = conflictType;
    error.exitCode = code;
    return error;
}

// Works on its own copy and replaces the level last, so an error that would match at its usual
// level can be tried at another one.
ErrorInfo withLevel(ErrorInfo error, L level)
{
    error.level = level;
    return error;
}

// The name becomes part of the test's name, so it must be unique within its table and hold only
// letters, digits or underscores.
struct Case {
    std::string name;
    ErrorInfo error;
    SynchroErrorKind expected;
};

void PrintTo(const Case &row, std::ostream *out)
{
    *out << row.name;
}

class SynchroErrorKindTable : public ::testing::TestWithParam<Case> {};

TEST_P(SynchroErrorKindTable, ClassifiesByTheFirstMatchingRow)
{
    const Case &row = GetParam();
    // Compares the descriptions so that a failure shows readable kinds instead of numbers. This
    // relies on each kind having a description of its own.
    EXPECT_EQ(description(synchroErrorKind(row.error)).toStdString(), description(row.expected).toStdString());
}

// One representative of every kind, in declaration order.
std::vector<Case> everyKind()
{
    // A new kind needs a row here, because the coverage test below counts the results of this
    // list. fileTooBig and pathLength use a directory, which takes the second permitted node type
    // through the node rows.
    return {
        {"conflict", conflicting(CT::EditEdit, EC::Unknown), K::conflict},
        {"caseError", inconsistent(1), K::caseError},
        {"createCancel", cancelled(1), K::createCancel},
        {"deleteCancel", cancelled(4), K::deleteCancel},
        {"editCancel", cancelled(2), K::editCancel},
        {"moveCancel", cancelled(3), K::moveCancel},
        {"fileLocked", nodeError(EC::BackError, EX::FileLocked), K::fileLocked},
        {"fileRescued", cancelled(9), K::fileRescued},
        {"fileTooBig", nodeError(EC::BackError, EX::FileTooBig, NT::Directory), K::fileTooBig},
        {"forbiddenCharEndWithSpace", inconsistent(256), K::forbiddenCharEndWithSpace},
        {"forbiddenChar", inconsistent(2), K::forbiddenChar},
        {"forbiddenCharOnlySpaces", inconsistent(128), K::forbiddenCharOnlySpaces},
        {"nameLength", inconsistent(8), K::nameLength},
        {"pathLength", inconsistent(16, NT::Directory), K::pathLength},
        {"notEnoughDiskSpace", nodeError(EC::SystemError, EX::NotEnoughDiskSpace), K::notEnoughDiskSpace},
        {"quotaExceeded", nodeError(EC::BackError, EX::QuotaExceeded), K::quotaExceeded},
        {"reservedName", inconsistent(4), K::reservedName},
        {"temporaryBlacklisted", cancelled(6), K::temporaryBlacklisted},
        {"backErrorDriveAccess", syncPalError(EC::BackError, EX::DriveAccessError), K::backErrorDriveAccess},
        {"backErrorDriveAsleep", syncPalError(EC::BackError, EX::DriveAsleep), K::backErrorDriveAsleep},
        {"backErrorDriveMaintenance", syncPalError(EC::BackError, EX::DriveMaintenance), K::backErrorDriveMaintenance},
        {"backErrorDriveNotRenew", syncPalError(EC::BackError, EX::DriveNotRenew), K::backErrorDriveNotRenew},
        {"invalidSyncDirAccess", syncPalError(EC::InvalidSync, EX::SyncDirAccessError), K::invalidSyncDirAccess},
        {"invalidSyncDirNesting", syncPalError(EC::InvalidSync, EX::SyncDirNestingError), K::invalidSyncDirNesting},
        {"invalidToken", syncPalError(EC::InvalidToken, EX::Unknown), K::invalidToken},
        {"networkOther", syncPalError(EC::NetworkError, EX::NetworkTimeout), K::networkOther},
        {"systemNotEnoughDiskSpace", syncPalError(EC::SystemError, EX::NotEnoughDiskSpace),
         K::systemNotEnoughDiskSpace},
        {"systemSyncDirAccess", syncPalError(EC::SystemError, EX::SyncDirAccessError), K::systemSyncDirAccess},
        {"systemSyncDirDiskMissing", syncPalError(EC::SystemError, EX{7}), K::systemSyncDirDiskMissing},
        {"systemUnableToStartVFS", syncPalError(EC::SystemError, EX::UnableToStartVfs), K::systemUnableToStartVFS},
        {"systemNimbraNotAllowed", syncPalError(EC::SystemError, EX::NimbraNotAllowed), K::systemNimbraNotAllowed},
        {"excludedByTemplate", cancelled(7), K::excludedByTemplate},
        {"genericErrForbidden", nodeError(EC::BackError, EX::HttpErrForbidden), K::genericErrForbidden},
        {"hardLink", cancelled(8), K::hardLink},
        {"invalidLinkTarget", cancelled(10), K::invalidLinkTarget},
        {"localAccess", nodeError(EC::SystemError, EX::FileAccessError), K::localAccess},
        {"dataSyncDirChanged", syncPalError(EC::DataError, EX::SyncDirChanged), K::dataSyncDirChanged},
        {"temporaryDirAccess", syncPalError(EC::SystemError, EX::TmpDirAccessError), K::temporaryDirAccess},
        {"unknown", nodeError(), K::unknown},
    };
}

std::vector<Case> edgeCases()
{
    // Many of these rows differ from a matching one in a single field. For example, FileLocked
    // with BackError is fileLocked for a file, but unknown when the node type is Unknown.
    return {
        // Levels no row accepts.
        {"serverLevelWithNodeCodes", withLevel(nodeError(EC::BackError, EX::FileLocked), L::Server), K::unknown},
        {"unknownLevel", withLevel(cancelled(1), L::Unknown), K::unknown},
        {"enumEndLevel", withLevel(syncPalError(EC::InvalidToken, EX::Unknown), L::EnumEnd), K::unknown},
        {"unnamedLevel", withLevel(cancelled(1), L{9}), K::unknown},
        // A node-level error must be about a file or a directory.
        {"nodeLevelUnknownNodeType", nodeError(EC::BackError, EX::FileLocked, NT::Unknown), K::unknown},
        {"nodeLevelEnumEndNodeType", inconsistent(1, NT::EnumEnd), K::unknown},
        // Conflicts: only CreateCreate and EditEdit, with code Ok or Unknown.
        {"createCreateConflict", conflicting(CT::CreateCreate), K::conflict},
        {"editDeleteConflict", conflicting(CT::EditDelete), K::unknown},
        {"conflictWithBackError", conflicting(CT::CreateCreate, EC::BackError), K::unknown},
        // Inconsistencies are whole values, never split into bits.
        {"inconsistencyTwoBits", inconsistent(34), K::unknown},
        {"inconsistencyThirtyTwo", inconsistent(32), K::forbiddenChar},
        {"inconsistencyUnnamedBit", inconsistent(64), K::unknown},
        // A cancel together with an inconsistency matches neither row.
        {"cancelAndInconsistency",
         [] {
             // The builders set one kind of field each, so the second is added by hand. Alone,
             // cancel type 1 gives createCancel and inconsistency 1 gives caseError; each row
             // wants the other field at its default, so together they give unknown.
             ErrorInfo error = cancelled(1);
             error.inconsistencyType = LMC::InconsistencyType{1};
             return error;
         }(),
         K::unknown},
        // Disk space: the level decides, and a sync-pal error must have node type Unknown.
        {"diskSpaceAtNodeLevelDirectory", nodeError(EC::SystemError, EX::NotEnoughDiskSpace, NT::Directory),
         K::notEnoughDiskSpace},
        {"diskSpaceAtSyncPalLevel", syncPalError(EC::SystemError, EX::NotEnoughDiskSpace), K::systemNotEnoughDiskSpace},
        {"diskSpaceAtSyncPalLevelWithFile", syncPalError(EC::SystemError, EX::NotEnoughDiskSpace, NT::File),
         K::unknown},
        // The three sync-pal rows that take any of the three node types.
        {"syncDirAccessFile", syncPalError(EC::SystemError, EX::SyncDirAccessError, NT::File), K::systemSyncDirAccess},
        {"syncDirAccessDirectory", syncPalError(EC::SystemError, EX::SyncDirAccessError, NT::Directory),
         K::systemSyncDirAccess},
        {"syncDirDiskMissingFile", syncPalError(EC::SystemError, EX{7}, NT::File), K::systemSyncDirDiskMissing},
        {"syncDirDiskMissingDirectory", syncPalError(EC::SystemError, EX{7}, NT::Directory),
         K::systemSyncDirDiskMissing},
        {"syncDirChangedFile", syncPalError(EC::DataError, EX::SyncDirChanged, NT::File), K::dataSyncDirChanged},
        {"syncDirChangedDirectory", syncPalError(EC::DataError, EX::SyncDirChanged, NT::Directory),
         K::dataSyncDirChanged},
        {"syncDirChangedEnumEnd", syncPalError(EC::DataError, EX::SyncDirChanged, NT::EnumEnd), K::unknown},
        // The other sync-pal rows take node type Unknown only.
        {"unableToStartVfsWithFile", syncPalError(EC::SystemError, EX::UnableToStartVfs, NT::File), K::unknown},
        // Network errors: three causes and no other.
        {"networkUnknownCause", syncPalError(EC::NetworkError, EX::Unknown), K::networkOther},
        {"networkSocketsDefuncted", syncPalError(EC::NetworkError, EX::SocketsDefuncted), K::networkOther},
        {"networkHttpErr", syncPalError(EC::NetworkError, EX::HttpErr), K::unknown},
        {"networkAtNodeLevel", nodeError(EC::NetworkError, EX::NetworkTimeout), K::unknown},
        {"driveWakingUp", syncPalError(EC::BackError, EX::DriveWakingUp), K::backErrorDriveAsleep},
        // Invalid token takes the default cause, Unknown, only.
        {"invalidTokenWithCause", syncPalError(EC::InvalidToken, EX::LoginError), K::unknown},
        // A node error whose code and cause match a sync-pal row only.
        {"driveAccessAtNodeLevel", nodeError(EC::BackError, EX::DriveAccessError), K::unknown},
        // The unnamed cause 7 only as a sync-pal system error.
        {"causeSevenAtNodeLevel", nodeError(EC::SystemError, EX{7}), K::unknown},
        // An unnamed cancel type.
        {"unnamedCancelType", cancelled(5), K::unknown},
    };
}

// Both tables run through the same test body; the prefixes EveryKind and EdgeCases keep their test
// names apart.
INSTANTIATE_TEST_SUITE_P(EveryKind, SynchroErrorKindTable, ::testing::ValuesIn(everyKind()),
                         [](const auto &paramInfo) { return paramInfo.param.name; });
INSTANTIATE_TEST_SUITE_P(EdgeCases, SynchroErrorKindTable, ::testing::ValuesIn(edgeCases()),
                         [](const auto &paramInfo) { return paramInfo.param.name; });

TEST(SynchroErrorKindTest, AllCasesHoldTheThirtyNineKindsInDeclarationOrder)
{
    // Fatal, because the checks below index the list and would read outside it if it were shorter.
    ASSERT_EQ(synchroErrorKindAllCases.size(), 39u);
    EXPECT_EQ(synchroErrorKindAllCases.front(), K::conflict);
    // The eighteen kinds before this one fill positions 0 to 17, so a kind inserted or removed
    // among them shifts this entry.
    EXPECT_EQ(synchroErrorKindAllCases[18], K::backErrorDriveAccess);
    EXPECT_EQ(synchroErrorKindAllCases.back(), K::unknown);
    std::set<int> distinct;
    for (std::size_t index = 0; index < synchroErrorKindAllCases.size(); ++index) {
        // The number of each kind equals its position in the list, so reordering the enum without
        // the list, or the other way round, fails here.
        EXPECT_EQ(int(synchroErrorKindAllCases[index]), int(index));
        distinct.insert(int(synchroErrorKindAllCases[index]));
    }
    EXPECT_EQ(distinct.size(), 39u);
}

TEST(SynchroErrorKindTest, EveryKindButUnknownHasARepresentativeInTheTable)
{
    // Collects what the classifier returns, not the expected column, so a row that falls through
    // to unknown leaves its own kind missing from the set.
    std::set<SynchroErrorKind> covered;
    for (const Case &row : everyKind())
        covered.insert(synchroErrorKind(row.error));
    // 38 specific kinds plus unknown, which the plain nodeError() row at the end of the table
    // supplies.
    EXPECT_EQ(covered.size(), 39u);
}

TEST(SynchroErrorKindMatcherTest, BuildersFillTheirLevelsAndNodeTypesAndAbsentSetsTakeTheDefaults)
{
    // With every set left out, the builder still fixes the level to Node and the node types to
    // File and Directory. The other fields fall back to one neutral value, such as 0 for the
    // cancel and inconsistency types.
    const auto node =
        SynchroErrorKindMatcher::node(std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt);
    EXPECT_TRUE(node.levels.contains(L::Node));
    EXPECT_EQ(node.levels.size(), 1u);
    EXPECT_TRUE(node.nodeTypes.contains(NT::File));
    EXPECT_TRUE(node.nodeTypes.contains(NT::Directory));
    EXPECT_FALSE(node.nodeTypes.contains(NT::Unknown));
    EXPECT_TRUE(node.cancelTypes.contains(LMC::CancelType{0}));
    EXPECT_TRUE(node.inconsistencyTypes.contains(LMC::InconsistencyType{0}));
    EXPECT_TRUE(node.conflictTypes.contains(CT::None));
    EXPECT_TRUE(node.exitCodes.contains(EC::Unknown));
    // Ok is not part of the default, so a row that should accept it, as the conflict row does, has
    // to name it.
    EXPECT_FALSE(node.exitCodes.contains(EC::Ok));
    EXPECT_TRUE(node.exitCauses.contains(EX::Unknown));

    // Just the exit codes are given. The cause therefore keeps its default, Unknown, and the
    // matcher accepts BackError with that cause but not with DriveAsleep.
    const auto syncPal = SynchroErrorKindMatcher::syncPal(std::nullopt, std::nullopt, std::nullopt, std::nullopt,
                                                          EngineValueSet{EC::BackError}, std::nullopt);
    EXPECT_TRUE(syncPal.levels.contains(L::SyncPal));
    // Unlike the node builder, this one defaults to Unknown alone; the rows that also take files
    // and directories have to pass their own node types.
    EXPECT_TRUE(syncPal.nodeTypes.contains(NT::Unknown));
    EXPECT_EQ(syncPal.nodeTypes.size(), 1u);
    EXPECT_TRUE(syncPal.matches(syncPalError(EC::BackError, EX::Unknown)));
    EXPECT_FALSE(syncPal.matches(syncPalError(EC::BackError, EX::DriveAsleep)));
}

} // namespace
