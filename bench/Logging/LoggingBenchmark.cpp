// Log lines through the log service into a rotating file: the sustained rate the writer thread
// keeps up, and what one log call costs the thread that makes it.
#include "LumoraCore/Logging/LogFileWriter.h"
#include "LumoraCore/Logging/LogService.h"
#include "LumoraCore/Logging/SentryLogReporter.h"
#include "Platform/ErrorReporting/SentryClient.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace Lumora;

namespace {

struct DiscardingTransport : Platform::ReportTransport {
    void send(const QUrl &, const QByteArray &, const QByteArray &) override {}
};

// As in the program: a started client keeping its 100 breadcrumbs, a real file that rotates.
struct Setup {
    explicit Setup(quint64 maxFileSize)
    {
        auto client = std::make_shared<Platform::SentryClient>(std::make_shared<DiscardingTransport>());
        client->start({QStringLiteral("https://key@errors.example.org/1"), 100, {}});
        service =
            std::make_unique<LogService>(LogLineFormatter(QTimeZone::systemTimeZone()),
                                         std::make_unique<LogFileWriter>(folder.path(), QDateTime::currentDateTimeUtc(),
                                                                         QTimeZone::systemTimeZone(), maxFileSize, 4),
                                         std::make_shared<SentryLogReporter>(client), &LogService::currentDate,
                                         &LogService::currentThreadID, LogLevel::debug, true);
    }
    QTemporaryDir folder;
    std::unique_ptr<LogService> service;
};

const QString kCategory = QStringLiteral("XPC");
const QString kMessage = QStringLiteral("[LM] [Job ←] #48213 SYNC_START code=0 cause=0 elapsedMs=12 syncDbId=3");

void sustainedLinesPerSecond(benchmark::State &state)
{
    Setup setup(quint64(state.range(0)) * 1'048'576ull);
    constexpr int kBatch = 10'000;
    for (auto _ : state) {
        for (int i = 0; i < kBatch; ++i)
            setup.service->log(LogLevel::info, kCategory, kMessage, __FILE__, __LINE__);
        setup.service->flush();
    }
    state.SetItemsProcessed(state.iterations() * kBatch);
    state.SetLabel("max file " + std::to_string(state.range(0)) + " MiB");
}

void callOnCallersThread(benchmark::State &state)
{
    Setup setup(500ull * 1'048'576ull);
    for (auto _ : state)
        setup.service->log(LogLevel::info, kCategory, kMessage, __FILE__, __LINE__);
    setup.service->flush(); // outside the timed loop
}

} // namespace

// 500 MiB (no rotation within a run) and 16 MiB (rotations with compression on the writer thread).
BENCHMARK(sustainedLinesPerSecond)->Arg(500)->Arg(16)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(callOnCallersThread)->Unit(benchmark::kNanosecond);

BENCHMARK_MAIN();
