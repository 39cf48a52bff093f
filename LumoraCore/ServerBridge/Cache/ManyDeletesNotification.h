#pragma once

#include "LumoraCore/Models/Engine/EngineEnumerations.h"

#include <QHashFunctions>

namespace Lumora {

// The engine held back a synchronisation's deletions because there were too many of them.
struct ManyDeletesNotification {
    qint32 syncDbId = 0;
    LMC::TooManyDeletesNotificationType notificationType{};
    quint64 nbFiles = 0;

    // One notice per synchronisation at a time.
    qint32 id() const { return syncDbId; }

    bool operator==(const ManyDeletesNotification &) const = default;
};

inline size_t qHash(const ManyDeletesNotification &notification, size_t seed = 0)
{
    return qHashMulti(seed, notification.syncDbId, qint32(notification.notificationType), notification.nbFiles);
}

} // namespace Lumora
