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
#include "LumoraCore/Utils/Json/JsonDocument.h"

#include "../../Support/RequiredKeys.h"

using namespace Lumora;

namespace {

template <class Record> RequiredKeys::Decoder decoderOf()
{
    return [](const QByteArray &json) { decodeJson<Record>(json); };
}

std::vector<RequiredKeys::Case> signalPayloads()
{
    return {
        {"UserInfoSignal",
         R"({"userInfo": {"dbId": 1, "userId": 501, "name": "QW5uIExlZQ==", "firstName": "QW5u",
             "email": "YW5uQGV4YW1wbGUub3Jn", "avatar": "iVBORw0K", "isConnected": true, "isStaff": false}})",
         decoderOf<UserInfoSignal>()},
        {"UserRemoveSignal", R"({"userDbId": 1})", decoderOf<UserRemoveSignal>()},
        {"DriveInfoSignal",
         R"({"driveInfo": {"dbId": 4, "id": 140946, "accountDbId": 2, "name": "VGVhbSBkcml2ZQ==",
             "color": "I2ZmODgwMA==", "notifications": true, "admin": false, "maintenance": false, "locked": false,
             "accessDenied": false}})",
         decoderOf<DriveInfoSignal>()},
        {"DriveRemoveSignal", R"({"driveDbId": 4})", decoderOf<DriveRemoveSignal>()},
        {"SyncInfoSignal",
         R"({"syncInfo": {"dbId": 3, "driveDbId": 4, "localPath": "L2hvbWUvYW5uL0x1bW9yYQ==", "targetPath": "Lw==",
             "targetNodeId": "MQ==", "supportVfs": true, "virtualFileMode": 2}})",
         decoderOf<SyncInfoSignal>()},
        {"SyncRemoveSignal", R"({"syncDbId": 3})", decoderOf<SyncRemoveSignal>()},
        {"SyncProgressInfoSignal",
         R"({"syncDbId": 3, "syncStatus": 2, "syncStep": 4, "SyncProgress": {"currentFile": 3, "totalFiles": 10,
             "completedSize": 300, "totalSize": 1000, "estimatedRemainingTime": 42}})",
         decoderOf<SyncProgressInfoSignal>()},
        {"SyncFileItemInfoSignal",
         R"({"syncDbId": 3, "itemInfo": {"operationId": 9, "type": 1, "path": "RG9jcy9hLnR4dA==", "newPath": "",
             "localNodeId": "TC05", "remoteNodeId": "Ui05", "direction": 1, "instruction": 3, "status": 6,
             "conflict": 0, "inconsistency": 0, "cancelType": 0, "size": 4096, "progress": 40, "error": ""}})",
         [](const QByteArray &json) {
             SyncFileItemInfoSignal::decode(JsonReader(JsonDocument::parse(json).root()), QDateTime());
         }},
        {"SyncNotifyManyDeletesSignal", R"({"syncDbId": 3, "notificationType": 1, "nbFiles": 18446744073709551615})",
         decoderOf<SyncNotifyManyDeletesSignal>()},
        {"ErrorInfoSignal",
         R"({"errorInfo": {"dbId": 12, "syncDbId": 3, "time": 1767225600.5, "level": 3, "functionName": "dXBsb2Fk",
             "workerName": "ZXhlY3V0b3I=", "exitCode": 6, "exitCause": 18, "localNodeId": "TC0x",
             "remoteNodeId": "NDI=", "nodeType": 1, "path": "RG9jcy/DqS50eHQ=", "conflictType": 0, "cancelType": 0,
             "inconsistencyType": 0, "destinationPath": "", "autoResolved": false}})",
         decoderOf<ErrorInfoSignal>()},
        {"ErrorRemovedSignal", R"({"errorDbId": -1})", decoderOf<ErrorRemovedSignal>()},
        {"UpdaterShowDialogSignal",
         R"({"versionInfo": {"channel": 0, "tag": "My42LjE=", "buildVersion": 7, "downloadUrl": "",
             "checksum": "YWIxMg==", "minOsVersion": "MTIuNA==", "minAppVersion": "My4wLjA="}})",
         decoderOf<UpdaterShowDialogSignal>()},
        {"UpdaterStateChangedSignal", R"({"updateState": 4})", decoderOf<UpdaterStateChangedSignal>()},
        {"LogUploadStatusSignal", R"({"state": 3, "percentage": 100})", decoderOf<LogUploadStatusSignal>()},
        {"NotificationSignal", R"({"title": "THVtb3Jh", "message": "VGVybWluw6k="})", decoderOf<NotificationSignal>()},
    };
}

INSTANTIATE_TEST_SUITE_P(SignalPayloads, RequiredKeysTest, ::testing::ValuesIn(signalPayloads()),
                         RequiredKeys::caseName);

} // namespace
