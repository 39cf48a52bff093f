/*
 * Checks the order and content of the sidebar's synchronisation infos. Trees of user, account,
 * drive and synchronisation are built by hand, flattened with UsersObservation::allSynchros,
 * passed to SynchroInfoOrdering::indexed and compared by key order or by a single entry. The keys
 * are synchronisation ids and keep their position, so a list of keys shows the sort.
 */
#include "Lumora/UI/MainWindow/Sidebar/SynchroInfoOrdering.h"
#include "LumoraCore/ServerBridge/Cache/Observation/UsersObservation.h"

#include "support/EnglishTexts.h"
#include "support/ReportingContainer.h"
#include "support/UsersTreeValues.h"

#include <gtest/gtest.h>

using namespace Lumora;

namespace SynchroInfoOrderingTests {

struct SyncSpec {
    qint32 synchroDbId;
    qint32 driveDbId;
    bool isMain;
};

// Synchronisations are added in the order given, which becomes their stored order. Clearing
// targetNodeId is what marks one as main; the others keep what makeSynchro gave them.
Drive orderingDrive(qint32 driveDbId, const QString &name, std::initializer_list<SyncSpec> synchros)
{
    Drive drive = LumoraTest::makeDrive(driveDbId, 10, 1);
    drive.name = name;
    for (const SyncSpec &spec : synchros) {
        Synchro synchro = LumoraTest::makeSynchro(spec.synchroDbId, driveDbId);
        if (spec.isMain)
            synchro.targetNodeId = QString();
        drive.synchros.set(synchro.dbId, synchro);
    }
    return drive;
}

QList<qint64> keysOf(const UISynchroInfos &infos)
{
    QList<qint64> keys;
    for (const auto &entry : infos)
        keys << entry.first;
    return keys;
}

} // namespace SynchroInfoOrderingTests

using namespace SynchroInfoOrderingTests;

TEST(SynchroInfoOrderingTest, SortsByDriveNameCaseInsensitivelyWithEachDrivesMainSynchroFirst)
{
    LumoraTest::EnglishTexts english;
    LumoraTest::ReportingContainer reporting;
    Platform::OrderedDictionary<qint32, User> users;
    // Stored: beta (an advanced synchronisation before its main one), then Alpha, then a second
    // drive also named "alpha" whose synchronisations keep their stored order after Alpha's.
    users.set(1,
              LumoraTest::withAccounts(
                  LumoraTest::makeUser(1),
                  {LumoraTest::withDrives(LumoraTest::makeAccount(10, 1),
                                          {orderingDrive(40, QStringLiteral("beta"), {{5, 40, false}, {6, 40, true}}),
                                           orderingDrive(41, QStringLiteral("Alpha"), {{7, 41, false}, {8, 41, true}}),
                                           orderingDrive(42, QStringLiteral("alpha"), {{9, 42, false}})})}));
    const SynchroContexts stored = UsersObservation::allSynchros(users);

    // As stored, 5 stays ahead of 6 though 6 is its drive's main one.
    EXPECT_EQ(keysOf(SynchroInfoOrdering::indexed(stored, SynchroInfoOrdering::Order::asStored, english.texts,
                                                  reporting.container)),
              (QList<qint64>{5, 6, 7, 8, 9}));
    // By name, Alpha comes first with its main 8 before 7. The drive named "alpha" counts as
    // equal, so 9 follows in stored order, and beta ends the list with main 6 before 5.
    EXPECT_EQ(keysOf(SynchroInfoOrdering::indexed(stored, SynchroInfoOrdering::Order::byDriveName, english.texts,
                                                  reporting.container)),
              (QList<qint64>{8, 7, 9, 6, 5}));
}

TEST(SynchroInfoOrderingTest, EachInfoCarriesItsSynchronisationsStateAndErrorCount)
{
    LumoraTest::EnglishTexts english;
    LumoraTest::ReportingContainer reporting;
    Drive drive = orderingDrive(40, QStringLiteral("Work"), {{5, 40, true}});
    // A copy is edited, so it has to be put back under key 5 before the drive goes into the tree,
    // which takes a copy in turn.
    Synchro synchro = *drive.synchros.find(5);
    synchro.errors.set(501, LumoraTest::makeError(501, 5));
    synchro.errors.set(502, LumoraTest::makeError(502, 5));
    drive.synchros.set(5, synchro);
    Platform::OrderedDictionary<qint32, User> users;
    users.set(1, LumoraTest::withAccounts(LumoraTest::makeUser(1),
                                          {LumoraTest::withDrives(LumoraTest::makeAccount(10, 1), {drive})}));

    const UISynchroInfos infos =
        SynchroInfoOrdering::indexed(UsersObservation::allSynchros(users), SynchroInfoOrdering::Order::byDriveName,
                                     english.texts, reporting.container);
    ASSERT_EQ(infos.size(), 1u);
    const UISynchroInfo *info = infos.find(5);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->context.drive.name, QStringLiteral("Work"));
    EXPECT_EQ(info->state.syncDbId, 5);
    // Both errors set above, 501 and 502, belong to this synchronisation, giving 2.
    EXPECT_EQ(info->state.errorCount, 2);
}
