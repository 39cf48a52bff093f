#pragma once

#include "Lumora/UI/ManyDeletes/ManyDeletesRequesting.h"
#include "LumoraCore/ServerBridge/Cache/ManyDeletesCacheObservable.h"
#include "Platform/Reactive/PassthroughSubject.h"
#include "support/NullCoherentCache.h"

#include <QStringList>

#include <map>
#include <optional>

namespace LumoraTest {

// The many-deletions notifications a test sends by hand.
class ScriptedManyDeletesCache final : public Lumora::ManyDeletesCacheObservable {
public:
    Platform::PassthroughSubject<Lumora::ManyDeletesNotification> notifications;
    Platform::Publisher<Lumora::ManyDeletesNotification> manyDeletesPublisher() const override;
};

// A cache that knows only the synchronisations and drives a test puts in.
class SynchrosAndDrivesCache final : public NullCoherentCache {
public:
    std::map<qint32, Lumora::Synchro> synchros;
    std::map<qint32, Lumora::Drive> drives;

    // Synchronisation id → drive 10 + id (cloud id 500 + id), for each id given.
    void addSynchrosWithDrives(std::initializer_list<qint32> ids);

    QCoro::Task<std::optional<Lumora::Synchro>> getSynchro(qint32 synchroDbId) override;
    QCoro::Task<std::optional<Lumora::Drive>> getDrive(qint32 driveDbId) override;
};

// Records the answers and settings sent to the engine; fails them when asked to.
class RecordingManyDeletesRequests final : public Lumora::ManyDeletesRequesting {
public:
    QStringList sent;
    std::optional<Lumora::ParametersInfo> updatedParameters;
    bool fail = false;

    QCoro::Task<> acknowledgeManyDeletes(qint32 syncDbId, LMC::TooManyDeletesUserChoice choice) override;
    QCoro::Task<> updateParameters(Lumora::ParametersInfo parameters) override;
};

} // namespace LumoraTest
