/*
 * Runs SyncCreationService against a scripted engine and a temporary home directory, and checks
 * the requests sent, the folders on disk, the bookmarks file and the log. A creation goes through
 * fixed stages: find the local folder, ask what the volume supports, make the folder, send the add
 * request, then pin the folder the engine answered with. Each test queues the engine's answers
 * first and awaits the service afterwards, because the answers have to be there when the requests
 * go out. A stored drive is added with SYNC_ADD2 and an available one with SYNC_ADD. The last
 * tests cover the naming of default folders and the check for on-demand files.
 */
#include "LumoraCore/ServerBridge/Jobs/DTOs/NewSyncQuery.h"
#include "LumoraCore/ServerBridge/Jobs/DTOs/UtilityGoodPathNewSyncQuery.h"
#include "LumoraCore/ServerBridge/Jobs/UtilityJobs.h"
#include "LumoraCore/Services/SyncCreation/LocalFolderName.h"
#include "LumoraCore/Services/SyncCreation/SyncCreationService.h"
#include "ServerBridge/Jobs/JobsTestFixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <filesystem>

using namespace Lumora;
using namespace Lumora::SyncCreationLog;
using namespace LumoraTest;

namespace {

// A file that is missing or cannot be opened gives the same empty result as an empty file, so
// tests for absence use QFile::exists instead.
QByteArray fileContents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Returns void because ASSERT_TRUE needs it. A failed assertion leaves just this helper, and the
// calling test runs on.
void writeFile(const QString &path, const QByteArray &data)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(data);
}

// The ids all differ so that a mix-up shows: the log lines carry driveId 70, while the add request
// carries driveDbId 7.
Drive storedDrive()
{
    Drive drive;
    drive.driveDbId = 7;
    drive.driveId = 70;
    drive.accountDbId = 30;
    drive.accountId = 3;
    drive.userDbId = 1;
    drive.name = QStringLiteral("Team");
    return drive;
}

// No driveDbId is set here; the add request names such a drive by user, account and drive id (2,
// 4, 80). The lower-case first word of the name is there for the default folder test.
AvailableDrive availableDrive()
{
    AvailableDrive drive;
    drive.driveId = 80;
    drive.accountId = 4;
    drive.userDbId = 2;
    drive.userId = 200;
    drive.name = QStringLiteral("lumora Team");
    return drive;
}

// A home directory and a bookmarks file of the test's own, and the scripted engine.
class SyncCreationServiceTest : public JobsTest {
public:
    using JobsTest::engine;

    // EXPECT and not ASSERT, because the fatal form returns from the function and cannot be used
    // in a constructor.
    SyncCreationServiceTest() { EXPECT_TRUE(home.isValid()); }

    QString inHome(const QString &name) const { return home.path() + u'/' + name; }
    // Nothing in the fixture creates .config/gtk-3.0, so a bookmark found here also shows that the
    // missing directories were made.
    QString bookmarks() const { return inHome(QStringLiteral(".config/gtk-3.0/bookmarks")); }

    // Without a local folder the candidate carries no URL, which makes the service work out a
    // default folder and ask the engine about it. The remote folder and the two blacklisted nodes
    // are fixed, so tests can compare them literally.
    NewSyncCandidate candidate(SyncOrigin origin, std::optional<QString> localFolder, bool useNimbra) const
    {
        return NewSyncCandidate{std::move(origin), SyncRemoteFolder{QStringLiteral("/Docs"), QStringLiteral("n1")},
                                localFolder ? std::optional(QUrl::fromLocalFile(*localFolder)) : std::nullopt,
                                QStringList{QStringLiteral("b1"), QStringLiteral("b2")}, useNimbra};
    }
    // The reply is put together as raw JSON, for example {"bestMode":2}, so that a number outside
    // the known modes, such as 77, can be sent too.
    void bestMode(int mode)
    {
        engine->replyParams(RequestNum::UTILITY_BESTVFSAVAILABLEMODE,
                            QByteArrayLiteral(R"({"bestMode":)") + QByteArray::number(mode) + '}');
    }
    // The second member stays empty, which means success; a text there turns the answer into a
    // UtilityError, as one of the stage cases shows.
    void goodPath(const QString &path)
    {
        engine->reply(RequestNum::UTILITY_FINDGOODPATHFORNEWSYNC, UtilityGoodPathNewSyncResponse{path, {}});
    }
    // The path given here is the engine's own answer. It decides which folder is pinned, and it
    // may differ from the path the request asked for.
    void added(RequestNum num, const QString &localPath)
    {
        SyncInfo info;
        info.dbId = 12;
        info.driveDbId = 7;
        info.localPath = localPath;
        engine->reply(num, SyncInfoSingle{info});
    }
    // Decodes the first request with this number. When there is none, the failure is recorded
    // without stopping the test and a default body is returned, so the checks that follow may fail
    // as well.
    template <class Body>
    Body sentBody(RequestNum num) const
    {
        for (const auto &request : engine->sent())
            if (request.num == num)
                return decodeJson<RequestMessage<Body>>(request.json).body;
        ADD_FAILURE() << "no request " << description(num).toStdString();
        return {};
    }
    // Filtering by the common prefix lets a test compare the whole list, which also proves the
    // order of the lines and that no further creation line was written.
    QStringList creationLines() const { return log.messagesStartingWith(QStringLiteral("[LM] Sync creation")); }

    // Must stay declared before service: members are initialised in declaration order, and the
    // service's initialiser reads home.path() and bookmarks().
    QTemporaryDir home;
    SyncCreationService service{{&container, home.path(), bookmarks()}};
};

} // namespace

TEST_F(SyncCreationServiceTest, StoredDriveWithItsOwnFolder)
{
    const QString chosen = inHome("Chosen/Deep");
    // The engine settles on another folder; that one is pinned.
    const QString engineFolder = inHome("Engine folder\n2");
    // The folder has to exist before it can be pinned; AFavouriteThatCannotBeAddedOnlyWarns covers
    // an answer that names a folder nobody made.
    ASSERT_TRUE(QDir().mkpath(engineFolder));
    bestMode(2);
    added(RequestNum::SYNC_ADD2, engineFolder);

    const SyncInfo info =
        TestSupport::await(service.create(candidate(SyncOrigin::storedDrive(storedDrive()), chosen, true)));

    EXPECT_EQ(info.dbId, 12);
    EXPECT_EQ(engine->sentNumbers(),
              (QList<RequestNum>{RequestNum::UTILITY_BESTVFSAVAILABLEMODE, RequestNum::SYNC_ADD2}))
        << "no good-path request when a folder was chosen";
    // Neither Chosen nor Deep existed before, so the service has to create the parents too. It
    // creates and sends the folder the user chose; the engine's differing answer matters for the
    // bookmark.
    EXPECT_TRUE(QFileInfo(chosen).isDir());
    const auto body = sentBody<NewSyncQueryAlternate>(RequestNum::SYNC_ADD2);
    EXPECT_EQ(body.driveDbId, 7);
    EXPECT_EQ(body.localFolderPath, chosen);
    EXPECT_EQ(body.serverFolderPath, "/Docs");
    EXPECT_EQ(body.serverFolderNodeId, "n1");
    EXPECT_TRUE(body.nimbra);
    EXPECT_EQ(body.blackList, (QStringList{"b1", "b2"}));

    EXPECT_EQ(creationLines(), (QStringList{"[LM] Sync creation started driveId=70 requestedNimbra=true",
                                            "[LM] Sync creation accepted driveId=70 syncDbId=12 nimbra=true"}));
    EXPECT_EQ(log.levelOf(creationLines().constLast()), LogLevel::info);
    const QByteArray line = fileContents(bookmarks());
    // The bookmarks file holds one entry per line, so the newline in the folder name must be
    // written as %0A; written raw, it would split the entry in two.
    EXPECT_EQ(line, QUrl::fromLocalFile(engineFolder).toEncoded() + '\n');
    EXPECT_TRUE(line.contains("Engine%20folder%0A2")) << "one percent-encoded line, whatever the name holds";
}

TEST_F(SyncCreationServiceTest, AvailableDriveInTheDefaultFolderOnAVolumeWithoutOnDemandFiles)
{
    const QString proposed = inHome("Lumora Team (2)");
    goodPath(proposed);
    // Any mode other than 2 rules out on-demand files. The creation then goes on in offline mode
    // instead of failing.
    bestMode(1);
    added(RequestNum::SYNC_ADD, proposed);

    TestSupport::await(service.create(candidate(SyncOrigin::availableDrive(availableDrive()), std::nullopt, true)));

    EXPECT_EQ(engine->sentNumbers(),
              (QList<RequestNum>{RequestNum::UTILITY_FINDGOODPATHFORNEWSYNC, RequestNum::UTILITY_BESTVFSAVAILABLEMODE,
                                 RequestNum::SYNC_ADD}));
    // The drive is called "lumora Team": its first word is replaced by the capitalised "Lumora"
    // and not doubled. The engine answers this base path with "Lumora Team (2)", and that is the
    // folder created and sent.
    EXPECT_EQ(sentBody<UtilityGoodPathNewSyncQuery>(RequestNum::UTILITY_FINDGOODPATHFORNEWSYNC).basePath,
              inHome("Lumora Team"));
    const auto body = sentBody<NewSyncQuery>(RequestNum::SYNC_ADD);
    EXPECT_EQ((std::tuple(body.userDbId, body.accountId, body.driveId)), std::tuple(2, 4, 80));
    EXPECT_EQ(body.localFolderPath, proposed);
    EXPECT_FALSE(body.nimbra);
    EXPECT_TRUE(QFileInfo(proposed).isDir());
    EXPECT_EQ(creationLines(), (QStringList{"[LM] Sync creation started driveId=80 requestedNimbra=true",
                                            "[LM] Sync creation using offline mode driveId=80 reason=volumeUnsupported",
                                            "[LM] Sync creation accepted driveId=80 syncDbId=12 nimbra=false"}));
}

TEST_F(SyncCreationServiceTest, WhatIsAlreadyAtTheLocalPathIsLeftAlone)
{
    const QString file = inHome("a file");
    writeFile(file, "kept");
    const QString folder = inHome("a folder");
    ASSERT_TRUE(QDir().mkpath(folder));
    writeFile(folder + "/inside", "kept too");
    bestMode(0);
    added(RequestNum::SYNC_ADD2, folder);

    // Both rounds run on the single answer scripted above for each request. A plain file at the
    // path counts as already there: the creation neither replaces it nor fails.
    for (const QString &path : {file, folder})
        EXPECT_NO_THROW(
            TestSupport::await(service.create(candidate(SyncOrigin::storedDrive(storedDrive()), path, false))));
    EXPECT_EQ(fileContents(file), "kept");
    EXPECT_EQ(fileContents(folder + "/inside"), "kept too");
    // Mode 0 would not allow on-demand files either, but the fallback line belongs to a request
    // that was turned down, and here there was none.
    EXPECT_TRUE(log.messagesStartingWith(kUsingOfflineMode).isEmpty()) << "on-demand files were not asked for";
}

TEST_F(SyncCreationServiceTest, AFavouriteThatCannotBeAddedOnlyWarns)
{
    bestMode(2);
    // The engine names a folder that does not exist, so pinning fails after the sync has been
    // added. The caller still gets the sync, and the failure shows up as a warning.
    added(RequestNum::SYNC_ADD2, inHome("never made"));
    const SyncInfo info =
        TestSupport::await(service.create(candidate(SyncOrigin::storedDrive(storedDrive()), inHome("x"), false)));
    EXPECT_EQ(info.dbId, 12);
    EXPECT_EQ(log.levelOf(kFavoriteNotAdded), LogLevel::warning);
    EXPECT_FALSE(QFile::exists(bookmarks()));
}

namespace {

// One way for a creation to fail. The stage text serves twice: it ends the expected log line and
// starts the name of the test.
struct StageCase {
    const char *stage;
    std::function<void(SyncCreationServiceTest &)> script; // what goes wrong
    bool chooseFolder;                                     // else the default folder is asked for
    // The complete list of requests, in order, which also shows that nothing more is asked of the
    // engine after the failing stage.
    QList<RequestNum> sent;
    std::function<void(const std::exception_ptr &)> expectError;
};

// Builds a check that rethrows the stored exception, since its type can be examined only in a
// catch clause. Catching by reference accepts classes derived from E as well.
template <class E>
std::function<void(const std::exception_ptr &)> isA()
{
    return [](const std::exception_ptr &error) {
        try {
            std::rethrow_exception(error);
        } catch (const E &) {
        } catch (...) {
            ADD_FAILURE() << "another error reached the caller";
        }
    };
}

class SyncCreationStageTest : public SyncCreationServiceTest, public testing::WithParamInterface<StageCase> {};

} // namespace

TEST_P(SyncCreationStageTest, AFailingStageIsNamedAndItsErrorRethrown)
{
    const StageCase &stage = GetParam();
    // Scripted answers are taken in order: the failing one comes first.
    stage.script(*this);
    // These answers serve the stages that the script leaves alone. In a case that fails early they
    // are simply not used.
    bestMode(2);
    added(RequestNum::SYNC_ADD2, inHome("folder"));

    std::exception_ptr error;
    try {
        TestSupport::await(
            service.create(candidate(SyncOrigin::storedDrive(storedDrive()),
                                     stage.chooseFolder ? std::optional(inHome("folder")) : std::nullopt, false)));
    } catch (...) {
        error = std::current_exception();
    }
    ASSERT_TRUE(error);
    stage.expectError(error);
    EXPECT_EQ(engine->sentNumbers(), stage.sent);
    // The failure line must directly follow the start line, with no accepted line, and it carries
    // the drive id 70 and not the database id 7.
    const QString failed = QStringLiteral("[LM] Sync creation failed driveId=70 stage=") + stage.stage;
    EXPECT_EQ(creationLines(), (QStringList{"[LM] Sync creation started driveId=70 requestedNimbra=false", failed}));
    EXPECT_EQ(log.levelOf(failed), LogLevel::warning);
    EXPECT_FALSE(QFile::exists(bookmarks()));
}

// The index is added to each name because kResolveLocalFolder occurs twice and names within a
// suite must be unique. The stage constants must therefore hold only characters that GoogleTest
// accepts in names.
INSTANTIATE_TEST_SUITE_P(
    Stages, SyncCreationStageTest,
    testing::Values(StageCase{kResolveLocalFolder,
                              [](SyncCreationServiceTest &fixture) {
                                  fixture.engine->refuse(RequestNum::UTILITY_FINDGOODPATHFORNEWSYNC,
                                                         LMC::ExitCode::SystemError);
                              },
                              false,
                              {RequestNum::UTILITY_FINDGOODPATHFORNEWSYNC},
                              isA<CallbackError>()},
                    StageCase{kResolveLocalFolder,
                              [](SyncCreationServiceTest &fixture) {
                                  // The request itself succeeds here, but the answer holds a
                                  // reason in place of a path. That must reach the caller as a
                                  // UtilityError, unlike the refusal above, which arrives as a
                                  // CallbackError.
                                  fixture.engine->reply(RequestNum::UTILITY_FINDGOODPATHFORNEWSYNC,
                                                        UtilityGoodPathNewSyncResponse{{}, QStringLiteral("no room")});
                              },
                              false,
                              {RequestNum::UTILITY_FINDGOODPATHFORNEWSYNC},
                              isA<UtilityJobs::UtilityError>()},
                    // On-demand files were not asked for, yet the volume is still asked about.
                    StageCase{kCheckVolumeCapabilities,
                              [](SyncCreationServiceTest &fixture) {
                                  fixture.engine->refuse(RequestNum::UTILITY_BESTVFSAVAILABLEMODE,
                                                         LMC::ExitCode::SystemError);
                              },
                              true,
                              {RequestNum::UTILITY_BESTVFSAVAILABLEMODE},
                              isA<CallbackError>()},
                    StageCase{kCreateDestination,
                              [](SyncCreationServiceTest &fixture) {
                                  // The folder's parent is a file.
                                  writeFile(fixture.inHome("blocker"), "");
                                  // No directory can be made below a regular file, so creating the
                                  // folder throws. Both requests are expected by then, because the
                                  // folder is made after the volume has been asked about.
                                  fixture.goodPath(fixture.inHome("blocker/folder"));
                              },
                              false,
                              {RequestNum::UTILITY_FINDGOODPATHFORNEWSYNC, RequestNum::UTILITY_BESTVFSAVAILABLEMODE},
                              isA<std::filesystem::filesystem_error>()},
                    StageCase{kAddSync,
                              [](SyncCreationServiceTest &fixture) {
                                  // The refusal is queued ahead of the successful SYNC_ADD2 answer
                                  // that the test body adds, so the first attempt meets the
                                  // refusal.
                                  fixture.engine->refuse(RequestNum::SYNC_ADD2, LMC::ExitCode::SystemError);
                              },
                              true,
                              {RequestNum::UTILITY_BESTVFSAVAILABLEMODE, RequestNum::SYNC_ADD2},
                              isA<CallbackError>()}),
    [](const auto &paramInfo) { return std::string(paramInfo.param.stage) + std::to_string(paramInfo.index); });

TEST_F(SyncCreationServiceTest, AFolderCreatedBeforeTheEngineRefusesStays)
{
    bestMode(2);
    engine->refuse(RequestNum::SYNC_ADD2, LMC::ExitCode::SystemError);
    EXPECT_THROW(TestSupport::await(
                     service.create(candidate(SyncOrigin::storedDrive(storedDrive()), inHome("made/here"), false))),
                 CallbackError);
    // There is no rollback: once made, the folder and its parent stay on disk although no sync was
    // added.
    EXPECT_TRUE(QFileInfo(inHome("made/here")).isDir());
}

TEST_F(SyncCreationServiceTest, DefaultFolderNamesStayOneFolderInsideHome)
{
    // Each pair is a drive name and the folder expected for it. A name that starts with "lumora"
    // in any case loses the word, at both ends in the third row, before "Lumora" is put in front;
    // "Team Lumora" starts differently and keeps its own. Slashes become dashes and a NUL is
    // dropped, so "../../etc" gives the single name "Lumora ..-..-etc".
    const std::vector<std::pair<QString, QString>> names{
        {"Lumora", "Lumora"},
        {"lumora Team", "Lumora Team"},
        {"LUMORA Team LUMORA", "Lumora Team"},
        {"Team Lumora", "Lumora Team Lumora"},
        {"", "Lumora"},
        {"   ", "Lumora"},
        {"\tlumora\t", "Lumora \tlumora"},
        {"A/B", "Lumora A-B"},
        {"/", "Lumora -"},
        {"..", "Lumora .."},
        {"../../etc", "Lumora ..-..-etc"},
        {"lumora/../../etc", "Lumora -..-..-etc"},
        {QStringLiteral("nul\u0000here"), "Lumora nulhere"},
    };
    const QString answer = QStringLiteral("/elsewhere/Lumora Team 3");
    // One answer serves all the rows. What differs between them is the base path sent, which is
    // read from the latest request.
    goodPath(answer);
    for (const auto &[driveName, folderName] : names) {
        SCOPED_TRACE(driveName.toStdString());
        EXPECT_EQ(TestSupport::await(service.preferredLocalPath(driveName)), QUrl::fromLocalFile(answer))
            << "the engine's answer is used as it is";
        EXPECT_EQ(decodeJson<RequestMessage<UtilityGoodPathNewSyncQuery>>(engine->last().json).body.basePath,
                  inHome(folderName));
    }
}

TEST(LocalFolderNameTest, NamesAreOneFolderAndStayUnderTheirParent)
{
    using namespace LocalFolderName;
    // The fallback "F" replaces names that are empty or that mean the current or parent directory.
    // Three dots have no such meaning and stay as they are.
    EXPECT_EQ(sanitized(".", "F"), "F");
    EXPECT_EQ(sanitized("..", "F"), "F");
    EXPECT_EQ(sanitized("", "F"), "F");
    EXPECT_EQ(sanitized("a/../b", "F"), "a-..-b");
    EXPECT_EQ(sanitized("...", "F"), "...");

    EXPECT_EQ(childOf("/home/u", "Lumora A"), "/home/u/Lumora A");
    EXPECT_EQ(childOf("/home/u/", "x"), "/home/u/x");
    EXPECT_EQ(childOf("/", "x"), "/x");
    // A name that is not a direct child of the parent gives no path at all; nothing is resolved or
    // repaired here, unlike in sanitized.
    EXPECT_EQ(childOf("/home/u", ".."), std::nullopt);
    EXPECT_EQ(childOf("/home/u", "."), std::nullopt);
    EXPECT_EQ(childOf("/home/u", "a/b"), std::nullopt);
    EXPECT_EQ(childOf("/home/u", "../v"), std::nullopt);
}

TEST_F(SyncCreationServiceTest, OnlyTheOnDemandModeAllowsOnDemandFiles)
{
    // Mode 2 alone gives true. 77 stands for a number the service does not know, which must count
    // as unsupported and not as an error.
    for (const auto &[mode, expected] :
         std::vector<std::pair<int, bool>>{{2, true}, {0, false}, {1, false}, {77, false}}) {
        bestMode(mode);
        EXPECT_EQ(TestSupport::await(service.canUseNimbra(QUrl::fromLocalFile("/data/zoë"))), expected) << mode;
    }
    // The path goes out in the form b64 gives it, and the ë takes a non-ASCII letter through that
    // conversion.
    EXPECT_EQ(engine->last().params(), QStringLiteral(R"({"path":"%1"})").arg(b64("/data/zoë")));
}
