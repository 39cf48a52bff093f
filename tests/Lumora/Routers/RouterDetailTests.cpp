/*
 * Checks how the page values that the routers stack compare with each other, and how they give
 * back what they carry. A table runs pairs of preferences pages through operator==, one test
 * covers conflict pages with their lists of errors, and one sends pages through a ViewRouter and
 * reads them back. The helpers build an error or a drive from a single id, so two calls with the
 * same id describe the same thing.
 */
#include "Lumora/Routers/MainViewDetail.h"
#include "Lumora/Routers/PreferencesViewDetail.h"
#include "Lumora/Routers/PreferencesViewTab.h"
#include "Lumora/Routers/ViewRouter.h"

#include <gmock/gmock.h>

using namespace Lumora;

namespace RouterDetailTests {

// The path follows from the id, so id 2 gives "/path/2". A test that needs the same id with
// another path overwrites metadata.path afterwards.
SynchroError errorWithId(qint64 dbId, SynchroErrorKind kind)
{
    SynchroErrorMetadata metadata;
    metadata.dbId = dbId;
    metadata.path = QStringLiteral("/path/%1").arg(dbId);
    return SynchroError(kind, metadata);
}

// The first two arguments are kept 100 apart, so drive(4) is built from 104, 4 and "Drive 4", and
// a mix-up of the two numbers would show.
UIDrive drive(qint64 driveId)
{
    return UIDrive(100 + driveId, driveId, QStringLiteral("Drive %1").arg(driveId), false, std::nullopt);
}

struct PreferencesEqualityCase {
    const char *name;
    PreferencesViewDetail lhs;
    PreferencesViewDetail rhs;
    // The expected answer for lhs == rhs and for rhs == lhs alike.
    bool equal;
};

// Failures name the case, not its bytes.
void PrintTo(const PreferencesEqualityCase &c, std::ostream *os)
{
    *os << c.name;
}

class PreferencesViewDetailEqualityTest : public ::testing::TestWithParam<PreferencesEqualityCase> {};

} // namespace RouterDetailTests

using namespace RouterDetailTests;

TEST(MainViewDetailTest, ConflictPagesCompareTheirErrorsByIdentifier)
{
    const auto page = MainViewDetail::quickConflictsResolution(
        {errorWithId(1, SynchroErrorKind::unknown), errorWithId(2, SynchroErrorKind::unknown)});
    // Id 2 again, but with "/elsewhere" in place of "/path/2": it equals the second error of the
    // page only when the path is left out of the comparison.
    SynchroError sameIdOtherPath = errorWithId(2, SynchroErrorKind::unknown);
    sameIdOtherPath.metadata.path = QStringLiteral("/elsewhere");

    EXPECT_EQ(page,
              MainViewDetail::quickConflictsResolution({errorWithId(1, SynchroErrorKind::unknown), sameIdOtherPath}));
    // The one shared error is equal, so it is the length of the list, 1 against 2, that sets these
    // pages apart.
    EXPECT_NE(page, MainViewDetail::quickConflictsResolution({errorWithId(1, SynchroErrorKind::unknown)}));
    // With no errors to compare, the kind of page alone has to make the difference.
    EXPECT_NE(MainViewDetail::quickConflictsResolution({}), MainViewDetail::conflictsList());
    EXPECT_NE(MainViewDetail::errors(), MainViewDetail::conflictsList());
    EXPECT_EQ(page.conflicts().size(), 2);
}

TEST_P(PreferencesViewDetailEqualityTest, ComparesKindAndValues)
{
    const auto &c = GetParam();
    // Checked in both directions, so a comparison that looks only at what its left side holds
    // would fail on rows such as "n" against no node.
    EXPECT_EQ(c.lhs == c.rhs, c.equal);
    EXPECT_EQ(c.rhs == c.lhs, c.equal);
}

// The rows that expect false change one thing at a time: the user (7 or 8), the drive, the kind of
// page, the item, the node or the order of the ids. blacklistIdsInOrder uses the same three
// numbers reversed, which a comparison blind to order would accept. GoogleTest needs the names to
// be unique and alphanumeric, as they become part of the test names.
INSTANTIATE_TEST_SUITE_P(
    Table, PreferencesViewDetailEqualityTest,
    ::testing::Values(
        PreferencesEqualityCase{"syncedSame", PreferencesViewDetail::syncedLumora(drive(1), 7),
                                PreferencesViewDetail::syncedLumora(drive(1), 7), true},
        PreferencesEqualityCase{"syncedOtherUser", PreferencesViewDetail::syncedLumora(drive(1), 7),
                                PreferencesViewDetail::syncedLumora(drive(1), 8), false},
        PreferencesEqualityCase{"syncedOtherDrive", PreferencesViewDetail::syncedLumora(drive(1), 7),
                                PreferencesViewDetail::syncedLumora(drive(2), 7), false},
        PreferencesEqualityCase{"sameDriveOtherPage", PreferencesViewDetail::syncedLumora(drive(1), 7),
                                PreferencesViewDetail::advancedSynchros(drive(1)), false},
        PreferencesEqualityCase{"dataManagementItems",
                                PreferencesViewDetail::dataManagementDetail(DataManagementItem::matomo),
                                PreferencesViewDetail::dataManagementDetail(DataManagementItem::sentry), false},
        PreferencesEqualityCase{"synchroRulesItems", PreferencesViewDetail::synchroRulesDetail(SynchroRulesItem::apps),
                                PreferencesViewDetail::synchroRulesDetail(SynchroRulesItem::apps), true},
        PreferencesEqualityCase{"blacklistSame", PreferencesViewDetail::blacklist(1, 2, 3, QStringLiteral("node")),
                                PreferencesViewDetail::blacklist(1, 2, 3, QStringLiteral("node")), true},
        PreferencesEqualityCase{"blacklistRootOrNone", PreferencesViewDetail::blacklist(1, 2, 3, QStringLiteral("n")),
                                PreferencesViewDetail::blacklist(1, 2, 3, std::nullopt), false},
        PreferencesEqualityCase{"blacklistIdsInOrder", PreferencesViewDetail::blacklist(1, 2, 3, std::nullopt),
                                PreferencesViewDetail::blacklist(3, 2, 1, std::nullopt), false},
        PreferencesEqualityCase{"pagesWithoutValues", PreferencesViewDetail::network(), PreferencesViewDetail::debug(),
                                false}),
    [](const auto &testInfo) { return std::string(testInfo.param.name); });

TEST(PreferencesViewDetailTest, ValuesTravelWithTheDetailThroughTheRoutersPath)
{
    // Built, pushed onto the preferences path, and read back once the builders' values are gone.
    ViewRouter<PreferencesViewTab> router(PreferencesViewTab::general);
    {
        // The list ends with this block, so the reads below work only because the router's path
        // keeps the values alive itself.
        QList<PreferencesViewDetail> details;
        details << PreferencesViewDetail::syncedLumora(drive(4), 9)
                << PreferencesViewDetail::blacklist(1, 2, 3, QStringLiteral("root"));
        router.setCurrentPath(Path<PreferencesViewTab>(PreferencesViewTab::accounts, details));
    }
    const QList<PreferencesViewDetail> &stored = router.currentPath().details;
    // The assertions stop the test before an index or a pointer that is not there gets used; the
    // expectations after them rely on that.
    ASSERT_EQ(stored.size(), 2);
    ASSERT_NE(stored[0].syncedDrive(), nullptr);
    EXPECT_EQ(stored[0].syncedDrive()->drive, drive(4));
    EXPECT_EQ(stored[0].syncedDrive()->userDbId, 9);
    EXPECT_EQ(stored[0].blacklistTarget(), nullptr) << "a detail answers only for its own kind";
    ASSERT_NE(stored[1].blacklistTarget(), nullptr);
    // The four fields keep the order of the builder's arguments, 1, 2, 3 and "root".
    EXPECT_EQ(*stored[1].blacklistTarget(), (PreferencesViewDetail::BlacklistTarget{1, 2, 3, QStringLiteral("root")}));
    EXPECT_EQ(stored[1].syncedDrive(), nullptr);
    EXPECT_EQ(stored[1].advancedSynchrosDrive(), nullptr);

    // Raw values name the items as the settings pages look them up.
    EXPECT_EQ(rawValue(DataManagementItem::sentry), QStringLiteral("sentry"));
    EXPECT_EQ(rawValue(SynchroRulesItem::files), QStringLiteral("files"));
}
