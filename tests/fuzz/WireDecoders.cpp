/*
 * Feeds one piece of JSON to a list of reply and signal decoders and reports the names of the
 * records it decoded as. The bytes are parsed once; an Attempts object then tries the resulting
 * document against each listed type and collects the names. A DecodingError means that the type
 * did not fit, and the next one is tried. Whatever does decode is also encoded, decoded and
 * encoded again, and a difference between the two encodings aborts the process, so that a fuzzer
 * or test run stops at it.
 */
#include "WireDecoders.h"

#include "LumoraCore/ServerBridge/Jobs/DTOs/AccountInfo.h"
#include "LumoraCore/ServerBridge/Jobs/DTOs/AvailableDriveResponse.h"
#include "LumoraCore/ServerBridge/Jobs/DTOs/BlacklistedNodeListQuery.h"
#include "LumoraCore/ServerBridge/Jobs/DTOs/DriveResponse.h"
#include "LumoraCore/ServerBridge/Jobs/DTOs/ErrorInfoListResponse.h"
#include "LumoraCore/ServerBridge/Jobs/DTOs/ExclusionAppInfoExchange.h"
#include "LumoraCore/ServerBridge/Jobs/DTOs/ExclusionTemplateInfoResponse.h"
#include "LumoraCore/ServerBridge/Jobs/DTOs/LinkQuery.h"
#include "LumoraCore/ServerBridge/Jobs/DTOs/LoginQuery.h"
#include "LumoraCore/ServerBridge/Jobs/DTOs/NodeConflictInfoMetadata.h"
#include "LumoraCore/ServerBridge/Jobs/DTOs/NodeInfoResponseMetadata.h"
#include "LumoraCore/ServerBridge/Jobs/DTOs/NodePathResponse.h"
#include "LumoraCore/ServerBridge/Jobs/DTOs/ParametersInfo.h"
#include "LumoraCore/ServerBridge/Jobs/DTOs/SearchResponse.h"
#include "LumoraCore/ServerBridge/Jobs/DTOs/SyncInfo.h"
#include "LumoraCore/ServerBridge/Jobs/DTOs/SyncQuery.h"
#include "LumoraCore/ServerBridge/Jobs/DTOs/UpdaterVersionInfoQuery.h"
#include "LumoraCore/ServerBridge/Jobs/DTOs/UserInfoResponse.h"
#include "LumoraCore/ServerBridge/Jobs/DTOs/UserQuery.h"
#include "LumoraCore/ServerBridge/Jobs/DTOs/UtilityBestVFSQuery.h"
#include "LumoraCore/ServerBridge/Jobs/DTOs/UtilityCheckMacOsPermissionsResponse.h"
#include "LumoraCore/ServerBridge/Jobs/DTOs/UtilityGetAppStateQuery.h"
#include "LumoraCore/ServerBridge/Jobs/DTOs/UtilityGoodPathNewSyncQuery.h"
#include "LumoraCore/ServerBridge/Jobs/DTOs/UtilityIsPathValidForNewSyncQuery.h"
#include "LumoraCore/ServerBridge/Jobs/DTOs/UtilitySetLaunchOnStartupQuery.h"
#include "LumoraCore/ServerBridge/Signal/DTOs/AccountInfoSignal.h"
#include "LumoraCore/ServerBridge/Signal/DTOs/DriveInfoSignal.h"
#include "LumoraCore/ServerBridge/Signal/DTOs/ErrorInfoSignal.h"
#include "LumoraCore/ServerBridge/Signal/DTOs/LogUploadStatusSignal.h"
#include "LumoraCore/ServerBridge/Signal/DTOs/NotificationSignal.h"
#include "LumoraCore/ServerBridge/Signal/DTOs/SyncFileItemInfoSignal.h"
#include "LumoraCore/ServerBridge/Signal/DTOs/SyncInfoSignal.h"
#include "LumoraCore/ServerBridge/Signal/DTOs/SyncNotifyManyDeletesSignal.h"
#include "LumoraCore/ServerBridge/Signal/DTOs/SyncProgressInfoSignal.h"
#include "LumoraCore/ServerBridge/Signal/DTOs/UpdaterShowDialogSignal.h"
#include "LumoraCore/ServerBridge/Signal/DTOs/UserInfoSignal.h"
#include "LumoraCore/ServerBridge/XPC/DTOs/Messages/CallbackMessage.h"
#include "LumoraCore/ServerBridge/XPC/DTOs/Messages/EmptyResponse.h"
#include "LumoraCore/ServerBridge/XPC/DTOs/Messages/SignalMessage.h"
#include "LumoraCore/ServerBridge/XPC/DTOs/Messages/SignalMetadata.h"
#include "LumoraCore/Utils/Json/JsonDocument.h"

#include <cstdio>
#include <cstdlib>
#include <optional>

using namespace Lumora;

namespace WireFuzzing {

namespace {

// A clock that never moves: activity dates need one, and the fuzzer needs no time.
class FixedClock final : public Platform::Clock {
public:
    QDateTime now() const override { return QDateTime::fromMSecsSinceEpoch(1767225600000, Qt::UTC); }
    std::chrono::nanoseconds monotonicTime() const override { return {}; }
    // Drops the task it is given and returns a default Cancellable, so code that waits for a
    // scheduled call would wait in vain.
    Platform::Cancellable schedule(Platform::Duration, std::function<void()>) override { return {}; }
};

// Prints both encodings before aborting, because the process leaves nothing else to compare. Being
// noreturn, it lets checkRoundTrip use its second result without another test.
[[noreturn]] void brokenRoundTrip(const char *name, const QByteArray &first, const QByteArray &second)
{
    std::fprintf(stderr, "round trip of %s changed the encoding:\n%s\n%s\n", name, first.constData(),
                 second.constData());
    std::abort();
}

// Tries one document with every decoder and notes the records it decoded as.
class Attempts {
public:
    // Keeps a reference, so the document must outlive this object.
    explicit Attempts(const JsonDocument &document) : m_document(document) {}

    // A reply as the query fetcher reads it: the header pass, then the whole envelope.
    template <class Body>
    void reply(const char *name)
    {
        // Both passes run inside the same attempt: if the header pass throws a DecodingError, the
        // body decoder is not reached and the record does not count. The header's result is
        // discarded.
        attempt<CallbackMessage<Body>>(name, [](const JsonDocument &json) {
            json.decode<CallbackMessage<EmptyResponse>>();
            return json.decode<CallbackMessage<Body>>();
        });
    }

    // A signal as the signal handler reads it: the header, then the whole envelope.
    template <class Payload>
    void signal(const char *name)
    {
        attempt<SignalMessage<Payload>>(name, [](const JsonDocument &json) {
            json.decode<SignalMetadata>();
            return json.decode<SignalMessage<Payload>>();
        });
    }

    // Separate from signal() because this payload's decoder takes a clock. The clock is static,
    // which lets the lambda use it without a capture.
    void syncFileItemSignal()
    {
        static const FixedClock clock;
        attempt<SignalMessage<SyncFileItemInfoSignal>>("SyncFileItemInfoSignal", [](const JsonDocument &json) {
            json.decode<SignalMetadata>();
            return SyncFileItemInfoSignal::decodeSignal(json, clock);
        });
    }

    const QStringList &decoded() const { return m_decoded; }

private:
    // Only a DecodingError counts as a mismatch; another exception type passes through to the
    // caller. A mismatch leaves the list untouched, so the next type can be tried on the same
    // document.
    template <class Envelope, class Decode>
    void attempt(const char *name, Decode decode)
    {
        std::optional<Envelope> decoded;
        try {
            decoded = decode(m_document);
        } catch (const DecodingError &) {
            return;
        }
        // Outside the try block, so nothing thrown here can pass for an ordinary mismatch; the
        // name is added once the round trip has held.
        checkRoundTrip<Envelope>(name, *decoded, decode);
        m_decoded.append(QString::fromLatin1(name));
    }

    // Encoding what decoded must give bytes that decode to the same encoding again.
    template <class Envelope, class Decode>
    static void checkRoundTrip(const char *name, const Envelope &decoded, Decode decodeAgain)
    {
        // The comparison is between two encodings, not with the input, which may hold the same
        // record with other spacing. For example, {"a": 1} and {"a":1} differ as bytes but parse
        // to the same value.
        const QByteArray first = encodeJson<Envelope>(decoded);
        std::optional<Envelope> again;
        try {
            // Parsing is inside the try as well, so an encoding that is not valid JSON is reported
            // like one that does not decode.
            again = decodeAgain(JsonDocument::parse(first));
        } catch (const DecodingError &) {
            brokenRoundTrip(name, first, "(does not decode)");
        }
        const QByteArray second = encodeJson<Envelope>(*again);
        if (first != second)
            brokenRoundTrip(name, first, second);
    }

    const JsonDocument &m_document;
    QStringList m_decoded;
};

// The # operator turns the type's name into the noted name, so LUMORA_REPLY(LoginResponse) notes
// "LoginResponse". The corpus test looks for the text after the first hyphen of a seed's file
// name, here reply-LoginResponse.json, so renaming a record means renaming its seed.
#define LUMORA_REPLY(Body) attempts.reply<Body>(#Body)
#define LUMORA_SIGNAL(Payload) attempts.signal<Payload>(#Payload)

// A reply type must be listed in one of these functions to be tried at all; the order of the lines
// sets the order of the names in the result.
void userDriveAndSyncReplies(Attempts &attempts)
{
    LUMORA_REPLY(UserInfoListResponse);
    LUMORA_REPLY(UserDbIdsListResponse);
    LUMORA_REPLY(AccountListResponse);
    LUMORA_REPLY(LoginResponse);
    LUMORA_REPLY(DriveInfoListResponse);
    LUMORA_REPLY(DriveListResponse);
    LUMORA_REPLY(SearchInfoList);
    LUMORA_REPLY(SyncInfoList);
    LUMORA_REPLY(SyncInfoSingle);
    LUMORA_REPLY(LinkResponse);
    LUMORA_REPLY(SyncStatusResponse);
    LUMORA_REPLY(OfflineFilesSizeResponse);
    LUMORA_REPLY(BlacklistedNodeListResponse);
}

void nodeErrorAndExclusionReplies(Attempts &attempts)
{
    LUMORA_REPLY(NodePathResponse);
    LUMORA_REPLY(NodeInfoResponse);
    LUMORA_REPLY(NodeSubfoldersResponse);
    LUMORA_REPLY(NodeSizeResponse);
    LUMORA_REPLY(CreateMissingFoldersResponse);
    LUMORA_REPLY(NodeConflictInfoResponse);
    LUMORA_REPLY(ErrorInfoListResponse);
    LUMORA_REPLY(ExclusionAppGetListResponse);
    LUMORA_REPLY(ExclusionAppSetListResponse);
    LUMORA_REPLY(ExclusionAppGetFetchingAppListResponse);
    LUMORA_REPLY(ExclusionTemplateGetExcludedResponse);
    LUMORA_REPLY(ExclusionTemplateGetListResponse);
    LUMORA_REPLY(ExclusionTemplateSetUserListResponse);
}

void settingsUpdaterAndUtilityReplies(Attempts &attempts)
{
    LUMORA_REPLY(EmptyResponse);
    LUMORA_REPLY(ParametersInfoResponse);
    LUMORA_REPLY(UpdaterVersionInfoResponse);
    LUMORA_REPLY(UpdaterStateResponse);
    LUMORA_REPLY(UtilityBestVFSResponse);
    LUMORA_REPLY(UtilityGoodPathNewSyncResponse);
    LUMORA_REPLY(UtilityIsPathValidForNewSyncResponse);
    LUMORA_REPLY(UtilityHasSystemLaunchOnStartupResponse);
    LUMORA_REPLY(UtilityHasLaunchOnStartupResponse);
    LUMORA_REPLY(UtilityGetAppStateResponse);
    LUMORA_REPLY(UtilityCheckMacOsPermissionsResponse);
}

void signalPayloads(Attempts &attempts)
{
    LUMORA_SIGNAL(UserInfoSignal);
    LUMORA_SIGNAL(UserRemoveSignal);
    LUMORA_SIGNAL(AccountInfoSignal);
    LUMORA_SIGNAL(AccountRemoveSignal);
    LUMORA_SIGNAL(DriveInfoSignal);
    LUMORA_SIGNAL(DriveRemoveSignal);
    LUMORA_SIGNAL(SyncInfoSignal);
    LUMORA_SIGNAL(SyncRemoveSignal);
    LUMORA_SIGNAL(SyncProgressInfoSignal);
    // Called directly in place of the macro, as its decoder needs the clock.
    attempts.syncFileItemSignal();
    LUMORA_SIGNAL(SyncNotifyManyDeletesSignal);
    LUMORA_SIGNAL(ErrorInfoSignal);
    LUMORA_SIGNAL(ErrorRemovedSignal);
    LUMORA_SIGNAL(UpdaterShowDialogSignal);
    LUMORA_SIGNAL(UpdaterStateChangedSignal);
    LUMORA_SIGNAL(LogUploadStatusSignal);
    LUMORA_SIGNAL(NotificationSignal);
}

#undef LUMORA_REPLY
#undef LUMORA_SIGNAL

} // namespace

// Bytes that do not parse give an empty list, and so does JSON that fits none of the types. A fit
// does not stop the search, so one document can yield several names.
QStringList decodeEveryWireRecord(QByteArrayView bytes)
{
    std::optional<JsonDocument> document;
    try {
        document = JsonDocument::parse(bytes);
    } catch (const DecodingError &) {
        return {};
    }
    Attempts attempts(*document);
    userDriveAndSyncReplies(attempts);
    nodeErrorAndExclusionReplies(attempts);
    settingsUpdaterAndUtilityReplies(attempts);
    signalPayloads(attempts);
    return attempts.decoded();
}

} // namespace WireFuzzing
