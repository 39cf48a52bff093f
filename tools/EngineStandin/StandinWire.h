#pragma once

#include "tools/EngineStandin/StandinWorld.h"

#include "LumoraCore/Models/Engine/ExitCause.h"
#include "LumoraCore/Models/Engine/ExitCode.h"
#include "LumoraCore/ServerBridge/XPC/Extensions/SignalNum.h"

#include <QJsonValue>

// The engine's numbers, and small helpers for building wire values in the world's answers.
namespace LumoraStandin::Wire {

// The engine's numbers the stand-in writes, named once: those the core carries as bare
// integers, with the values the front end reads them as. Enumerations the core names
// (node types, conflict types, exit codes and causes) are used by their names.

// Synchronisation statuses, 1 to 8: starting, running, idle, pause asked, paused, stop asked,
// stopped, error.
constexpr qint32 kSyncRunning = 2;
constexpr qint32 kSyncIdle = 3;
constexpr qint32 kSyncStopped = 7;
// Steps of a synchronisation pass: none, and one of an ongoing pass.
constexpr qint32 kSyncStepNone = 0;
constexpr qint32 kSyncStepWorking = 4;

// Virtual-file modes: off, and files on demand.
constexpr qint32 kVirtualFilesOff = 0;
constexpr qint32 kVirtualFilesOnDemand = 2;

// Items of the activity: directions up 1 and down 2; instructions update 1, remove 3, move 4,
// get 5, put 6; operation statuses error 1, done 2, in progress 6; no progress value -1.
constexpr qint32 kDirectionUp = 1;
constexpr qint32 kDirectionDown = 2;
constexpr qint32 kInstructionUpdate = 1;
constexpr qint32 kInstructionRemove = 3;
constexpr qint32 kInstructionMove = 4;
constexpr qint32 kInstructionGet = 5;
constexpr qint32 kInstructionPut = 6;
constexpr qint32 kItemStatusError = 1;
constexpr qint32 kItemStatusDone = 2;
constexpr qint32 kItemStatusInProgress = 6;
constexpr qint32 kNoProgress = -1;

// Updater states and the production channel.
constexpr qint32 kUpdateUpToDate = 0;
constexpr qint32 kUpdateChecking = 1;
constexpr qint32 kUpdateAvailable = 2;
constexpr qint32 kUpdateDownloading = 4;
constexpr qint32 kUpdateReady = 5;
constexpr qint32 kChannelProd = 0;

// Log upload states: 1, 2 and 5 while running; 3 succeeded, 4 failed, 6 cancelled.
constexpr qint32 kLogUploadRunning = 1;
constexpr qint32 kLogUploadCompressing = 2;
constexpr qint32 kLogUploadUploading = 5;
constexpr qint32 kLogUploadDone = 3;
constexpr qint32 kLogUploadFailed = 4;
constexpr qint32 kLogUploadCancelled = 6;
// The sequence of an upload's statuses, and the world's delay between two of them when it names
// none ("logUploadStepMs").
inline const QString kLogUploadSequence = QStringLiteral("logUpload");
constexpr qint64 kDefaultLogUploadStepMs = 700;

inline QString b64(const QString &text)
{
    return QString::fromLatin1(text.toUtf8().toBase64());
}

inline QString fromB64(const QJsonValue &value)
{
    return QString::fromUtf8(QByteArray::fromBase64(value.toString().toLatin1()));
}

inline PendingSignal signal(Lumora::SignalNum num, QJsonObject params)
{
    return {static_cast<qint32>(num), std::move(params)};
}

inline WorldAnswer with(QJsonObject params, std::vector<PendingSignal> signalsAfter = {})
{
    WorldAnswer answer;
    answer.params = std::move(params);
    answer.signalsAfter = std::move(signalsAfter);
    return answer;
}

inline WorldAnswer refusal(LMC::ExitCode code, LMC::ExitCause cause)
{
    WorldAnswer answer;
    answer.code = static_cast<qint32>(code);
    answer.cause = static_cast<qint32>(cause);
    return answer;
}

inline WorldAnswer notFound()
{
    return refusal(LMC::ExitCode::DataError, LMC::ExitCause::DbEntryNotFound);
}

inline qint32 dbIdOf(const QJsonValue &item)
{
    return item.toObject().value(QStringLiteral("dbId")).toInt();
}

} // namespace LumoraStandin::Wire
