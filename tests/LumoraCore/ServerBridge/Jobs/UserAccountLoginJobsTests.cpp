/*
 * Covers the jobs for users, accounts and login: the requests they send, the values they return
 * and what they store in the cache. Listings write the entries of a reply one after another and
 * return the list to the caller even when the cache turns an entry down. Deleting a user reaches
 * the cache only after the engine has accepted, and login leaves the cache alone. Failures are
 * thrown to the caller before anything is written.
 */
#include "LumoraCore/ServerBridge/Jobs/AccountJobs.h"
#include "LumoraCore/ServerBridge/Jobs/DTOs/UserQuery.h"
#include "LumoraCore/ServerBridge/Jobs/LoginJob.h"
#include "LumoraCore/ServerBridge/Jobs/UserJobs.h"
#include "ServerBridge/Jobs/JobsTestFixture.h"

using namespace Lumora;
using namespace LumoraTest;

namespace {

class UserAccountLoginJobsTest : public JobsTest {
protected:
    UserJobs users{&container};
    AccountJobs accounts{&container};

    // The engine's id is kept apart from the database id by adding 1000, so userInfo(5, …) has
    // userId 1005 and a mix-up of the two would show.
    static UserInfoResponse userInfo(qint32 dbId, const QString &name)
    {
        UserInfoResponse user;
        user.dbId = dbId;
        user.userId = dbId + 1000;
        user.name = name;
        user.email = QStringLiteral("a@b.example");
        // The length is given explicitly because this is binary data. The byte 0x89 alone is not
        // valid UTF-8, so an avatar handled as text would not come back the same.
        user.avatar = QByteArray("\x89PNG", 4);
        user.isConnected = true;
        return user;
    }
    // The arguments are in a different order from the fields: accountInfo(10, 1) gives user 1,
    // database id 10, engine id 510 and the name "Compte 10".
    static AccountInfo accountInfo(qint32 dbId, qint32 userDbId)
    {
        return AccountInfo{userDbId, dbId, dbId + 500, QStringLiteral("Compte %1").arg(dbId)};
    }
};

} // namespace

TEST_F(UserAccountLoginJobsTest, RequestShapes)
{
    // The code and its verifier contain accented letters, so the login row also checks that their
    // UTF-8 bytes are encoded as base64.
    expectRequestShapes(*engine, &container,
                        {{"userInfoList", RequestNum::USER_INFOLIST, "{}", R"({"userInfoList":[]})",
                          [](auto c) { return ignoring(UserJobs(c).userInfoList()); }},
                         {"userDbIds", RequestNum::USER_DBIDLIST, "{}", R"({"userDbIdList":[4,2]})",
                          [](auto c) { return ignoring(UserJobs(c).userDbIds()); }},
                         {"userDelete", RequestNum::USER_DELETE, R"({"userDbId":4})", "{}",
                          [](auto c) { return UserJobs(c).userDelete(4); }},
                         {"accountInfoList", RequestNum::ACCOUNT_INFOLIST, "{}", R"({"accountInfoList":[]})",
                          [](auto c) { return ignoring(AccountJobs(c).accountInfoList()); }},
                         {"login", RequestNum::LOGIN_REQUESTTOKEN,
                          QStringLiteral(R"({"code":"%1","codeVerifier":"%2"})").arg(b64("cödé-1"), b64("vérifier~._")),
                          R"({"userDbId":7})", [](auto c) {
                              return ignoring(
                                  LoginJob(c).login(QStringLiteral("cödé-1"), QStringLiteral("vérifier~._")));
                          }}});
}

TEST_F(UserAccountLoginJobsTest, RepliesComeBackAsTheEngineSentThem)
{
    // The ids are out of numerical order on purpose of comparison: 4, 2, 9 must come back in that
    // sequence, not sorted.
    engine->reply(RequestNum::USER_DBIDLIST, UserDbIdsListResponse{{4, 2, 9}});
    EXPECT_EQ(TestSupport::await(users.userDbIds()), (QList<qint32>{4, 2, 9}));

    engine->replyParams(RequestNum::LOGIN_REQUESTTOKEN, R"({"userDbId":7})");
    EXPECT_EQ(TestSupport::await(LoginJob(&container).login("c", "v")), 7);
    // Neither the id list nor the login may write to the cache; the calls just return ids.
    EXPECT_TRUE(cache->writes.isEmpty());
}

TEST_F(UserAccountLoginJobsTest, EveryListedUserIsWrittenInReplyOrderKeepingItsAvailableDrives)
{
    engine->reply(RequestNum::USER_INFOLIST, UserInfoListResponse{{userInfo(5, "Zoé"), userInfo(2, "Al")}});

    const QList<UserInfoResponse> listed = TestSupport::await(users.userInfoList());

    ASSERT_EQ(listed.size(), 2);
    EXPECT_EQ(listed[0].name, "Zoé");
    EXPECT_EQ(cache->writes, (QStringList{"updateUser(5)", "updateUser(2)"}));
    // Entry 0 is user 5, the first in the reply. The options tell the cache which parts of the
    // user to take over.
    const auto &[user, options] = cache->updatedUsers[0];
    EXPECT_EQ(options, User::UpdateOptions::all.subtracting(User::UpdateOptions::availableDrives))
        << "the list does not carry them";
    EXPECT_EQ(user.userId, 1005);
    EXPECT_EQ(user.avatar, QByteArray("\x89PNG", 4));
    EXPECT_TRUE(user.accounts.isEmpty());
    // The written user has an empty drive list because the reply has no such data. Without the
    // reduced options, that empty list would count as the new value.
    EXPECT_TRUE(user.availableDrives.isEmpty());
}

TEST_F(UserAccountLoginJobsTest, AnAccountWhoseUserIsMissingIsSkippedButStillListed)
{
    // User 1 is known to the cache and user 99 is not, so account 11 in the middle of the reply
    // has no owner.
    cache->userDbIds = {1};
    engine->reply(RequestNum::ACCOUNT_INFOLIST,
                  AccountListResponse{{accountInfo(10, 1), accountInfo(11, 99), accountInfo(12, 1)}});

    const QList<AccountInfo> listed = TestSupport::await(accounts.accountInfoList());

    EXPECT_EQ(listed.size(), 3);
    // All three accounts are offered to the cache, in reply order. The job does not filter them
    // itself; it carries on after the cache turns one down.
    EXPECT_EQ(cache->writes,
              (QStringList{"addOrUpdateAccount(10)", "addOrUpdateAccount(11)", "addOrUpdateAccount(12)"}));
    // Accounts 10 and 12 remain, so index 1 below is account 12. Its presence shows that the
    // failure of 11 did not end the loop.
    ASSERT_EQ(cache->storedAccounts.size(), 2);
    EXPECT_EQ(cache->storedAccounts[0].accountId, 510) << "the engine's id is the cloud id";
    EXPECT_EQ(cache->storedAccounts[1].name, "Compte 12");
    EXPECT_TRUE(cache->storedAccounts[0].drives.isEmpty()) << "stored whole, without drives";
}

TEST_F(UserAccountLoginJobsTest, UserLeavesTheCacheOnlyAfterTheEngineDeletedIt)
{
    cache->userDbIds = {4};
    // A refused deletion must leave the user in the cache, since the engine still has it.
    engine->refuse(RequestNum::USER_DELETE, LMC::ExitCode::InvalidOperation);
    EXPECT_THROW(TestSupport::await(users.userDelete(4)), CallbackError);
    EXPECT_TRUE(cache->writes.isEmpty());

    // This answer serves both deletions that follow.
    engine->replyEmpty(RequestNum::USER_DELETE);
    TestSupport::await(users.userDelete(4));
    TestSupport::await(users.userDelete(6)); // unknown to the cache: removed all the same
    EXPECT_EQ(cache->writes, (QStringList{"removeUser(4)", "removeUser(6)"}));
}

// Two kinds of failure are covered: a refusal by the engine arrives as CallbackError, while an
// exception from the transport passes through with its own type. In both cases the list was never
// received, so the cache must stay as it was.
TEST_F(UserAccountLoginJobsTest, ListsThatFailWriteNothing)
{
    engine->refuse(RequestNum::USER_INFOLIST, LMC::ExitCode::NetworkError);
    engine->failTransport(RequestNum::ACCOUNT_INFOLIST, std::make_exception_ptr(std::runtime_error("gone")));

    EXPECT_THROW(TestSupport::await(users.userInfoList()), CallbackError);
    EXPECT_THROW(TestSupport::await(accounts.accountInfoList()), std::runtime_error);
    EXPECT_TRUE(cache->writes.isEmpty());
}
