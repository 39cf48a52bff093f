/*
 * Checks how categorize turns an error kind, an error level and a conflict type into one UI
 * category. A table maps each kind to one of three shared rows of expected results, and the
 * parameterised test looks up its kind there and tries it against many records built by one
 * helper. Separate tests compare the table's size with the full list of kinds and probe the rule
 * for user-resolvable conflicts on its own.
 */
#include "Lumora/Observers/UISynchroErrorCategorizer.h"

#include <gtest/gtest.h>

#include <map>

using Lumora::SynchroErrorKind;
using Lumora::UISynchroErrorCategory;
using Kind = SynchroErrorKind;
using Category = UISynchroErrorCategory;

namespace {

// The category of one kind in three situations: a node-level conflict the user resolves
// (create/create, edit/edit), a node-level error of any other conflict type, any other level.
struct Expected {
    Category userConflict;
    Category otherNodeError;
    Category otherLevel;
};

// The same category three times: for these kinds neither the level nor the conflict type changes
// the result, not even a node-level create/create.
const Expected kFolder{Category::synchronizationDirectories, Category::synchronizationDirectories,
                       Category::synchronizationDirectories};
// A node-level edit/edit moves these kinds from storage to conflicts; the same conflict type at
// server level leaves them in storage.
const Expected kStorage{Category::conflicts, Category::storage, Category::storage};
const Expected kOther{Category::conflicts, Category::filesToCheck, Category::systemAndPermissions};

// Building a map from a list silently drops a repeated key, so a kind entered twice shows up only
// as a smaller size in the count test below.
const std::map<Kind, Expected> kTable{
    {Kind::invalidSyncDirAccess, kFolder},
    {Kind::invalidSyncDirNesting, kFolder},
    {Kind::systemSyncDirAccess, kFolder},
    {Kind::systemSyncDirDiskMissing, kFolder},
    {Kind::systemUnableToStartVFS, kFolder},
    {Kind::dataSyncDirChanged, kFolder},
    {Kind::quotaExceeded, kStorage},
    {Kind::systemNotEnoughDiskSpace, kStorage},
    {Kind::conflict, kOther},
    {Kind::caseError, kOther},
    {Kind::createCancel, kOther},
    {Kind::deleteCancel, kOther},
    {Kind::editCancel, kOther},
    {Kind::moveCancel, kOther},
    {Kind::fileLocked, kOther},
    {Kind::fileRescued, kOther},
    {Kind::fileTooBig, kOther},
    {Kind::forbiddenCharEndWithSpace, kOther},
    {Kind::forbiddenChar, kOther},
    {Kind::forbiddenCharOnlySpaces, kOther},
    {Kind::nameLength, kOther},
    {Kind::pathLength, kOther},
    {Kind::notEnoughDiskSpace, kOther},
    {Kind::reservedName, kOther},
    {Kind::temporaryBlacklisted, kOther},
    {Kind::backErrorDriveAccess, kOther},
    {Kind::backErrorDriveAsleep, kOther},
    {Kind::backErrorDriveMaintenance, kOther},
    {Kind::backErrorDriveNotRenew, kOther},
    {Kind::invalidToken, kOther},
    {Kind::networkOther, kOther},
    {Kind::systemNimbraNotAllowed, kOther},
    {Kind::excludedByTemplate, kOther},
    {Kind::genericErrForbidden, kOther},
    {Kind::hardLink, kOther},
    {Kind::invalidLinkTarget, kOther},
    {Kind::localAccess, kOther},
    {Kind::temporaryDirAccess, kOther},
    {Kind::unknown, kOther},
};

// Only the level and the conflict type vary between the records, so a differing result can come
// only from them or from the kind passed beside the record.
Lumora::ErrorInfo record(LMC::ErrorLevel level, LMC::ConflictType conflictType)
{
    Lumora::ErrorInfo error;
    error.dbId = 1;
    error.level = level;
    error.conflictType = conflictType;
    return error;
}

class UISynchroErrorCategorizerTable : public testing::TestWithParam<Kind> {};

TEST_P(UISynchroErrorCategorizerTable, PutsTheKindIntoItsCategoryForEveryLevelAndConflictType)
{
    const auto row = kTable.find(GetParam());
    // Stops the test here, because dereferencing the end iterator on the next line would be
    // undefined.
    ASSERT_NE(row, kTable.end()) << "kind missing from the table";
    const Expected &expected = row->second;
    const Lumora::UISynchroErrorCategorizer categorizer;

    using Conflict = LMC::ConflictType;
    using Level = LMC::ErrorLevel;
    for (const Conflict conflict : {Conflict::CreateCreate, Conflict::EditEdit})
        EXPECT_EQ(categorizer.categorize(record(Level::Node, conflict), GetParam()), expected.userConflict)
            << static_cast<int>(conflict);
    // Brace initialisation turns the raw number into the enum, whether or not an enumerator has
    // that value. The numbers of CreateCreate and EditEdit must stay out of this list: the loop
    // above expects conflicts for them, where a kOther row expects filesToCheck here.
    for (const qint32 raw : {0, 1, 2, 3, 4, 5, 6, 7, 10, 99}) {
        EXPECT_EQ(categorizer.categorize(record(Level::Node, Conflict{raw}), GetParam()), expected.otherNodeError)
            << raw;
    }
    // CreateCreate and EditEdit are repeated here on purpose: away from node level they must no
    // longer lead to conflicts.
    for (const Level level : {Level::Unknown, Level::Server, Level::SyncPal, Level::EnumEnd}) {
        for (const Conflict conflict :
             {Conflict::None, Conflict::MoveCreate, Conflict::CreateCreate, Conflict::EditEdit}) {
            EXPECT_EQ(categorizer.categorize(record(level, conflict), GetParam()), expected.otherLevel)
                << static_cast<int>(level) << " " << static_cast<int>(conflict);
        }
    }
}

// The suffix of each test name comes from the kind's description, and GoogleTest needs those
// suffixes to be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(EveryKind, UISynchroErrorCategorizerTable, testing::ValuesIn(Lumora::synchroErrorKindAllCases),
                         [](const testing::TestParamInfo<Kind> &kindInfo) {
                             return Lumora::description(kindInfo.param).toStdString();
                         });

TEST(UISynchroErrorCategorizer, TheTableNamesEveryKindOnce)
{
    EXPECT_EQ(Lumora::synchroErrorKindAllCases.size(), 39u);
    // Equal sizes, together with the lookup done for each kind above, mean the table holds no gap
    // and no surplus entry.
    EXPECT_EQ(kTable.size(), Lumora::synchroErrorKindAllCases.size());
}

TEST(UISynchroErrorCategorizer, OnlyNodeLevelCreateCreateAndEditEditAreResolvableByTheUser)
{
    using Conflict = LMC::ConflictType;
    using Level = LMC::ErrorLevel;
    EXPECT_TRUE(Lumora::UISynchroErrorCategorizer::isConflictResolvableByUser(record(Level::Node, Conflict::EditEdit)));
    EXPECT_TRUE(
        Lumora::UISynchroErrorCategorizer::isConflictResolvableByUser(record(Level::Node, Conflict::CreateCreate)));
    // Right level with the wrong conflict type, then the right type at the wrong level: both
    // conditions have to hold.
    EXPECT_FALSE(
        Lumora::UISynchroErrorCategorizer::isConflictResolvableByUser(record(Level::Node, Conflict::MoveCreate)));
    EXPECT_FALSE(
        Lumora::UISynchroErrorCategorizer::isConflictResolvableByUser(record(Level::SyncPal, Conflict::EditEdit)));
}

} // namespace
