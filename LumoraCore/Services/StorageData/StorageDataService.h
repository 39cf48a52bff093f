#pragma once

#include "LumoraCore/Services/StorageData/StorageDataProviding.h"
#include "Platform/Reactive/PassthroughSubject.h"
#include "Platform/Storage/VolumeInfoReading.h"

namespace QuorvantixDI {
class SimpleResolvable;
}

namespace Lumora {

// Keeps the latest figures (or error) per synchronisation and sends the whole dictionary after
// each change. A first refresh sends twice: the volume's figures at once, then with the
// synchronisation's own size once the engine has counted it. Lives on the GUI thread.
class StorageDataService final : public StorageDataProviding {
public:
    explicit StorageDataService(QuorvantixDI::SimpleResolvable *container,
                                std::shared_ptr<const Platform::VolumeInfoReading> volumes = nullptr);

    const StorageData &storageData() const override { return m_state->storageData; }
    Platform::Publisher<StorageData> storageDataPublisher() const override
    {
        return m_state->storageDataSubject.publisher();
    }
    QCoro::Task<> fetchStorageData(qint32 synchroDbId) override;

private:
    struct VolumeFigures {
        qint64 used = 0;
        qint64 available = 0;
    };
    // Shared with the refreshes under way, which may outlive the service.
    struct State {
        QuorvantixDI::SimpleResolvable *container;
        std::shared_ptr<const Platform::VolumeInfoReading> volumes;
        StorageData storageData;
        Platform::PassthroughSubject<StorageData> storageDataSubject;

        void store(qint32 synchroDbId, StorageDataResult result);
    };

    static QCoro::Task<> refresh(std::shared_ptr<State> state, qint32 synchroDbId);
    static QCoro::Task<std::variant<Platform::VolumeIdentity, StorageDataError>>
    getVolumeInfo(std::shared_ptr<State> state, qint32 synchroDbId);
    // Throws the system's error unchanged.
    static VolumeFigures fetchVolumeStorage(const Platform::VolumeInfoReading &volumes, const QString &volumeRoot);

    std::shared_ptr<State> m_state;
};

} // namespace Lumora
