// What a sign-in yields in the stand-in when its world says so: a new user with its accounts and
// the drives it may add, or an existing user connected again.
#include "StandinFixture.h"

#include "LumoraCore/ServerBridge/Jobs/DriveJobs.h"
#include "LumoraCore/ServerBridge/Jobs/LoginJob.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

namespace EndToEnd {
namespace {

using namespace Lumora;

QString signInEntryB64(const char *text)
{
    // Worlds hold their texts in Base64, and the tests compare the decoded ones: "Lab" is written
    // as "TGFi" and expected back as "Lab".
    return QString::fromLatin1(QByteArray(text).toBase64());
}

class StandinSignInEntryTest : public StandinTest {
protected:
    // Starts the stand-in on the tests' first run with this sign-in entry.
    void startWithSignIn(const QJsonObject &signIn, const QJsonObject &more = {})
    {
        // Only the keys that differ from the first-run world are named. The offered drives are
        // emptied here, so those a test sees later come from its sign-in entry.
        QJsonObject world{{QStringLiteral("basedOn"), QStringLiteral(LUMORA_TEST_WORLDS "/FirstRun.json")},
                          {QStringLiteral("availableDrives"), QJsonArray{}},
                          {QStringLiteral("signIn"), signIn}};
        // Inserted last, so a key given in more replaces one of the same name set above.
        for (auto entry = more.begin(); entry != more.end(); ++entry)
            world.insert(entry.key(), entry.value());
        const QString path = temporary.filePath(QStringLiteral("sign-in-entry.json"));
        QFile file(path);
        // The ASSERT macros return from the function they stand in, so this helper has to return
        // void.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QJsonDocument(world).toJson());
        // Closing writes out what is still buffered, before another process opens the path.
        file.close();
        startStandin({}, {QStringLiteral("--world"), path});
        ASSERT_TRUE(connect());
    }
};

TEST_F(StandinSignInEntryTest, ANewUserArrivesWithItsAccountsAndTheDrivesItMayAdd)
{
    // The ids tie the parts together: the drive names account 900 and user 77, which are the
    // account and the user given beside it.
    startWithSignIn(QJsonObject{
        {QStringLiteral("user"), QJsonObject{{QStringLiteral("userId"), 77},
                                             {QStringLiteral("email"), signInEntryB64("grace@example.org")},
                                             {QStringLiteral("name"), signInEntryB64("Grace Hopper")},
                                             {QStringLiteral("firstName"), signInEntryB64("Grace")},
                                             {QStringLiteral("avatar"), QString()},
                                             {QStringLiteral("isConnected"), true},
                                             {QStringLiteral("isStaff"), false}}},
        {QStringLiteral("accounts"),
         QJsonArray{QJsonObject{{QStringLiteral("id"), 900}, {QStringLiteral("name"), signInEntryB64("Lab")}}}},
        {QStringLiteral("availableDrives"),
         QJsonArray{QJsonObject{{QStringLiteral("accountId"), 900},
                                {QStringLiteral("accountName"), signInEntryB64("Lab")},
                                {QStringLiteral("driveId"), 1500},
                                {QStringLiteral("userId"), 77},
                                {QStringLiteral("name"), signInEntryB64("Compilers")},
                                {QStringLiteral("color"), signInEntryB64("#1a73e8")}}}},
    });
    // Starting from an empty mirror shows that the user found below came with the sign-in.
    ASSERT_TRUE(core->mirror.isEmpty());

    const qint32 userDbId = run(LoginJob(container()).login(QStringLiteral("c"), QStringLiteral("v")));
    // The login's answer may come before the mirror has followed, and the user may be there before
    // its account, so both are waited for. The user is looked up again at each try because it may
    // not exist yet.
    ASSERT_TRUE(waitUntil([&] {
        const User *user = std::as_const(core->mirror).find(userDbId);
        return user && user->accounts.size() == 1;
    }));
    const User &user = *std::as_const(core->mirror).find(userDbId);
    EXPECT_EQ(user.name, QStringLiteral("Grace Hopper"));
    EXPECT_EQ(user.accounts.values().front().name, QStringLiteral("Lab"));

    const QList<AvailableDriveResponse> drives = run(DriveJobs(container()).availableDrives(userDbId));
    ASSERT_EQ(drives.size(), 1);
    EXPECT_EQ(drives.front().name, QStringLiteral("Compilers"));
    // The entry names the user by its userId, 77, while the answer carries the database id that
    // the login returned.
    EXPECT_EQ(drives.front().userDbId, userDbId);
}

TEST_F(StandinSignInEntryTest, AnExistingUserIsConnectedAgainUnderItsOwnId)
{
    // The user starts disconnected, so the flag turning true below can only be the sign-in's
    // doing. Its dbId, 3, differs from its userId, 55, so the two cannot be mistaken for each
    // other.
    QJsonObject known{{QStringLiteral("dbId"), 3},
                      {QStringLiteral("userId"), 55},
                      {QStringLiteral("email"), signInEntryB64("ada@example.org")},
                      {QStringLiteral("name"), signInEntryB64("Ada Lovelace")},
                      {QStringLiteral("firstName"), signInEntryB64("Ada")},
                      {QStringLiteral("avatar"), QString()},
                      {QStringLiteral("isConnected"), false},
                      {QStringLiteral("isStaff"), false}};
    // This entry points to a user by dbId instead of describing a new one, so the world's users
    // must already hold number 3.
    startWithSignIn(QJsonObject{{QStringLiteral("userDbId"), 3}}, {{QStringLiteral("users"), QJsonArray{known}}});
    ASSERT_EQ(core->mirror.size(), 1U);

    EXPECT_EQ(run(LoginJob(container()).login(QStringLiteral("c"), QStringLiteral("v"))), 3);
    ASSERT_TRUE(waitUntil([&] { return std::as_const(core->mirror).find(3)->isConnected; }));
    // Still one user: the sign-in changed the known entry and added no second one.
    EXPECT_EQ(core->mirror.size(), 1U);
}

} // namespace
} // namespace EndToEnd
