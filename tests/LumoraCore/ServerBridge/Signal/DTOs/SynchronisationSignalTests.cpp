/*
 * Checks how signals about synchronisations, their progress, completed items and large deletions
 * become typed payloads and domain values. Completed items take their own path through
 * decodeSignal, which needs a clock besides the document, because an item's date is the time of
 * decoding and not a value from the message. The other payloads are decoded from the JSON alone.
 * The samples are valid messages, and the failing cases differ from a valid one in a single key or
 * value.
 */
#include "LumoraCore/ServerBridge/Signal/DTOs/SyncFileItemInfoSignal.h"
#include "LumoraCore/ServerBridge/Signal/DTOs/SyncInfoSignal.h"
#include "LumoraCore/ServerBridge/Signal/DTOs/SyncNotifyManyDeletesSignal.h"
#include "LumoraCore/ServerBridge/Signal/DTOs/SyncProgressInfoSignal.h"
#include "LumoraCore/Utils/Json/DecodingError.h"
#include "LumoraCore/Utils/Json/JsonDocument.h"

#include "Platform/Async/VirtualClock.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <chrono>

using namespace Lumora;

namespace {

// A complete message with id, num and params, so it must be decoded as a SignalMessage and not as
// the bare payload.
const char *const kProgressSignal =
    R"({"id": 5, "num": 16, "params": {"syncDbId": 3, "syncStatus": 2, "syncStep": 4,
        "SyncProgress": {"currentFile": 3, "totalFiles": 10, "completedSize": 300, "totalSize": 1000,
                         "estimatedRemainingTime": 42}}})";

nlohmann::ordered_json itemInfo()
{
    // The keys stand in the order the encoder writes them, which the round-trip test relies on.
    // The encoded texts are "Docs/a.txt", "L-9", "R-9" and "oops".
    return nlohmann::ordered_json::parse(
        R"({"operationId": 9, "type": 1, "path": "RG9jcy9hLnR4dA==", "newPath": "", "localNodeId": "TC05",
            "remoteNodeId": "Ui05", "direction": 1, "instruction": 3, "status": 6, "conflict": 8,
            "inconsistency": 2, "cancelType": 1, "size": 4096, "progress": -1, "error": "b29wcw=="})");
}

QByteArray completedItemSignal(const nlohmann::ordered_json &item)
{
    const nlohmann::ordered_json signal = {{"id", 6}, {"num", 17}, {"params", {{"syncDbId", 3}, {"itemInfo", item}}}};
    return QByteArray::fromStdString(signal.dump());
}

TEST(SyncProgressInfoSignalTest, TheCountersSitUnderTheCapitalisedKey)
{
    const auto signal = decodeJson<SignalMessage<SyncProgressInfoSignal>>(QByteArray(kProgressSignal));
    EXPECT_EQ(signal.body.syncDbId, 3);

    const SynchroProgressInfo progress = signal.body.asSynchroProgressInfo();
    EXPECT_EQ(progress.syncStatus, LMC::SyncStatus{2});
    EXPECT_EQ(progress.syncStep, LMC::SyncStep{4});
    // The extra parentheses keep the macro from splitting its arguments at the commas inside the
    // braces.
    EXPECT_EQ(progress.syncProgress, (SyncProgress{3, 10, 300, 1000, 42}));

    // The quotes are part of the search text, so exactly the key is replaced. Key lookup is
    // case-sensitive, so the lower-case spelling counts as missing.
    QByteArray lowerCase(kProgressSignal);
    lowerCase.replace("\"SyncProgress\"", "\"syncProgress\"");
    EXPECT_THROW(decodeJson<SignalMessage<SyncProgressInfoSignal>>(lowerCase), DecodingError);

    const auto encoded = nlohmann::json::parse(encodeJson<SyncProgressInfoSignal>(signal.body).toStdString());
    // This ties the encoder to the constant and the next check ties the constant to its literal
    // text, so changing the constant alone still fails.
    EXPECT_TRUE(encoded.contains(SyncProgressInfoSignal::kSyncProgressKey));
    EXPECT_EQ(std::string(SyncProgressInfoSignal::kSyncProgressKey), "SyncProgress");
}

TEST(SyncFileItemInfoSignalTest, TheDateIsTheClocksTimeWhenDecodedAndNeverTravels)
{
    // The virtual clock stands still until it is advanced, so the decoded date can be compared
    // with now() for exact equality.
    Platform::VirtualClock clock;
    nlohmann::ordered_json item = itemInfo();
    item["date"] = 12.5; // not a key of the record: ignored
    const auto document = JsonDocument::parse(completedItemSignal(item));

    const auto signal = SyncFileItemInfoSignal::decodeSignal(document, clock);
    EXPECT_EQ(signal.id, 6);
    EXPECT_EQ(signal.num, SignalNum::SYNC_COMPLETEDITEM);
    EXPECT_EQ(signal.body.syncDbId, 3);
    EXPECT_EQ(signal.body.itemInfo.date, clock.now());

    // The same parsed document is decoded again 90 seconds later and gets the new time, so the
    // date belongs to the decoding and is not stored with the document.
    clock.advance(std::chrono::seconds(90));
    EXPECT_EQ(SyncFileItemInfoSignal::decodeSignal(document, clock).body.itemInfo.date, clock.now());

    const auto encoded =
        nlohmann::ordered_json::parse(encodeJson<SyncFileItemInfo>(signal.body.itemInfo).toStdString());
    // ordered_json keeps the keys in the order of the text; plain nlohmann::json would sort them
    // and hide a change in the encoder's order.
    std::vector<std::string> keys;
    for (const auto &[key, value] : encoded.items())
        keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"operationId", "type", "path", "newPath", "localNodeId", "remoteNodeId",
                                              "direction", "instruction", "status", "conflict", "inconsistency",
                                              "cancelType", "size", "progress", "error"}));
    // The result equals the untouched sample, so neither the clock's date nor the extra key added
    // above found its way into the text.
    EXPECT_EQ(encoded, itemInfo());
}

TEST(SyncFileItemInfoSignalTest, BecomesAnActivityWithEveryFieldAndTheDecodedDate)
{
    Platform::VirtualClock clock;
    // The item is moved out of the temporary signal into a value of its own, so it stays valid
    // after this statement.
    const auto item =
        SyncFileItemInfoSignal::decodeSignal(JsonDocument::parse(completedItemSignal(itemInfo())), clock).body.itemInfo;
    const SynchroNode node = item.toSynchroFile();
    EXPECT_EQ(node.operationId, 9);
    EXPECT_EQ(node.type, LMC::NodeType::File);
    EXPECT_EQ(node.path, QStringLiteral("Docs/a.txt"));
    EXPECT_EQ(node.newPath, QString());
    EXPECT_EQ(node.localNodeId, QStringLiteral("L-9"));
    EXPECT_EQ(node.remoteNodeId, QStringLiteral("R-9"));
    EXPECT_EQ(node.direction, LMC::SyncDirection{1});
    EXPECT_EQ(node.instruction, LMC::SyncFileInstruction{3});
    EXPECT_EQ(node.status, LMC::SyncFileStatus{6});
    EXPECT_EQ(node.conflict, LMC::ConflictType::CreateCreate);
    EXPECT_EQ(node.inconsistency, LMC::InconsistencyType{2});
    EXPECT_EQ(node.cancelType, LMC::CancelType{1});
    // Holds because the clock has not moved since the item was decoded.
    EXPECT_EQ(node.date, clock.now());
    EXPECT_EQ(node.size, 4096);
    // A negative progress passes through unchanged; it is neither clamped to 0 nor refused.
    EXPECT_EQ(node.progress, -1);
    EXPECT_EQ(node.error, QStringLiteral("oops"));
}

TEST(SyncFileItemInfoSignalTest, AnyMissingKeyFailsTheWholeSignal)
{
    Platform::VirtualClock clock;
    nlohmann::ordered_json item = itemInfo();
    // One missing key deep inside itemInfo is enough to make the whole message throw, with no
    // partly filled item returned.
    item.erase("error");
    EXPECT_THROW(SyncFileItemInfoSignal::decodeSignal(JsonDocument::parse(completedItemSignal(item)), clock),
                 DecodingError);
}

TEST(SyncInfoSignalTest, BecomesASynchronisationWithoutProgressActivityOrErrors)
{
    // The node id "MQ==" decodes to the text "1" and stays a string, although it looks like a
    // number. The target path "Lw==" is "/".
    const auto signal = decodeJson<SyncInfoSignal>(QByteArray(
        R"({"syncInfo": {"virtualFileMode": 2, "supportVfs": true, "targetNodeId": "MQ==", "targetPath": "Lw==",
            "localPath": "L2hvbWUvYW5uL0x1bW9yYQ==", "driveDbId": 4, "dbId": 3}})"));
    const Synchro synchro = signal.syncInfo.asSynchro();
    EXPECT_EQ(synchro.dbId, 3);
    EXPECT_EQ(synchro.driveDbId, 4);
    EXPECT_EQ(synchro.localPath, QStringLiteral("/home/ann/Lumora"));
    EXPECT_EQ(synchro.targetPath, QStringLiteral("/"));
    EXPECT_EQ(synchro.targetNodeId, QStringLiteral("1"));
    EXPECT_TRUE(synchro.supportVfs);
    EXPECT_EQ(synchro.virtualFileMode, LMC::VirtualFileMode{2});
    // The payload carries none of these, so a caller that updates a known synchronisation has to
    // bring over its progress, activity and errors itself.
    EXPECT_FALSE(synchro.progress);
    EXPECT_TRUE(synchro.synchNodes.isEmpty());
    EXPECT_TRUE(synchro.errors.isEmpty());
    EXPECT_FALSE(synchro.latestError);
}

TEST(SyncNotifyManyDeletesSignalTest, TheFileCountIsUnsigned)
{
    // 18446744073709551615 is 2^64 - 1, the largest quint64. The -1 below must be refused, since a
    // plain conversion to unsigned would wrap it to this same number.
    const auto signal = decodeJson<SyncNotifyManyDeletesSignal>(
        QByteArray(R"({"syncDbId": 3, "notificationType": 7, "nbFiles": 18446744073709551615})"));
    EXPECT_EQ(signal.nbFiles, std::numeric_limits<quint64>::max());
    EXPECT_EQ(signal.notificationType, LMC::TooManyDeletesNotificationType{7});
    EXPECT_THROW(
        decodeJson<SyncNotifyManyDeletesSignal>(QByteArray(R"({"syncDbId": 3, "notificationType": 7, "nbFiles": -1})")),
        DecodingError);
}

TEST(SyncRemoveSignalTest, TheIdMustBeANumber)
{
    EXPECT_EQ(decodeJson<SyncRemoveSignal>(QByteArray(R"({"syncDbId": 7})")).syncDbId, 7);
    // A number in quotes is not converted, even when its text is a valid id.
    EXPECT_THROW(decodeJson<SyncRemoveSignal>(QByteArray(R"({"syncDbId": "7"})")), DecodingError);
}

} // namespace
