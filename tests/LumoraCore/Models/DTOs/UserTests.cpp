/*
 * Tests how a stored user takes in an arriving one, and how users, drives and contexts compare.
 * updated() takes a set of options naming the fields to copy and returns an optional, which is
 * empty when the two records belong to different users. The two builders differ in the fields
 * being merged but share a database id, so a result shows which side a value came from. The later
 * tests separate identity from equality for both kinds of drive.
 */
#include "LumoraCore/Models/DTOs/DriveRepresentation.h"
#include "LumoraCore/Models/DTOs/SynchroContext.h"
#include "LumoraCore/Models/DTOs/User.h"

#include <gmock/gmock.h>

using namespace Lumora;
using Options = User::UpdateOptions;

namespace {

AvailableDrive availableDrive(qint32 driveId)
{
    return AvailableDrive{driveId, 40, "Team", 1, 900, QStringLiteral("Drive %1").arg(driveId), HexColor{1, 2, 3}};
}

User storedUser()
{
    User user{1, 900, "Stored", "Sam", "sam@old.test", {}, {}, QByteArray("old"), true, false};
    user.accounts.set(10, Account(10, 1, "A", {}, 100));
    user.accounts.set(11, Account(11, 1, "B", {}, 101));
    for (qint32 id : {5, 6, 7})
        user.availableDrives.set(id, availableDrive(id));
    return user;
}

// Has the same database id as the stored user, without which nothing would merge. Its dictionaries
// are empty and its avatar is absent, so a field copied by mistake shows up as lost data.
User arrivedUser()
{
    return User{1, 901, "Arrived", "Al", "al@new.test", {}, {}, std::nullopt, false, true};
}

} // namespace

TEST(UserUpdateTest, SignalOptionsKeepAccountsAndAvailableDrives)
{
    // Dereferencing without a check relies on both builders using id 1.
    const User result = *storedUser().updated(arrivedUser(), Options::updateSignal);
    EXPECT_EQ(result.accounts.size(), 2u);
    EXPECT_EQ(result.availableDrives.size(), 3u);
    EXPECT_EQ(result.userId, 901);
    EXPECT_EQ(result.name, "Arrived");
    EXPECT_EQ(result.firstName, "Al");
    EXPECT_EQ(result.email, "al@new.test");
    EXPECT_EQ(result.avatar, std::nullopt); // an absent avatar replaces too
    EXPECT_FALSE(result.isConnected);
    EXPECT_TRUE(result.isStaff);
}

TEST(UserUpdateTest, EachOptionSelectsExactlyItsField)
{
    const User stored = storedUser();
    const User arrived = arrivedUser();
    EXPECT_EQ(stored.updated(arrived, Options::all), arrived);
    // An empty option set is still a successful update: it returns the stored user unchanged, not
    // an empty optional.
    EXPECT_EQ(stored.updated(arrived, Options()), stored);
    // Selecting a dictionary replaces it and does not merge entries, so three available drives
    // become none.
    EXPECT_EQ(stored.updated(arrived, Options::availableDrives)->availableDrives.size(), 0u);
    EXPECT_EQ(stored.updated(arrived, Options::availableDrives)->accounts.size(), 2u);

    User renamed = stored;
    renamed.name = arrived.name;
    EXPECT_EQ(stored.updated(arrived, Options::name), renamed);

    // An empty name is a value like any other and overwrites the stored one.
    User emptyName = arrived;
    emptyName.name.clear();
    EXPECT_EQ(stored.updated(emptyName, Options::name)->name, "");
}

TEST(UserUpdateTest, AnotherUserIsNeverMerged)
{
    User other = arrivedUser();
    other.dbId = 2;
    EXPECT_EQ(storedUser().updated(other, Options::all), std::nullopt);
    // The id is checked whatever the options are, so even an update that would copy nothing is
    // refused.
    EXPECT_EQ(storedUser().updated(other, Options()), std::nullopt);
}

TEST(UserUpdateOptionsTest, SetAlgebraOnRawBits)
{
    EXPECT_EQ(Options::updateSignal, (Options{Options::userId, Options::name, Options::firstName, Options::email,
                                              Options::avatar, Options::isConnected, Options::isStaff}));
    // Nine options of one bit each fill 511.
    EXPECT_EQ(Options::all.rawValue(), 511);
    EXPECT_EQ((Options{}).rawValue(), 0);
    EXPECT_TRUE(Options().isEmpty());
    EXPECT_TRUE(Options::all.isSuperset(Options::updateSignal));
    EXPECT_TRUE(Options::name.isSubset(Options::updateSignal));
    EXPECT_FALSE(Options::updateSignal.contains(Options::accounts));
    EXPECT_EQ(Options::all.subtracting(Options::updateSignal), (Options{Options::accounts, Options::availableDrives}));
    // The name is already in the signal set, so the difference just takes it out: 125 is 127 with
    // the bit worth 2 cleared.
    EXPECT_EQ(Options::name.symmetricDifference(Options::updateSignal).rawValue(), 125);
    EXPECT_EQ(Options::name.united(Options::email).intersected(Options::email), Options::email);
    Options options;
    options.insert(Options::avatar);
    // Inserting twice and removing an option that is not there must both leave the set as it is.
    options.insert(Options::avatar);
    options.remove(Options::email);
    EXPECT_EQ(options, Options::avatar);
}

TEST(UserTest, EqualityAndHashFollowAccountOrder)
{
    User a = storedUser();
    User b = storedUser();
    // Emptied and filled again with equal accounts in reverse, so order is the one thing that
    // differs.
    b.accounts.removeAll();
    b.accounts.set(11, Account(11, 1, "B", {}, 101));
    b.accounts.set(10, Account(10, 1, "A", {}, 100));
    EXPECT_NE(a, b);
    EXPECT_NE(qHash(a), qHash(b));
    EXPECT_EQ(qHash(storedUser()), qHash(a));
    EXPECT_EQ(a.id(), b.id());

    // No avatar and an avatar of zero bytes are different states, and both equality and hash have
    // to keep them apart.
    User noAvatar = a;
    noAvatar.avatar = std::nullopt;
    User emptyAvatar = a;
    emptyAvatar.avatar = QByteArray();
    EXPECT_NE(noAvatar, emptyAvatar);
    EXPECT_NE(qHash(noAvatar), qHash(emptyAvatar));
}

TEST(DriveTest, TypeAndIdentityOfBothKinds)
{
    Drive drive{7, 55, 3, 3, 1, "Work", HexColor{1, 2, 3}, false, true, false, false, true, {}};
    drive.synchros.set(4, Synchro{4, 7, "/l", "/r", "n", false, LMC::VirtualFileMode{0}});
    // Held in a named variable so that it outlives the pointer taken from it on the next line.
    const DriveType type = drive.type();
    const DriveType::Full *full = type.asFull();
    ASSERT_TRUE(full);
    EXPECT_EQ(full->driveDbId, 7);
    EXPECT_EQ(full->accountDbId, 3);
    EXPECT_EQ(full->synchros, drive.synchros);

    const AvailableDrive available = availableDrive(55);
    EXPECT_EQ(available.type(), DriveType::available(900)); // the cloud id, not userDbId
    EXPECT_NE(drive.type(), available.type());

    // The same drive seen by two users: the id follows the drive id 55 and stays equal, while
    // equality also sees the database ids.
    Drive otherUsersDrive = drive;
    otherUsersDrive.driveDbId = 8;
    otherUsersDrive.userDbId = 2;
    EXPECT_EQ(otherUsersDrive.id(), drive.id());
    EXPECT_NE(otherUsersDrive, drive);

    const DriveRepresentation asRepresented(drive);
    EXPECT_EQ(asRepresented.id(), 55);
    EXPECT_EQ(asRepresented.name(), "Work");
    EXPECT_EQ(asRepresented.type(), drive.type());
    EXPECT_EQ(DriveRepresentation(available).type(), DriveType::available(900));
    // Wrapping a drive must not change its hash.
    EXPECT_EQ(qHash(asRepresented), qHash(drive));
    EXPECT_NE(asRepresented, DriveRepresentation(available));
}

TEST(SynchroContextTest, ComparesAllFourValues)
{
    const User user = storedUser();
    const SynchroContext context{Synchro{4, 7, "/l", "/r", "n", false, {}}, Drive{}, user.accounts.at(0).second, user};
    SynchroContext changed = context;
    // edit() gives write access to the user held by the copy; if that user were still shared with
    // the first context, both would be renamed and the last check would fail.
    changed.user.edit().name = "Other";
    EXPECT_EQ(context, SynchroContext(context));
    EXPECT_NE(context, changed);
}
