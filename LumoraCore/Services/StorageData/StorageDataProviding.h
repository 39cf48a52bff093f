#pragma once

#include "LumoraCore/Services/StorageData/StorageDataError.h"
#include "LumoraCore/Services/StorageData/VolumeStorageData.h"
#include "Platform/Reactive/Publisher.h"
#include "QuorvantixDI/TypeName.h"

#include <QCoro/QCoroTask>
#include <QHash>

#include <variant>

namespace Lumora {

// The latest outcome for one synchronisation: its figures or why there are none.
using StorageDataResult = std::variant<VolumeStorageData, StorageDataError>;
// Outcomes by synchronisation database id.
using StorageData = QHash<qint32, StorageDataResult>;

// The disk figures of synchronisations' volumes, for the storage page.
class StorageDataProviding {
public:
    virtual ~StorageDataProviding() = default;

    virtual const StorageData &storageData() const = 0;
    // The whole dictionary after every change; replays nothing.
    virtual Platform::Publisher<StorageData> storageDataPublisher() const = 0;
    // Refreshes the entry of one synchronisation. Throws only the volume read's and the engine
    // request's errors; the other failures become the entry.
    virtual QCoro::Task<> fetchStorageData(qint32 synchroDbId) = 0;
};

} // namespace Lumora

QX_DI_TYPE_NAME(Lumora::StorageDataProviding, "StorageDataProviding");
