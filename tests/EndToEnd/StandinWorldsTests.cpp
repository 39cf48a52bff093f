// The stand-in's worlds and the answers the screens share, through the real jobs: folders made
// in the synchronisation root, a synchronisation of an available drive with its account and
// drive, the path checks for a new synchronisation, and conflict details per path and side.
#include "StandinFixture.h"

#include "LumoraCore/Models/Engine/ConflictType.h"
#include "LumoraCore/ServerBridge/Cache/LogUploadStatusCaching.h"
#include "LumoraCore/ServerBridge/Jobs/NodeJobs.h"
#include "LumoraCore/ServerBridge/Jobs/SyncJobs.h"
#include "LumoraCore/ServerBridge/Jobs/UtilityJobs.h"
#include "tools/EngineStandin/StandinWorldFile.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

namespace EndToEnd {
namespace {

using namespace Lumora;

constexpr qint32 kFamilySynchro = 1;
constexpr qint32 kStudioSynchro = 2;
constexpr qint32 kUser = 1;
// Offered to the user in an account the world does not hold yet.
constexpr qint32 kOldPhotosAccount = 703;
constexpr qint32 kOldPhotosDrive = 1004;

void writeFile(const QString &path, const QByteArray &content = "x")
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
}

bool isUserConflict(const ErrorInfo &error)
{
    return error.conflictType == LMC::ConflictType::EditEdit || error.conflictType == LMC::ConflictType::CreateCreate;
}

TEST_F(StandinTest, WorldFoldersInTheSyncRootAndTheSharedAnswers)
{
    const QString root = temporary.filePath(QStringLiteral("synchronised"));
    startStandin({}, {QStringLiteral("--world"), QStringLiteral(LUMORA_TEST_WORLDS "/SyncRoot.json"),
                      QStringLiteral("--sync-root"), root});
    ASSERT_TRUE(connect());

    // The world's relative folders are made in the root, with the files its errors and the
    // demo activity name, and the front end sees them where they are.
    const QString family = root + QStringLiteral("/Family");
    const QString studio = root + QStringLiteral("/Studio Projects");
    ASSERT_TRUE(core->synchro(kFamilySynchro) && core->synchro(kStudioSynchro));
    EXPECT_EQ(core->synchro(kFamilySynchro)->localPath, family);
    EXPECT_EQ(core->synchro(kStudioSynchro)->localPath, studio);
    EXPECT_TRUE(QFileInfo::exists(family + QStringLiteral("/Documents/Letters/draft.docx")));
    EXPECT_TRUE(QFileInfo(studio + QStringLiteral("/Brand refresh/logo.svg")).isFile());
    EXPECT_TRUE(QFileInfo(studio + QStringLiteral("/Demo/file-1.txt")).isFile());

    // The Family drive's synchronisation is its main one: its remote folder is the drive root,
    // whose folders an empty node id lists.
    EXPECT_TRUE(core->synchro(kFamilySynchro)->targetNodeId.isEmpty());
    QStringList rootFolders;
    for (const NodeInfo &node : run(NodeJobs(container()).getNodeSubfolders(kUser, 1001, QString(), true)))
        rootFolders << node.name;
    EXPECT_EQ(rootFolders,
              (QStringList{QStringLiteral("Documents"), QStringLiteral("Projects"), QStringLiteral("Photos")}));

    // A new synchronisation's folder: missing or empty, and nested in no synchronised one.
    writeFile(root + QStringLiteral("/Full/notes.txt"));
    QDir().mkpath(root + QStringLiteral("/Empty"));
    const struct {
        const char *folder;
        bool valid;
    } folders[] = {
        {"/Missing", true},           {"/Empty", true}, {"/Full", false}, {"/Family", false},
        {"/Family/Documents", false}, {"", false}, // the root, which holds synchronised folders
    };
    for (const auto &row : folders) {
        SCOPED_TRACE(row.folder);
        EXPECT_EQ(run(UtilityJobs(container())
                          .isPathValidFor(root + QString::fromLatin1(row.folder), LMC::SyncConfiguration{0})),
                  row.valid);
    }
    EXPECT_FALSE(run(UtilityJobs(container()).isPathValidFor(QStringLiteral("Missing"), LMC::SyncConfiguration{0})))
        << "a relative path";

    // The proposed folder is a free one in the root, named after the base; a taken name is
    // numbered.
    const QString base = QStringLiteral("/home/someone/Lumora Old photos");
    EXPECT_EQ(run(UtilityJobs(container()).getGoodPathForNewSynchro(base)),
              root + QStringLiteral("/Lumora Old photos"));
    writeFile(root + QStringLiteral("/Lumora Old photos/kept.jpg"));
    const QString proposed = run(UtilityJobs(container()).getGoodPathForNewSynchro(base));
    EXPECT_EQ(proposed, root + QStringLiteral("/Lumora Old photos (2)"));

    // A synchronisation of a drive the user is only offered adds the account, the drive and the
    // synchronisation, each reported by its signal, and makes the local folder.
    const NewSyncMetadata metadata{
        kUser, kOldPhotosAccount, kOldPhotosDrive, proposed, QStringLiteral("/"), QString(), true, {}};
    const SyncInfo added =
        run(SyncJobs(container())
                .addSync(NewSyncParentIdentifier::transitive(kUser, kOldPhotosAccount, kOldPhotosDrive), metadata));
    ASSERT_TRUE(waitUntil([&] { return core->synchro(added.dbId) != nullptr; }));
    const User *user = std::as_const(core->mirror).find(kUser);
    ASSERT_TRUE(user);
    const auto account = std::find_if(user->accounts.begin(), user->accounts.end(),
                                      [](const auto &entry) { return entry.second.accountId == kOldPhotosAccount; });
    ASSERT_TRUE(account != user->accounts.end());
    ASSERT_EQ(account->second.drives.size(), 1U);
    const Drive &drive = account->second.drives.begin()->second;
    EXPECT_EQ(drive.driveId, kOldPhotosDrive);
    EXPECT_EQ(drive.name, QStringLiteral("Old photos"));
    EXPECT_EQ(drive.synchros.keys(), std::vector<qint32>{added.dbId});
    EXPECT_EQ(core->synchro(added.dbId)->localPath, proposed);
    EXPECT_TRUE(QFileInfo(proposed).isDir());
    EXPECT_FALSE(run(UtilityJobs(container()).isPathValidFor(proposed, LMC::SyncConfiguration{0})))
        << "now synchronised";
    // A synchronised folder is stepped aside from even when it is gone from the disk.
    QDir(proposed).removeRecursively();
    EXPECT_EQ(run(UtilityJobs(container()).getGoodPathForNewSynchro(base)),
              root + QStringLiteral("/Lumora Old photos (3)"));

    // The Studio drive's synchronisation holds one conflict, whose two sides each have their own
    // details; a path without a conflict has none.
    const auto &studioErrors = core->synchro(kStudioSynchro)->errors;
    EXPECT_EQ(std::count_if(studioErrors.begin(), studioErrors.end(),
                            [](const auto &entry) { return isUserConflict(entry.second); }),
              1);
    const QString conflicted = QStringLiteral("Brand refresh/logo.svg");
    const NodeConflictInfo local =
        run(NodeJobs(container()).getNodeConflictInfo(kStudioSynchro, conflicted, LMC::ReplicaSide{1}));
    const NodeConflictInfo remote =
        run(NodeJobs(container()).getNodeConflictInfo(kStudioSynchro, conflicted, LMC::ReplicaSide{2}));
    EXPECT_EQ(local.authorName, QStringLiteral("Alex Martin"));
    EXPECT_EQ(remote.authorName, QStringLiteral("Sam Martin"));
    EXPECT_NE(local.fileSize, remote.fileSize);
    EXPECT_LT(local.lastModificationDate, remote.lastModificationDate);
    EXPECT_ANY_THROW(run(NodeJobs(container()).getNodeConflictInfo(kFamilySynchro, conflicted, LMC::ReplicaSide{1})));

    // Folders under a path the world lists (relative ones in the root) cannot keep their files
    // online; every other folder can.
    const struct {
        QString folder;
        int mode;
    } modes[] = {
        {root + QStringLiteral("/Removable"), 0}, {root + QStringLiteral("/Removable/Photos"), 0},
        {QStringLiteral("/media/usb/Lumora"), 0}, {root + QStringLiteral("/Removable copy"), 2},
        {root + QStringLiteral("/Missing"), 2},   {QStringLiteral("/mediathek"), 2},
    };
    for (const auto &row : modes) {
        SCOPED_TRACE(row.folder.toStdString());
        EXPECT_EQ(int(run(UtilityJobs(container()).getBestVirtualFileSystemMode(row.folder))), row.mode);
    }

    // Switching files on demand changes the mode only: whether the folder may hold them is the
    // engine's to say.
    run(SyncJobs(container()).setSupportsVirtualFiles(kStudioSynchro, true));
    ASSERT_TRUE(waitUntil([&] { return core->synchro(kStudioSynchro)->virtualFileMode == LMC::VirtualFileMode{2}; }));
    EXPECT_FALSE(core->synchro(kStudioSynchro)->supportVfs);

    // A cancelled log upload ends in the state the front end reads as cancelled.
    run(UtilityJobs(container()).cancelLogToSupport());
    const auto uploads = container()->resolve<LogUploadStatusCaching>();
    ASSERT_TRUE(waitUntil([&] {
        const auto status = run(uploads->getLogUploadStatus());
        return status && status->state == LMC::LogUploadState{6};
    }));
}

// A world names only what differs from the world it is based on; a chain of overlays that
// comes back on itself is refused, as is a built-in name that does not exist.
TEST(StandinWorldFile, OverlaysReplaceOnlyTheKeysTheyName)
{
    QTemporaryDir folder;
    const auto write = [&folder](const char *name, const QJsonObject &content) {
        QFile file(folder.filePath(QString::fromLatin1(name)));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QJsonDocument(content).toJson());
    };
    write("whole.json", {{QStringLiteral("users"), QJsonArray{1}}, {QStringLiteral("errors"), QJsonArray{2}}});
    write("middle.json",
          {{QStringLiteral("basedOn"), QStringLiteral("whole.json")}, {QStringLiteral("errors"), QJsonArray{}}});
    write("top.json", {{QStringLiteral("basedOn"), QStringLiteral("middle.json")},
                       {QStringLiteral("signInUser"), QJsonObject{{QStringLiteral("userId"), 7}}}});
    write("loop.json", {{QStringLiteral("basedOn"), QStringLiteral("loop.json")}});

    const QJsonObject world = LumoraStandin::StandinWorldFile::load(folder.filePath(QStringLiteral("top.json")));
    EXPECT_EQ(world.value(QStringLiteral("users")), QJsonArray{1});
    EXPECT_EQ(world.value(QStringLiteral("errors")), QJsonArray{});
    EXPECT_EQ(world.value(QStringLiteral("signInUser")).toObject().value(QStringLiteral("userId")), 7);
    EXPECT_FALSE(world.contains(QStringLiteral("basedOn")));

    EXPECT_THROW(LumoraStandin::StandinWorldFile::load(folder.filePath(QStringLiteral("loop.json"))),
                 std::runtime_error);
    EXPECT_THROW(LumoraStandin::StandinWorldFile::load(QStringLiteral("no-such-world")), std::runtime_error);
}

} // namespace
} // namespace EndToEnd
