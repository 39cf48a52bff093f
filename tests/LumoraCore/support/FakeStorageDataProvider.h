#pragma once

#include "LumoraCore/Services/StorageData/StorageDataProviding.h"
#include "Platform/Reactive/PassthroughSubject.h"

#include <QList>

#include <exception>
#include <functional>

namespace LumoraTest {

// Storage figures the test stores and publishes itself. A fetch is recorded, runs onFetch (which
// may publish, as the service does) and then throws fetchFailure while it is set.
struct FakeStorageDataProvider final : Lumora::StorageDataProviding {
    const Lumora::StorageData &storageData() const override { return data; }
    Platform::Publisher<Lumora::StorageData> storageDataPublisher() const override { return subject.publisher(); }
    QCoro::Task<> fetchStorageData(qint32 synchroDbId) override
    {
        fetched << synchroDbId;
        if (onFetch)
            onFetch(synchroDbId);
        if (fetchFailure)
            std::rethrow_exception(fetchFailure);
        co_return;
    }

    // Stores the entry and sends the whole dictionary, as the service does after every change.
    void publish(qint32 synchroDbId, Lumora::StorageDataResult result)
    {
        data.insert(synchroDbId, std::move(result));
        subject.send(data);
    }

    Lumora::StorageData data;
    Platform::PassthroughSubject<Lumora::StorageData> subject;
    QList<qint32> fetched;
    std::function<void(qint32)> onFetch;
    std::exception_ptr fetchFailure;
};

} // namespace LumoraTest
