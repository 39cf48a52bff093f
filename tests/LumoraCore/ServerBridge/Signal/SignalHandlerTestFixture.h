/*
 * Gives the handler tests one dependency container in which real caches sit beside a recording
 * notification centre and a virtual clock. A test seeds the user tree through the cache, builds a
 * signal as JSON bytes, runs a handler to completion and then reads the caches, the log or the
 * recorder. The handlers reach the same cache objects the test holds, because the container's
 * factories hand out those shared pointers. Coroutines are awaited one at a time, so each step has
 * finished before the next assertion.
 */
#pragma once

#include "LumoraCore/Extensions/NotificationHub.h"
#include "LumoraCore/ServerBridge/Cache/LogUploadStatusCache.h"
#include "LumoraCore/ServerBridge/Cache/ManyDeletesStateCache.h"
#include "LumoraCore/ServerBridge/Cache/Protocols/CacheError.h"
#include "LumoraCore/ServerBridge/Cache/ServerCoherentCache.h"
#include "LumoraCore/ServerBridge/Cache/UpdaterStateCache.h"
#include "LumoraCore/ServerBridge/Cache/VFSConversionCache.h"
#include "LumoraCore/ServerBridge/Signal/AccountSignalHandler.h"
#include "LumoraCore/ServerBridge/Signal/DriveSignalHandler.h"
#include "LumoraCore/ServerBridge/Signal/SynchroSignalHandler.h"
#include "LumoraCore/ServerBridge/Signal/UpdaterSignalHandler.h"
#include "LumoraCore/ServerBridge/Signal/UserSignalHandler.h"
#include "LumoraCore/ServerBridge/Signal/UtilitySignalHandler.h"
#include "LumoraCore/ServerBridge/XPC/DTOs/Messages/SignalMessage.h"
#include "Platform/Async/VirtualClock.h"
#include "support/LogCapture.h"
#include "support/RecordingNotificationCenter.h"
#include "support/TestSupport.h"
#include "support/UsersTreeValues.h"

#include <gtest/gtest.h>

namespace LumoraTest {

// The signal handlers over real caches, all in a container of their own.
class SignalHandlerTest : public testing::Test {
protected:
    using Users = Lumora::ServerCoherentCache::Users;

    // The body runs after the member initialisers, so the handlers below already exist when the
    // caches are registered. A handler that resolved a cache in its own constructor would not find
    // it.
    SignalHandlerTest()
    {
        using QuorvantixDI::Factory;
        // The init-capture copies the shared pointer, so resolving the protocol yields the very
        // object in the fixture's member. A factory that built a new cache would leave the
        // assertions looking at a different one.
        container.store(
            Factory::of<Lumora::VFSConversionCaching>([c = conversions](const auto &, auto &) { return c; }));
        container.store(Factory::of<Lumora::CoherentCache>([c = cache](const auto &, auto &) { return c; }));
        container.store(Factory::of<Lumora::ManyDeletesCache>([c = manyDeletes](const auto &, auto &) { return c; }));
        container.store(Factory::of<Lumora::UpdaterCache>([c = updater](const auto &, auto &) { return c; }));
        container.store(
            Factory::of<Lumora::LogUploadStatusCaching>([c = logUpload](const auto &, auto &) { return c; }));
        container.store(
            Factory::of<Platform::UserNotificationCenter>([c = notifications](const auto &, auto &) { return c; }));
        container.store(Factory::of<Lumora::NotificationHub>([c = hub](const auto &, auto &) { return c; }));
    }

    // The id is the envelope's own number, separate from any dbId in the body; tests pass it when
    // it shows up in a result, such as a log line.
    template <class Body>
    static QByteArray signal(Lumora::SignalNum num, Body body, qint32 id = 1)
    {
        return Lumora::encodeJson<Lumora::SignalMessage<Body>>(Lumora::SignalMessage<Body>{id, num, std::move(body)});
    }

    template <class T>
    static T run(QCoro::Task<T> task)
    {
        return TestSupport::await(std::move(task));
    }

    // The cache error the operation throws, none when it succeeds.
    static std::optional<Lumora::CacheError> cacheErrorOf(QCoro::Task<> operation)
    {
        // Only a CacheError becomes a return value; another exception type passes through and
        // fails the test.
        try {
            run(std::move(operation));
        } catch (const Lumora::CacheError &error) {
            return error;
        }
        return std::nullopt;
    }

    // Stores the users whole.
    void seed(std::initializer_list<Lumora::User> aUsers)
    {
        for (const auto &user : aUsers)
            run(cache->addUser(user));
    }
    // Returns a copy of the tree, so a value taken before an operation can be compared with one
    // taken after it.
    Users tree() { return run(cache->getUsers()); }

    // Declared first so that it is destroyed last: the cache and the handlers below keep its
    // address.
    QuorvantixDI::SimpleResolver container;
    LogCapture log{container};
    std::shared_ptr<Platform::VirtualClock> clock = std::make_shared<Platform::VirtualClock>();
    std::shared_ptr<Lumora::VFSConversionCache> conversions = std::make_shared<Lumora::VFSConversionCache>();
    std::shared_ptr<Lumora::ServerCoherentCache> cache = std::make_shared<Lumora::ServerCoherentCache>(&container);
    std::shared_ptr<Lumora::ManyDeletesStateCache> manyDeletes = std::make_shared<Lumora::ManyDeletesStateCache>();
    std::shared_ptr<Lumora::UpdaterStateCache> updater = std::make_shared<Lumora::UpdaterStateCache>();
    std::shared_ptr<Lumora::LogUploadStatusCache> logUpload = std::make_shared<Lumora::LogUploadStatusCache>();
    std::shared_ptr<RecordingNotificationCenter> notifications = std::make_shared<RecordingNotificationCenter>();
    std::shared_ptr<Lumora::NotificationHub> hub = std::make_shared<Lumora::NotificationHub>();

    Lumora::UserSignalHandler users{&container};
    Lumora::AccountSignalHandler accounts{&container};
    Lumora::DriveSignalHandler drives{&container};
    Lumora::SynchroSignalHandler synchros{&container, clock};
    Lumora::UpdaterSignalHandler updaterSignals{&container};
    Lumora::UtilitySignalHandler utilities{&container};
};

} // namespace LumoraTest
