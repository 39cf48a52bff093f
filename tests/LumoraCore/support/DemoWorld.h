#pragma once

#include "LumoraCore/ServerBridge/Jobs/DTOs/AccountInfo.h"
#include "LumoraCore/ServerBridge/Jobs/DTOs/DriveResponse.h"
#include "LumoraCore/ServerBridge/Jobs/DTOs/ErrorInfoListResponse.h"
#include "LumoraCore/ServerBridge/Jobs/DTOs/ParametersInfo.h"
#include "LumoraCore/ServerBridge/Jobs/DTOs/SyncInfo.h"
#include "LumoraCore/ServerBridge/Jobs/DTOs/UserInfoResponse.h"
#include "LumoraCore/ServerBridge/XPC/DTOs/Messages/CallbackMessage.h"
#include "LumoraCore/ServerBridge/XPC/DTOs/Messages/EmptyResponse.h"
#include "LumoraCore/ServerBridge/XPC/Extensions/RequestNum.h"
#include "support/ScriptedQueryFetcher.h"

namespace LumoraTest {

// A small engine world as the five list requests and the settings request describe it: two
// users, two accounts, three drives, four synchronisations, a server error and an error of one
// synchronisation. Answers either through a scripted fetcher or as reply buffers for an
// engine on a socket.
struct DemoWorld {
    QList<Lumora::UserInfoResponse> users;
    QList<Lumora::AccountInfo> accounts;
    QList<Lumora::DriveResponse> drives;
    QList<Lumora::SyncInfo> synchros;
    QList<Lumora::ErrorInfoMetadata> errors;
    Lumora::ParametersInfo parameters;

    static Lumora::DriveResponse drive(qint32 dbId, qint32 accountDbId, const char *name);
    static Lumora::SyncInfo synchro(qint32 dbId, qint32 driveDbId);
    static Lumora::ErrorInfoMetadata error(qint32 dbId, qint32 syncDbId, LMC::ErrorLevel level);

    static DemoWorld standard();

    void script(ScriptedQueryFetcher &engine) const;

    // The reply to a request buffer; an empty success for anything but the lists and settings.
    QByteArray answer(const QByteArray &request) const;

    template <class Body>
    static QByteArray reply(qint32 id, Body body)
    {
        return Lumora::encodeJson<Lumora::CallbackMessage<Body>>(
            Lumora::CallbackMessage<Body>{LMC::ExitCode::Ok, LMC::ExitCause::Unknown, id, std::move(body)});
    }
};

} // namespace LumoraTest
