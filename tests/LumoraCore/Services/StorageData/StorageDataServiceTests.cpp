/*
 * Checks how StorageDataService works out the storage figures of a synchronisation and publishes
 * them. A refresh looks up the synchronisation in the cache, finds the volume of its local path,
 * reads the capacity and then asks the engine for the size of the local files. Missing lookups
 * become error entries, while failed reads and engine errors are thrown to the caller. The fixture
 * collects each dictionary the service publishes, so the tests can follow the intermediate states
 * as well as the last one.
 */
#include "LumoraCore/ServerBridge/Jobs/DTOs/SyncQuery.h"
#include "LumoraCore/Services/StorageData/StorageDataService.h"
#include "Platform/Storage/StorageInfoVolumes.h"
#include "Platform/Storage/VolumeReadError.h"
#include "ServerBridge/Jobs/JobsTestFixture.h"

#include <QTemporaryDir>

#include <limits>

using namespace Lumora;
using namespace LumoraTest;

namespace {

// Volumes by mount point; a path belongs to the volume whose root starts it.
class FakeVolumes final : public Platform::VolumeInfoReading {
public:
    std::map<QString, Platform::VolumeIdentity> volumes;
    std::map<QString, Platform::VolumeCapacity> capacities; // a root without one fails to read

    std::optional<Platform::VolumeIdentity> volumeOf(const QString &path) const override
    {
        // Roots are compared as plain text in key order and the first match wins, so test roots
        // should not be prefixes of one another.
        for (const auto &[root, volume] : volumes)
            if (path.startsWith(root))
                return volume;
        return std::nullopt;
    }
    Platform::VolumeCapacity capacityOf(const QString &rootPath) const override
    {
        const auto found = capacities.find(rootPath);
        // A volume can be found and still fail to read. The two cases are separate because the
        // service treats them differently.
        if (found == capacities.end())
            throw Platform::VolumeReadError(rootPath);
        return found->second;
    }
};

constexpr qint32 kSyncId = 5;

class StorageDataServiceTest : public JobsTest {
protected:
    StorageDataServiceTest()
    {
        volumes->volumes["/data"] = {QStringLiteral("Data"), QStringLiteral("/data")};
        // Total 1000 and available 300, so 700 are in use. The expected figures in the tests start
        // from these numbers.
        volumes->capacities["/data"] = {1000, 300};
        addSynchro(kSyncId, QStringLiteral("/data/sync"));
        // Subscribing delivers nothing by itself, so the tests can count what was sent from zero.
        subscription = service.storageDataPublisher().sink([this](const StorageData &data) { sent.append(data); });
    }

    void addSynchro(qint32 id, const QString &localPath)
    {
        Synchro synchro;
        synchro.dbId = id;
        synchro.localPath = localPath;
        cache->synchros[id] = synchro;
    }
    // Sets the engine's answer for the refreshes that follow; a later call replaces the earlier
    // size.
    void localFilesSize(quint64 size)
    {
        engine->reply(RequestNum::SYNC_OFFLINE_FILES_SIZE, OfflineFilesSizeResponse{size});
    }
    StorageDataResult entry(qint32 id = kSyncId) const { return service.storageData().value(id); }

    // Declared before the service, which receives it in its initialiser. The tests keep this
    // pointer to change the volumes while the service is using them.
    std::shared_ptr<FakeVolumes> volumes = std::make_shared<FakeVolumes>();
    StorageDataService service{&container, volumes};
    QList<StorageData> sent;
    Platform::Cancellable subscription;
};

// Used space leaves out the part held by the synchronised files, which is the last figure. That
// one is empty as long as the engine has not answered.
VolumeStorageData figures(qint64 free, qint64 used, std::optional<qint64> byLumora)
{
    return VolumeStorageData{QStringLiteral("Data"), free, used, byLumora};
}

} // namespace

TEST_F(StorageDataServiceTest, AFirstRefreshSendsTheVolumeThenTheFinalFiguresALaterOneOnlyTheFinal)
{
    localFilesSize(200);
    Platform::OneShot<> engineAnswers = engine->holdNext(RequestNum::SYNC_OFFLINE_FILES_SIZE);
    // The task runs up to the held engine reply before control returns here, so the first figures
    // can be checked without awaiting it.
    QCoro::Task<> refresh = service.fetchStorageData(kSyncId);

    // While the engine counts, the volume's figures are there already.
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent[0].value(kSyncId), StorageDataResult(figures(300, 700, std::nullopt)));
    EXPECT_EQ(engine->last().params(), R"({"syncDbId":5})");
    engineAnswers.resolve();
    TestSupport::await(std::move(refresh));
    ASSERT_EQ(sent.size(), 2);
    // The 200 counted by the engine move out of the used space: 700 - 200 = 500. Free space stays
    // at 300.
    EXPECT_EQ(sent[1].value(kSyncId), StorageDataResult(figures(300, 500, 200)));
    EXPECT_EQ(entry(), sent[1].value(kSyncId));

    localFilesSize(100);
    TestSupport::await(service.fetchStorageData(kSyncId));
    // Only one more message: with an entry already present, the refresh skips the provisional
    // figures and sends 700 - 100 = 600 at the end.
    ASSERT_EQ(sent.size(), 3);
    EXPECT_EQ(sent[2].value(kSyncId), StorageDataResult(figures(300, 600, 100)));
}

TEST_F(StorageDataServiceTest, WithoutSynchronisationOrVolumeTheErrorIsTheEntryAndNothingIsAsked)
{
    // No volume root starts this path, so the synchronisation is found but its volume is not. Id
    // 99 already fails one step earlier.
    addSynchro(6, QStringLiteral("/nowhere/sync"));
    TestSupport::await(service.fetchStorageData(99));
    TestSupport::await(service.fetchStorageData(6));

    ASSERT_EQ(sent.size(), 2);
    EXPECT_EQ(sent[0].value(99), StorageDataResult(StorageDataError::cannotGetSynchroInfo));
    EXPECT_EQ(sent[1].value(6), StorageDataResult(StorageDataError::cannotGetVolumeInfo));
    EXPECT_EQ(sent[1].size(), 2) << "the whole dictionary is sent";
    EXPECT_TRUE(engine->sent().isEmpty());
}

TEST_F(StorageDataServiceTest, AFailureEntryStaysUntilTheFinalFiguresReplaceIt)
{
    // Taking the synchronisation out of the cache makes the first refresh store an error entry. It
    // is put back so that the second refresh can succeed over that entry.
    cache->synchros.erase(kSyncId);
    TestSupport::await(service.fetchStorageData(kSyncId));
    addSynchro(kSyncId, QStringLiteral("/data/sync"));
    localFilesSize(50);
    Platform::OneShot<> engineAnswers = engine->holdNext(RequestNum::SYNC_OFFLINE_FILES_SIZE);
    QCoro::Task<> refresh = service.fetchStorageData(kSyncId);

    EXPECT_EQ(sent.size(), 1) << "no provisional figures over an existing entry";
    EXPECT_EQ(entry(), StorageDataResult(StorageDataError::cannotGetSynchroInfo));
    engineAnswers.resolve();
    TestSupport::await(std::move(refresh));
    ASSERT_EQ(sent.size(), 2);
    EXPECT_EQ(entry(), StorageDataResult(figures(300, 650, 50)));
}

TEST_F(StorageDataServiceTest, FiguresNeverGoNegative)
{
    constexpr qint64 largest = std::numeric_limits<qint64>::max();
    struct Case {
        const char *what;
        Platform::VolumeCapacity capacity;
        quint64 localFiles;
        VolumeStorageData expected;
    };
    // Used space is total minus available minus local files, held at zero: 1000 - 300 - 900 would
    // be -200. A missing capacity counts as zero, so without an available figure 1000 - 0 - 100
    // leaves 900. Sizes above the signed maximum are held at it, since a plain conversion of the
    // maximum plus one would turn negative.
    const std::vector<Case> cases{
        {"local files larger than the used space", {1000, 300}, 900, figures(300, 0, 900)},
        {"no available capacity", {1000, std::nullopt}, 100, figures(0, 900, 100)},
        {"no total", {std::nullopt, 300}, 0, figures(300, 0, 0)},
        {"a size beyond the signed range is held at its top",
         {1000, 300},
         std::numeric_limits<quint64>::max(),
         figures(300, 0, largest)},
        {"a size just past the signed range", {1000, 300}, quint64(largest) + 1, figures(300, 0, largest)},
    };
    for (const Case &row : cases) {
        SCOPED_TRACE(row.what);
        volumes->capacities["/data"] = row.capacity;
        localFilesSize(row.localFiles);
        TestSupport::await(service.fetchStorageData(kSyncId));
        EXPECT_EQ(entry(), StorageDataResult(row.expected));
    }
}

TEST_F(StorageDataServiceTest, AnEngineFailureKeepsTheProvisionalFiguresAndReachesTheCaller)
{
    // The volume's figures are published before the engine is asked, so the refusal comes too late
    // to prevent them. They stay as the entry, with the local size still empty.
    engine->refuse(RequestNum::SYNC_OFFLINE_FILES_SIZE, LMC::ExitCode::SystemError);
    EXPECT_THROW(TestSupport::await(service.fetchStorageData(kSyncId)), CallbackError);
    EXPECT_EQ(sent.size(), 1);
    EXPECT_EQ(entry(), StorageDataResult(figures(300, 700, std::nullopt)));
}

TEST_F(StorageDataServiceTest, AFailedVolumeReadStoresNothingAndAsksNothing)
{
    // Only the capacities go; the volume is still found. Unlike a missing volume, a failed read
    // leaves no error entry and ends the refresh before the engine is asked.
    volumes->capacities.clear();
    EXPECT_THROW(TestSupport::await(service.fetchStorageData(kSyncId)), Platform::VolumeReadError);
    EXPECT_TRUE(sent.isEmpty());
    EXPECT_TRUE(service.storageData().isEmpty());
    EXPECT_TRUE(engine->sent().isEmpty());
}

// Uses the machine's real disk, so it checks only what holds on any volume: a name, a root that
// starts the path and a total above zero.
TEST(StorageInfoVolumesTest, NamesTheVolumeOfAnExistingPathAndReadsItsFigures)
{
    QTemporaryDir dir;
    const Platform::StorageInfoVolumes volumes;
    const std::optional<Platform::VolumeIdentity> volume = volumes.volumeOf(dir.path());
    ASSERT_TRUE(volume);
    EXPECT_FALSE(volume->name.isEmpty());
    EXPECT_TRUE(dir.path().startsWith(volume->rootPath));
    const Platform::VolumeCapacity capacity = volumes.capacityOf(volume->rootPath);
    ASSERT_TRUE(capacity.total);
    EXPECT_GT(*capacity.total, 0);

    // A missing path has no volume, although the directory above it exists: the reader does not
    // climb to the nearest existing parent.
    EXPECT_FALSE(volumes.volumeOf(dir.filePath("missing/sync")));
    EXPECT_THROW((void)volumes.capacityOf(dir.filePath("missing")), Platform::VolumeReadError);
}
