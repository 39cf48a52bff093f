/*
 * Checks how PreferencesViewModel turns the cached tree of users into three lists: the users, the
 * drives each could still synchronise and the drives each already synchronises. ViewModelWorld
 * joins a model to fake services, where a test stores a tree for later reads or publishes it as an
 * event, and scripts the engine's answers to requests for available drives. Small builders make
 * the trees, and results are compared as plain names or ids. Work is queued on the event loop, so
 * a test drains events between an action and its check, except where the result is due at once.
 * The sorting and filtering tests call the static lists() and need no services.
 */
#include "Lumora/UI/PreferencesWindow/Data/PreferencesViewModel.h"
#include "LumoraCore/ServerBridge/Jobs/DTOs/AvailableDriveResponse.h"
#include "support/MainContentServices.h"
#include "support/TestSupport.h"
#include "support/UsersTreeValues.h"

#include <gtest/gtest.h>

using namespace Lumora;

namespace PreferencesViewModelTests {

using Users = LumoraTest::FakeSynchroCache::Users;

// The database ids come in the order drive, account, user. All three are qint32, so the compiler
// accepts them swapped.
Drive namedDrive(qint32 driveDbId, qint32 accountDbId, qint32 userDbId, const QString &name)
{
    Drive drive = LumoraTest::makeDrive(driveDbId, accountDbId, userDbId);
    drive.name = name;
    return drive;
}

AvailableDrive namedAvailableDrive(qint32 driveId, qint32 userDbId, const QString &name)
{
    AvailableDrive drive = LumoraTest::makeAvailableDrive(driveId, userDbId);
    drive.name = name;
    return drive;
}

// user is a copy, so the caller's value stays as it was. Drives are stored under driveId, so those
// passed together need distinct ids; they may share a name, as the two called Photos, 3050 and
// 3060, do below.
User withAvailable(User user, std::initializer_list<AvailableDrive> drives)
{
    for (const AvailableDrive &drive : drives)
        user.availableDrives.set(drive.driveId, drive);
    return user;
}

// Users keeps the order in which the ids are set: {4, 2} lists user 4 before user 2. Each name is
// derived from the id, "user 4" for 4, and the name checks below compare with that.
Users usersNamed(std::initializer_list<qint32> dbIds)
{
    Users users;
    for (const qint32 dbId : dbIds)
        users.set(dbId, LumoraTest::makeUser(dbId));
    return users;
}

QStringList userNames(const QList<UIUser> &users)
{
    QStringList names;
    for (const UIUser &user : users)
        names << user.name;
    return names;
}

// name is a callable that takes one entry and gives its text. The result keeps the list's order
// and its repeated names, so a comparison covers sorting and duplicates too.
template <class T, class Name>
QStringList namesOf(const QList<T> &list, Name name)
{
    QStringList names;
    for (const T &entry : list)
        names << name(entry);
    return names;
}

QStringList synchronizedNames(const QList<UIDriveContext> &list)
{
    return namesOf(list, [](const UIDriveContext &context) { return context.drive.name; });
}

QStringList availableNames(const QList<UIAvailableDrive> &list)
{
    return namesOf(list, [](const UIAvailableDrive &drive) { return drive.name; });
}

// The names of the lists the model assigns from now on, in order.
struct Assignments {
    // The sinks capture this, so the object has to stay at one address for as long as its
    // subscriptions live.
    explicit Assignments(const PreferencesViewModel &model)
    {
        subscriptions.push_back(model.usersPublisher().sink([this](const auto &) { names << "users"; }));
        subscriptions.push_back(
            model.availableDrivePublisher().sink([this](const auto &) { names << "availableDrive"; }));
        subscriptions.push_back(
            model.synchronizedDrivePublisher().sink([this](const auto &) { names << "synchronizedDrive"; }));
        // A sink may be handed the current value while it is being attached; clearing keeps such
        // names out of what a test compares.
        names.clear();
    }

    QStringList names;
    // Declared after names, so it is destroyed first and the list the sinks append to outlives it.
    std::vector<Platform::Cancellable> subscriptions;
};

struct ViewModelWorld {
    // Every request for available drives answers an empty list.
    void answerAvailableDrives() { services.engine->reply(RequestNum::USER_AVAILABLEDRIVES, DriveListResponse{}); }

    // The model is built when the test asks for it, so a tree stored beforehand is already there.
    // A second call destroys the earlier model, and with it what the earlier reference points to.
    PreferencesViewModel &make()
    {
        model = std::make_unique<PreferencesViewModel>(services.container());
        return *model;
    }

    // The users whose available drives were asked for, in order.
    QList<qint64> askedUsers() const
    {
        // Reads the requests the fake engine logged, whatever became of them: a held or refused
        // one counts as well. Other request numbers are skipped.
        QList<qint64> ids;
        for (const auto &request : services.engine->sent())
            if (request.num == RequestNum::USER_AVAILABLEDRIVES)
                ids << qint64(request.parsed().at("params").at("userDbId").get<qint64>());
        return ids;
    }

    // Declared before model, so the model goes first and its services still exist while it is
    // destroyed.
    LumoraTest::MainContentServices services;
    std::unique_ptr<PreferencesViewModel> model;
};

} // namespace PreferencesViewModelTests

using namespace PreferencesViewModelTests;

// The order of calls makes the race: the read starts, a publication lands while its answer is
// held, and then the read answers. Showing that answer would replace users 1 and 2 with user 3.
TEST(PreferencesViewModelTest, TheSnapshotShowsFirstAndACacheReadEndingAfterAPublicationIsDropped)
{
    ViewModelWorld w;
    w.answerAvailableDrives();
    w.services.cache->store(usersNamed({1}));
    // Keeps the answer to getUsers() back until release(0), which leaves room for the publication
    // in between.
    w.services.cache->holdAnswers = true;
    PreferencesViewModel &model = w.make();
    EXPECT_EQ(userNames(model.users()), QStringList{"user 1"}) << "before any event";

    model.startFollowing();
    model.fetchInitialData();
    TestSupport::drainEvents();
    ASSERT_EQ(w.services.cache->reads, QStringList{"getUsers()"});
    w.services.cache->publish(usersNamed({1, 2}));
    TestSupport::drainEvents();
    EXPECT_EQ(userNames(model.users()), (QStringList{"user 1", "user 2"}));

    // The read answers from an older tree, after the publication: it is not shown.
    w.services.cache->store(usersNamed({3}));
    // The held read answers with what the cache stores at this moment, user 3, not with what it
    // stored when the read began.
    w.services.cache->release(0);
    TestSupport::drainEvents();
    EXPECT_EQ(userNames(model.users()), (QStringList{"user 1", "user 2"}));
    EXPECT_EQ(w.askedUsers(), QList<qint64>{3}) << "the read's users are still asked for";
}

// The opposite case: nothing is published, so the read's answer is the newest tree known and goes
// on show, even though startFollowing() is not called.
TEST(PreferencesViewModelTest, ACacheReadBeforeAnyPublicationIsShown)
{
    ViewModelWorld w;
    w.answerAvailableDrives();
    PreferencesViewModel &model = w.make();
    EXPECT_TRUE(model.users().isEmpty());
    EXPECT_TRUE(model.availableDrive().isEmpty());
    EXPECT_TRUE(model.synchronizedDrive().isEmpty());

    // Stored after the model was built, so the constructor could not have seen it; the fetch has
    // to bring it in.
    w.services.cache->store(usersNamed({4, 2}));
    model.fetchInitialData();
    TestSupport::drainEvents();
    EXPECT_EQ(userNames(model.users()), (QStringList{"user 4", "user 2"})) << "the cache's order, not sorted";
    EXPECT_EQ(w.askedUsers(), (QList<qint64>{4, 2}));
}

// Plain string order of the composed forms, by Unicode scalar value, and stable.
TEST(PreferencesViewModelTest, DrivesAreSortedByScalarValueOfTheirComposedNamesKeepingEqualNamesInOrder)
{
    // Both spell the same word, the first with U+00E9 and the second with e followed by U+0301.
    // Once composed they are equal; compared raw, the second would start at U+0065 and sort right
    // after b.
    const QString composed = QStringLiteral("\u00e9t\u00e9");
    const QString decomposed = QStringLiteral("e\u0301te\u0301");
    // These two tell scalar order from UTF-16 order. U+FF21 is below U+1F600, but the emoji is
    // stored as a surrogate pair starting with 0xD83D, which is below 0xFF21, so comparing code
    // units would put the emoji first.
    const QString fullWidthA = QStringLiteral("\uff21");
    const QString emoji = QString::fromUcs4(U"\U0001F600");
    User user = LumoraTest::withAccounts(
        LumoraTest::makeUser(1),
        {LumoraTest::withDrives(
             LumoraTest::makeAccount(10, 1),
             {namedDrive(1, 10, 1, QStringLiteral("b")), namedDrive(2, 10, 1, emoji), namedDrive(3, 10, 1, composed)}),
         LumoraTest::withDrives(LumoraTest::makeAccount(11, 1),
                                {namedDrive(4, 11, 1, QStringLiteral("B")), namedDrive(5, 11, 1, QStringLiteral("a")),
                                 namedDrive(6, 11, 1, fullWidthA), namedDrive(7, 11, 1, decomposed)})});
    Users users;
    users.set(1, user);

    const PreferencesViewModel::Lists lists = PreferencesViewModel::lists(users);
    const QList<UIDriveContext> synchronized = lists.synchronizedDrive.value(1).value();
    // By first scalar value: B is 0x42, a is 0x61, b is 0x62, both spellings of the accented word
    // are 0xE9, then come 0xFF21 and 0x1F600.
    EXPECT_EQ(synchronizedNames(synchronized), (QStringList{"B", "a", "b", composed, decomposed, fullWidthA, emoji}));
    EXPECT_EQ(synchronized.at(3).account.dbId, 10) << "of two equal names, the first account's comes first";
    EXPECT_EQ(synchronized.at(4).account.dbId, 11);
}

// User 1 has Team both synchronised and on offer, so only the two drives called Photos remain.
// User 2 is offered the same id, 3001, without synchronising it and keeps it, so the filter works
// within one user.
TEST(PreferencesViewModelTest, AvailableDrivesLeaveOutWhatTheSameUserSynchronises)
{
    Users users;
    users.set(1, withAvailable(LumoraTest::withAccounts(LumoraTest::makeUser(1),
                                                        {LumoraTest::withDrives(LumoraTest::makeAccount(10, 1),
                                                                                {namedDrive(1, 10, 1, "Team")})}),
                               {namedAvailableDrive(3001, 1, QStringLiteral("Team")),
                                namedAvailableDrive(3050, 1, QStringLiteral("Photos")),
                                namedAvailableDrive(3060, 1, QStringLiteral("Photos"))}));
    users.set(2, withAvailable(LumoraTest::makeUser(2), {namedAvailableDrive(3001, 2, QStringLiteral("Team"))}));
    users.set(3, LumoraTest::makeUser(3));

    const PreferencesViewModel::Lists lists = PreferencesViewModel::lists(users);
    // User 3 has no drives but still gets a key in both maps. The value(3).value() calls below
    // depend on it, since an absent key would leave nothing to unwrap.
    EXPECT_EQ(lists.availableDrive.keys(), (std::vector<qint64>{1, 2, 3}));
    EXPECT_EQ(lists.synchronizedDrive.keys(), (std::vector<qint64>{1, 2, 3}));
    const QList<UIAvailableDrive> first = lists.availableDrive.value(1).value();
    EXPECT_EQ(availableNames(first), (QStringList{"Photos", "Photos"}));
    EXPECT_EQ(first.at(0).driveId, 3050) << "equal names keep the engine's order";
    EXPECT_EQ(availableNames(lists.availableDrive.value(2).value()), QStringList{"Team"})
        << "another user's drive stays available";
    EXPECT_TRUE(lists.availableDrive.value(3).value().isEmpty());
    EXPECT_TRUE(lists.synchronizedDrive.value(3).value().isEmpty());
}

TEST(PreferencesViewModelTest, PublicationsRebuildTheListsInOrderAndARemovedUserGoes)
{
    ViewModelWorld w;
    PreferencesViewModel &model = w.make();
    model.startFollowing();
    // Attached after startFollowing(), so assignments made by that call stay out of the names.
    Assignments assigned(model);

    // None of these users has drives, yet both drive lists count as changed: each gains empty
    // entries under the new keys 1 and 2.
    w.services.cache->publish(usersNamed({1, 2}));
    TestSupport::drainEvents();
    EXPECT_EQ(assigned.names, (QStringList{"users", "availableDrive", "synchronizedDrive"}));
    w.services.cache->publish(usersNamed({2}));
    TestSupport::drainEvents();
    EXPECT_EQ(userNames(model.users()), QStringList{"user 2"});
    // The key itself has to go, not just its contents. The overload that takes a user id would not
    // show the difference, as it gives an empty list for an unknown id.
    EXPECT_FALSE(model.availableDrive().contains(1));
    EXPECT_TRUE(model.synchronizedDrive(1).isEmpty()) << "a user not listed reads as empty";
}

TEST(PreferencesViewModelTest, ARefreshAsksForEachUserInTurnAndAFailureLetsTheNextRun)
{
    ViewModelWorld w;
    w.services.cache->store(usersNamed({1, 2, 3}));
    PreferencesViewModel &model = w.make();
    // Scripts one outcome for each of the three users, with the refusal in the middle: if it ended
    // the refresh, user 3 would not be asked for.
    w.services.engine->reply(RequestNum::USER_AVAILABLEDRIVES, DriveListResponse{});
    w.services.engine->refuse(RequestNum::USER_AVAILABLEDRIVES, LMC::ExitCode::NetworkError);
    w.services.engine->reply(RequestNum::USER_AVAILABLEDRIVES, DriveListResponse{});
    // Holds the first answer, so the test can see that the second request waits for it.
    const Platform::OneShot<> firstAnswer = w.services.engine->holdNext(RequestNum::USER_AVAILABLEDRIVES);

    // The task starts running when it is created, so the first request goes out before anything
    // awaits it.
    QCoro::Task<> refresh = model.refreshData();
    TestSupport::drainEvents();
    EXPECT_EQ(w.askedUsers(), QList<qint64>{1}) << "one request at a time";
    firstAnswer.resolve();
    TestSupport::await(std::move(refresh));
    EXPECT_EQ(w.askedUsers(), (QList<qint64>{1, 2, 3}));
}

// The mirror is followed only while the window is on screen; a tree published meanwhile shows at
// the next start, and a tree that changes nothing the lists show assigns nothing.
TEST(PreferencesViewModelTest, ListsFollowOnlyWhileFollowingAndAssignOnlyWhatChanged)
{
    ViewModelWorld w;
    PreferencesViewModel &model = w.make();
    Assignments assigned(model);

    w.services.cache->publish(usersNamed({1}));
    TestSupport::drainEvents();
    EXPECT_TRUE(model.users().isEmpty()) << "not followed before the window shows";

    model.startFollowing();
    // No drain comes before this check: startFollowing() has to take over the current tree before
    // it returns.
    EXPECT_EQ(userNames(model.users()), QStringList{"user 1"}) << "caught up at once";
    EXPECT_EQ(assigned.names, (QStringList{"users", "availableDrive", "synchronizedDrive"}));
    assigned.names.clear();
    // A newly built tree with equal contents, so the comparison has to be by value.
    w.services.cache->publish(usersNamed({1}));
    TestSupport::drainEvents();
    EXPECT_TRUE(assigned.names.isEmpty()) << "an equal tree";
    Users renamed = usersNamed({1});
    User user = LumoraTest::makeUser(1);
    // User 1 has no drives, so both drive maps hold the same empty entry before and after the
    // rename, and only the user list differs.
    user.name = QStringLiteral("Renamed");
    renamed.set(1, user);
    w.services.cache->publish(renamed);
    TestSupport::drainEvents();
    EXPECT_EQ(assigned.names, QStringList{"users"}) << "only the list that changed";

    model.stopFollowing();
    assigned.names.clear();
    w.services.cache->publish(usersNamed({1, 2}));
    TestSupport::drainEvents();
    EXPECT_TRUE(assigned.names.isEmpty());
    model.startFollowing();
    EXPECT_EQ(userNames(model.users()), (QStringList{"user 1", "user 2"}));
}

// Once the mirror has published, an appearance asks for the listed users' drives without
// reading the cache again.
TEST(PreferencesViewModelTest, AfterAPublicationTheInitialFetchOnlyRefreshes)
{
    ViewModelWorld w;
    w.answerAvailableDrives();
    PreferencesViewModel &model = w.make();
    model.startFollowing();
    w.services.cache->publish(usersNamed({2, 1}));
    TestSupport::drainEvents();
    // Stored but not published. If the fetch read the cache, getUsers() would appear in reads and
    // user 3 would be asked for.
    w.services.cache->store(usersNamed({3}));

    model.fetchInitialData();
    TestSupport::drainEvents();
    EXPECT_TRUE(w.services.cache->reads.isEmpty());
    EXPECT_EQ(w.askedUsers(), (QList<qint64>{2, 1}));
    EXPECT_EQ(userNames(model.users()), (QStringList{"user 2", "user 1"}));
}
