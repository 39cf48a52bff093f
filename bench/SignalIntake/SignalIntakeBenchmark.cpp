// From signal intake to cache publication: progress signals taken in by the signal processor,
// dispatched, applied to the coherent cache and published, on a tree of 10 users, 50 drives and
// 200 synchronisations. The log service formats every signal's header line as it does at its
// default debug level (to a writer that keeps nothing); error reporting drops its breadcrumbs.
//
// The screens' case adds 20 subscribers on the derived publishers, each held as a screen holds
// it (received on the main thread), and reports per burst of signals: signals per second until
// every subscriber has been delivered, the longest single event-loop turn, and the heap held by
// the mirror alone and by the mirror with every publisher's retained values. The same case with
// no screen open gives the cost of the intake and the cache alone.
#include "LumoraCore/Logging/LogService.h"
#include "LumoraCore/ServerBridge/Cache/Observation/UsersObservation.h"
#include "LumoraCore/ServerBridge/Cache/ServerCoherentCache.h"
#include "LumoraCore/ServerBridge/Signal/DTOs/SyncProgressInfoSignal.h"
#include "LumoraCore/ServerBridge/Signal/SignalProcessor.h"
#include "LumoraCore/ServerBridge/Signal/XPCSignalHandler.h"
#include "LumoraCore/ServerBridge/XPC/DTOs/Messages/SignalMessage.h"
#include "LumoraCore/TargetAssembly.h"

#include <QCoreApplication>
#include <QTimeZone>

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <chrono>

using namespace Lumora;

namespace {

constexpr int kUsers = 10;
constexpr int kDrivesPerUser = 5;
constexpr int kSynchrosPerDrive = 4;
constexpr int kSignalsPerRound = 2000;

struct DiscardingWriter final : LogFileWriting {
    // Marking the size as used keeps the compiler from dropping the work on a line nobody reads.
    void append(const QString &line) override { benchmark::DoNotOptimize(line.size()); }
};

struct DiscardingReporter final : SentryLogReporting {
    void addBreadcrumb(const LogEvent &) override {}
    void capture(const LogEvent &) override {}
};

// User u → account 100+u → drives 1000+5u… → synchronisations 10000+20u…, each with the given
// number of activity items.
CoherentCache::Users tree(int nodesPerSynchro)
{
    // Ids are computed from the loop counters, so they are unique and can be worked out elsewhere
    // without searching the tree.
    CoherentCache::Users users;
    const QDateTime start(QDate(2026, 1, 1), QTime(9, 0), Qt::UTC);
    for (qint32 u = 0; u < kUsers; ++u) {
        User user;
        user.dbId = u + 1;
        user.userId = 500 + u;
        user.name = QStringLiteral("User %1").arg(u);
        Account account(100 + u, user.dbId, QStringLiteral("Account %1").arg(u), {}, 900 + u);
        for (qint32 d = 0; d < kDrivesPerUser; ++d) {
            Drive drive;
            // User index 2 and drive index 3 give 1000 + 2 * 5 + 3 = 1013.
            drive.driveDbId = 1000 + u * kDrivesPerUser + d;
            drive.accountDbId = account.dbId;
            drive.accountId = account.dbId;
            drive.userDbId = user.dbId;
            drive.name = QStringLiteral("Drive %1").arg(drive.driveDbId);
            for (qint32 s = 0; s < kSynchrosPerDrive; ++s) {
                Synchro synchro;
                // Numbers run without gaps from 10000 to 10199, which progressSignals() relies on.
                // User index 2, drive index 3 and synchro index 1 give 10000 + 13 * 4 + 1 = 10053.
                synchro.dbId = 10000 + (u * kDrivesPerUser + d) * kSynchrosPerDrive + s;
                synchro.driveDbId = drive.driveDbId;
                synchro.localPath = QStringLiteral("/home/me/Sync %1").arg(synchro.dbId);
                for (qint32 n = 0; n < nodesPerSynchro; ++n) {
                    SynchroNode node;
                    node.operationId = n;
                    node.path = QStringLiteral("Folder/File %1.txt").arg(n);
                    node.status = LMC::SyncFileStatus{2};
                    // Item 0 is the newest; each further one is a second older.
                    node.date = start.addSecs(-n);
                    synchro.synchNodes.set(n, node);
                }
                // Each level is stored in the one above only after it has been filled.
                drive.synchros.set(synchro.dbId, synchro);
            }
            account.drives.set(drive.driveDbId, drive);
        }
        user.accounts.set(account.dbId, account);
        users.set(user.dbId, user);
    }
    return users;
}

QList<QByteArray> progressSignals(int count = kSignalsPerRound)
{
    QList<QByteArray> signals;
    const int synchros = kUsers * kDrivesPerUser * kSynchrosPerDrive;
    for (int index = 0; index < count; ++index) {
        SyncProgressInfoSignal body;
        // 37 and 200 share no factor, so any 200 signals in a row reach every synchronisation
        // once: index 0 gives 10000, index 1 gives 10037, index 6 gives 10022. Even a burst of 10
        // touches ten different ones.
        body.syncDbId = 10000 + (index * 37) % synchros;
        body.syncStatus = LMC::SyncStatus{2};
        body.syncStep = LMC::SyncStep{4};
        // The index is part of the values, so no two signals of one batch carry the same progress.
        body.syncProgress = {index, 5000, index * 1024LL, 5000 * 1024LL, 600 - index % 600};
        signals.append(
            encodeJson<SignalMessage<SyncProgressInfoSignal>>({index + 1, SignalNum::SYNC_PROGRESSINFO, body}));
    }
    return signals;
}

// Each benchmark calls this on a container of its own, before resolving anything from it.
void assemble(QuorvantixDI::SimpleResolver &container)
{
    TargetAssembly assembly(container);
    registerFactoriesInDI(assembly.getCommonServices(false), container);
    registerFactoriesInDI(assembly.getSignalHandlingServices(), container);
    container.store(QuorvantixDI::Factory::of<LogService>([](const auto &, auto &) {
        return std::make_shared<LogService>(LogLineFormatter(QTimeZone::utc()), std::make_unique<DiscardingWriter>(),
                                            std::make_shared<DiscardingReporter>(), &LogService::currentDate,
                                            &LogService::currentThreadID, LogLevel::debug, true);
    }));
}

// One event-loop turn after another, as the application's loop runs them, until done() holds;
// returns the longest turn.
template <class Done>
std::chrono::nanoseconds runTurnsUntil(Done done)
{
    std::chrono::nanoseconds longest{0};
    // The condition is tested before each turn, so one that already holds returns zero.
    // processEvents() does not wait when nothing is pending, so this loop polls, and it has no
    // time limit: done() must become true in the end.
    while (!done()) {
        const auto start = std::chrono::steady_clock::now();
        QCoreApplication::processEvents();
        longest = std::max(longest, std::chrono::nanoseconds(std::chrono::steady_clock::now() - start));
    }
    return longest;
}

void progressSignalsToPublication(benchmark::State &state)
{
    QuorvantixDI::SimpleResolver container;
    assemble(container);

    const auto cache = container.resolve<CoherentCache>();
    // The first argument is the number of activity items per synchronisation; 100 of them make
    // 20,000 items in the whole tree.
    for (const auto &[key, user] : tree(int(state.range(0))))
        (void)cache->addUser(user);
    // Declared before the subscription that refers to it, so it is destroyed after it.
    std::size_t publications = 0;
    Platform::Cancellable counting = container.resolve<CoherentCacheObservable>()->usersPublisher().sink(
        [&publications](const CoherentCache::Users &) { ++publications; });
    SignalProcessor processor(container.resolve<XPCSignalHandlerProtocol>(), container.resolve<Platform::Clock>());
    // Encoded before the timed loop, so writing the JSON is not measured; each iteration sends the
    // same bytes again.
    const QList<QByteArray> signals = progressSignals();

    std::chrono::nanoseconds longestTurn{0};
    for (auto _ : state) {
        // Counted from the present total, so earlier publications do not matter: at 11, a round of
        // 2000 waits for 2011. This needs one publication per signal; if the cache merged several
        // into one, the wait would not end.
        const std::size_t target = publications + std::size_t(signals.size());
        for (const QByteArray &signal : signals)
            processor.enqueue(signal);
        // Keeps the worst turn of the whole run, not an average over iterations.
        longestTurn = std::max(longestTurn, runTurnsUntil([&] { return publications >= target; }));
    }
    state.SetItemsProcessed(state.iterations() * signals.size());
    state.counters["longestTurnMs"] = std::chrono::duration<double, std::milli>(longestTurn).count();
    container.resolve<LogService>()->flush();
}
BENCHMARK(progressSignalsToPublication)->Arg(0)->Arg(100)->ArgName("activityPerSynchro")->Unit(benchmark::kMillisecond);

constexpr int kBurst = 10000;
constexpr int kScreensPerKind = 4;
// Four of each of the five kinds Screens::open subscribes.
constexpr int kScreens = 5 * kScreensPerKind;
// A synchronisation the progress signals reach.
constexpr qint32 kWatchedSynchro = 10037;

std::size_t heapInUse()
{
    // glibc's count of bytes in allocated blocks. Large blocks that malloc maps separately are
    // counted in another field and are not included here.
    return mallinfo2().uordblks;
}

// What the screens hold: every subscription delivered on the main thread, counted.
struct Screens {
    std::vector<Platform::Cancellable> subscriptions;
    std::size_t deliveries = 0;

    template <class T>
    void watch(const Platform::Publisher<T> &publisher)
    {
        // The sink captures this, so a Screens object must not be moved or copied while its
        // subscriptions live.
        subscriptions.push_back(publisher.receiveOnMain().sink([this](const T &value) {
            benchmark::DoNotOptimize(&value);
            ++deliveries;
        }));
    }

    void open(const Platform::Publisher<CoherentCache::Users> &users)
    {
        const UsersObservation observation(users);
        // Each pass asks for its own publishers and subscribes to them separately, five per pass.
        for (int screen = 0; screen < kScreensPerKind; ++screen) {
            watch(observation.allSynchrosPublisher());
            watch(observation.synchroPublisher(kWatchedSynchro));
            watch(observation.synchroNodesPublisher(kWatchedSynchro));
            // Errors of one synchronisation, empty when it does not exist. With duplicates
            // removed, a progress signal that leaves the errors unchanged causes no delivery here.
            watch(observation.synchroPublisher(kWatchedSynchro)
                      .map([](const std::optional<Synchro> &synchro) {
                          return synchro ? synchro->errors : Platform::OrderedDictionary<qint32, ErrorInfo>();
                      })
                      .removeDuplicates());
            // Screens 1 and 3 take all users; 0 and 2 take user 1 alone, wrapped in a map of one
            // so that both branches have the same publisher type.
            watch(screen % 2 ? users : observation.userPublisher(1).map([](const std::optional<User> &user) {
                return user ? CoherentCache::Users{{user->dbId, *user}} : CoherentCache::Users();
            }));
        }
    }
};

// Everything queued for the main thread so far, screens' deliveries included, has run.
std::chrono::nanoseconds runTurnsUntilDelivered()
{
    // Qt runs posted events of equal priority in the order they were posted, so when this call
    // runs, those queued earlier have run too. Work they queue in turn may still be waiting. The
    // reference stays valid because the function does not return before the flag is set.
    bool delivered = false;
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [&delivered] { delivered = true; }, Qt::QueuedConnection);
    return runTurnsUntil([&delivered] { return delivered; });
}

void progressSignalsToEveryScreen(benchmark::State &state)
{
    QuorvantixDI::SimpleResolver container;
    assemble(container);
    const auto cache = container.resolve<CoherentCache>();
    const auto users = container.resolve<CoherentCacheObservable>()->usersPublisher();
    std::size_t publications = 0;
    Platform::Cancellable counting = users.sink([&publications](const CoherentCache::Users &) { ++publications; });
    SignalProcessor processor(container.resolve<XPCSignalHandlerProtocol>(), container.resolve<Platform::Clock>());
    const QList<QByteArray> signals = progressSignals(int(state.range(1)));

    // Read after the services and the encoded signals exist, so neither counts towards the mirror.
    const std::size_t empty = heapInUse();
    {
        // The source tree lives only in this block, so its own memory is released before the
        // mirror is measured.
        const CoherentCache::Users built = tree(int(state.range(0)));
        for (const auto &[key, user] : built)
            (void)cache->addUser(user);
    }
    // Pending deliveries and unwritten log lines hold memory too; both are cleared before the heap
    // is read.
    runTurnsUntilDelivered();
    container.resolve<LogService>()->flush();
    const std::size_t mirror = heapInUse();

    Screens screens;
    // Only a switch: any number above zero opens all twenty subscriptions.
    if (state.range(2) > 0)
        screens.open(users);
    // One signal goes through before the second reading, so the publishers have handled an update
    // and hold their values when the heap is read.
    const std::size_t first = publications + 1;
    processor.enqueue(signals.front());
    runTurnsUntil([&] { return publications >= first; });
    runTurnsUntilDelivered();
    container.resolve<LogService>()->flush();
    const std::size_t withScreens = heapInUse();

    std::chrono::nanoseconds longestTurn{0};
    // Drops the deliveries made on subscribing and by the first signal, so that only the timed
    // bursts are counted.
    screens.deliveries = 0;
    for (auto _ : state) {
        const std::size_t target = publications + std::size_t(signals.size());
        for (const QByteArray &signal : signals)
            processor.enqueue(signal);
        longestTurn = std::max(longestTurn, runTurnsUntil([&] { return publications >= target; }));
        // The last publication may leave deliveries queued for the main thread; the burst ends
        // only when these have run.
        longestTurn = std::max(longestTurn, runTurnsUntilDelivered());
    }
    state.SetItemsProcessed(state.iterations() * signals.size());
    state.counters["longestTurnMs"] = std::chrono::duration<double, std::milli>(longestTurn).count();
    state.counters["mirrorBytes"] = double(mirror - empty);
    state.counters["mirrorAndScreensBytes"] = double(withScreens - empty);
    // With 40 MB for the mirror and 60 MB for both, this gives 1.5.
    state.counters["screensOverMirror"] = double(withScreens - empty) / double(mirror - empty);
    state.counters["deliveriesPerBurst"] = double(screens.deliveries) / double(state.iterations());
    container.resolve<LogService>()->flush();
}
// The last two cases differ only in the screens, so their difference is what twenty subscribers
// cost.
BENCHMARK(progressSignalsToEveryScreen)
    ->Args({100, 10, kScreens})
    ->Args({100, 100, kScreens})
    ->Args({100, kBurst, kScreens})
    ->Args({100, kBurst, 0})
    ->ArgNames({"activityPerSynchro", "burst", "screens"})
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0);

} // namespace

int main(int argc, char **argv)
{
    // Must exist before any benchmark runs: the event turns and the queued call both need the
    // application object.
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    // Initialize() has removed the flags it knows, so whatever is left is a mistake and stops the
    // run.
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
