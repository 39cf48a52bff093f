// Decoding the engine's busiest messages as the connection does (parse once, header pass, whole
// envelope): a progress signal, which arrives many times a second during a synchronisation, and
// the reply to the error list, which holds up to 1,000 records.
#include "LumoraCore/ServerBridge/Jobs/DTOs/ErrorInfoListResponse.h"
#include "LumoraCore/ServerBridge/Signal/DTOs/SyncProgressInfoSignal.h"
#include "LumoraCore/ServerBridge/XPC/DTOs/Messages/CallbackMessage.h"
#include "LumoraCore/ServerBridge/XPC/DTOs/Messages/EmptyResponse.h"
#include "LumoraCore/ServerBridge/XPC/DTOs/Messages/SignalMessage.h"
#include "LumoraCore/ServerBridge/XPC/DTOs/Messages/SignalMetadata.h"
#include "LumoraCore/Utils/Json/JsonDocument.h"

#include <benchmark/benchmark.h>

using namespace Lumora;

namespace {

// Adjacent raw literals join at compile time into one compact JSON object, so the line breaks in
// the source never reach the parser.
QByteArray progressSignal()
{
    return QByteArrayLiteral(
        R"({"id":48213,"num":16,"params":{"syncDbId":3,"syncStatus":2,"syncStep":4,"SyncProgress":)"
        R"({"currentFile":1234,"totalFiles":56789,"completedSize":987654321,"totalSize":123456789012,)"
        R"("estimatedRemainingTime":3600}}})");
}

// Encodes typed records with the same message template the benchmark later decodes, so a field
// changed in the DTO changes the input too. Ids and paths vary with the index: record 0 gets dbId
// 1 and remoteNodeId "100000", record 999 gets 1000 and "100999".
QByteArray errorListReply(int count)
{
    ErrorInfoListResponse list;
    for (int index = 0; index < count; ++index) {
        ErrorInfoMetadata error;
        error.dbId = index + 1;
        error.syncDbId = 3;
        error.time = 1767225600.0 + index;
        error.level = LMC::ErrorLevel::Node;
        error.functionName = QStringLiteral("ExecutorWorker::handleCreateOp");
        error.workerName = QStringLiteral("Executor");
        error.exitCode = LMC::ExitCode::BackError;
        error.exitCause = LMC::ExitCause::FileLocked;
        error.localNodeId = QStringLiteral("8d3f2c1a-%1").arg(index);
        error.remoteNodeId = QString::number(100000 + index);
        error.nodeType = LMC::NodeType::File;
        // The dash is not ASCII, so each path also carries a multi-byte character in UTF-8.
        error.path = QStringLiteral("Projects/Quarterly report %1/Summary – final.docx").arg(index);
        error.destinationPath = QString();
        list.errorInfoList.append(error);
    }
    return encodeJson<CallbackMessage<ErrorInfoListResponse>>(
        CallbackMessage<ErrorInfoListResponse>{LMC::ExitCode::Ok, LMC::ExitCause::Unknown, 7, list});
}

void progressSignalsPerSecond(benchmark::State &state)
{
    // Built outside the loop, so making the input is not timed.
    const QByteArray bytes = progressSignal();
    for (auto _ : state) {
        // Both decodes below share this one parse; parsing again for the second would inflate the
        // figure.
        const JsonDocument document = JsonDocument::parse(bytes);
        benchmark::DoNotOptimize(document.decode<SignalMetadata>());
        const auto signal = document.decode<SignalMessage<SyncProgressInfoSignal>>();
        // Conversion to the app's own type is part of the timed work, and DoNotOptimize keeps the
        // unused result from being optimised away.
        benchmark::DoNotOptimize(signal.body.asSynchroProgressInfo());
    }
    state.SetItemsProcessed(state.iterations());
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(progressSignalsPerSecond);

void errorListReplyOfAThousand(benchmark::State &state)
{
    const QByteArray bytes = errorListReply(1000);
    for (auto _ : state) {
        const JsonDocument document = JsonDocument::parse(bytes);
        // The header pass: the empty body type leaves the records to the full decode that follows.
        document.decode<CallbackMessage<EmptyResponse>>().validate();
        const auto reply = document.decode<CallbackMessage<ErrorInfoListResponse>>();
        QList<ErrorInfo> errors;
        errors.reserve(reply.body.errorInfoList.size());
        for (const ErrorInfoMetadata &record : reply.body.errorInfoList)
            errors.append(makeErrorInfo(record));
        benchmark::DoNotOptimize(errors);
    }
    // Counts records, not replies: 5 iterations give 5000 items. The factor must match the count
    // passed to errorListReply.
    state.SetItemsProcessed(state.iterations() * 1000);
    state.SetBytesProcessed(state.iterations() * bytes.size());
    // A plain counter, reported as the size of one reply and not as a rate.
    state.counters["replyBytes"] = double(bytes.size());
}
BENCHMARK(errorListReplyOfAThousand)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
