// Every signal payload: its seed decodes, and every key of it (nested records included) is
// required.

#include "../../Support/FuzzSeeds.h"
#include "../../Support/RequiredKeys.h"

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

using namespace Lumora;

namespace {

// Turns a payload name into its seed file, for example "UserInfoSignal" into
// signal-UserInfoSignal.json, so the name must match the file's spelling.
std::string seedParams(const std::string &name)
{
    return FuzzSeeds::params(QString::fromStdString("signal-" + name + ".json"));
}

// A row whose sample is the "params" of the payload's fuzz seed.
template <class Payload>
RequiredKeys::Case signalCase(const std::string &name)
{
    // The name labels the row and also selects the seed, while the type is given separately. The
    // two must be changed together, or a payload is tested against another one's sample.
    return RequiredKeys::recordCase<Payload>(name, seedParams(name));
}

// A payload is covered by this suite only once it has a row here and a seed to go with it.
std::vector<RequiredKeys::Case> signalPayloads()
{
    return {
        signalCase<UserInfoSignal>("UserInfoSignal"),
        signalCase<UserRemoveSignal>("UserRemoveSignal"),
        signalCase<AccountInfoSignal>("AccountInfoSignal"),
        signalCase<AccountRemoveSignal>("AccountRemoveSignal"),
        signalCase<DriveInfoSignal>("DriveInfoSignal"),
        signalCase<DriveRemoveSignal>("DriveRemoveSignal"),
        signalCase<SyncInfoSignal>("SyncInfoSignal"),
        signalCase<SyncRemoveSignal>("SyncRemoveSignal"),
        signalCase<SyncProgressInfoSignal>("SyncProgressInfoSignal"),
        // Its date comes from a clock, not from the document.
        {"SyncFileItemInfoSignal", seedParams("SyncFileItemInfoSignal"),
         [](const QByteArray &json) {
             // Written by hand because this decode takes the date as a second argument. A null
             // date will do: the result is dropped, and only whether the call throws counts.
             SyncFileItemInfoSignal::decode(JsonReader(JsonDocument::parse(json).root()), QDateTime());
         }},
        signalCase<SyncNotifyManyDeletesSignal>("SyncNotifyManyDeletesSignal"),
        signalCase<ErrorInfoSignal>("ErrorInfoSignal"),
        signalCase<ErrorRemovedSignal>("ErrorRemovedSignal"),
        signalCase<UpdaterShowDialogSignal>("UpdaterShowDialogSignal"),
        signalCase<UpdaterStateChangedSignal>("UpdaterStateChangedSignal"),
        signalCase<LogUploadStatusSignal>("LogUploadStatusSignal"),
        signalCase<NotificationSignal>("NotificationSignal"),
    };
}

} // namespace

// ValuesIn copies the rows, so the temporary vector need not live on. caseName supplies the test
// names, which GoogleTest requires to be unique within the suite.
INSTANTIATE_TEST_SUITE_P(SignalPayloads, RequiredKeysTest, ::testing::ValuesIn(signalPayloads()),
                         RequiredKeys::caseName);
