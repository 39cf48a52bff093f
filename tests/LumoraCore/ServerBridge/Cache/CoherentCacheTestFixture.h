/*
 * Builds one coherent cache per test and records what it publishes. The constructor subscribes
 * both recording vectors to the publishers before a test body runs, and run turns the cache's
 * coroutine calls into plain ones. Helpers then read the state back, either as a tree or as logged
 * failure lines.
 */
#pragma once

#include "LumoraCore/ServerBridge/Cache/ServerCoherentCache.h"
#include "LumoraCore/ServerBridge/Cache/VFSConversionCache.h"
#include "support/LogCapture.h"
#include "support/TestSupport.h"
#include "support/UsersTreeValues.h"

#include <gtest/gtest.h>

#include <vector>

namespace LumoraTest {

// A coherent cache in a container of its own, with a real conversion cache, a log capture and a
// recording of everything both publishers send.
class CoherentCacheTest : public testing::Test {
protected:
    using Users = Lumora::ServerCoherentCache::Users;
    using ServerErrors = Lumora::ServerCoherentCache::ServerErrors;

    CoherentCacheTest()
    {
        // The factory holds the fixture's own pointer, so whatever resolves VFSConversionCaching
        // works on the object tests reach as conversions. The cache already exists at this point,
        // as member initialisers run before this body.
        container.store(QuorvantixDI::Factory::of<Lumora::VFSConversionCaching>(
            [conversions = conversions](const auto &, auto &) { return conversions; }));
        m_subscriptions.push_back(
            cache->usersPublisher().sink([this](const Users &users) { published.push_back(users); }));
        m_subscriptions.push_back(cache->serverErrorsPublisher().sink(
            [this](const ServerErrors &errors) { publishedServerErrors.push_back(errors); }));
    }

    template <class T>
    static T run(QCoro::Task<T> task)
    {
        return TestSupport::await(std::move(task));
    }

    // Stores the users whole and forgets the publications that took.
    void seed(std::initializer_list<Lumora::User> users)
    {
        for (const auto &user : users)
            run(cache->addUser(user));
        published.clear();
    }

    Users tree() { return run(cache->getUsers()); }
    QStringList cacheFailures() const
    {
        return log.messagesStartingWith(QString::fromLatin1(Lumora::ServerCoherentCache::kFailurePrefix));
    }
    static QString failureLine(const char *caller, const QString &error)
    {
        // For caller updateDrive and error x this gives "[LM] [Cache] updateDrive failed: x".
        return QStringLiteral("[LM] [Cache] ") + QLatin1String(caller) + QStringLiteral(" failed: ") + error;
    }

    QuorvantixDI::SimpleResolver container;
    LogCapture log{container};
    std::shared_ptr<Lumora::VFSConversionCache> conversions = std::make_shared<Lumora::VFSConversionCache>();
    std::shared_ptr<Lumora::ServerCoherentCache> cache = std::make_shared<Lumora::ServerCoherentCache>(&container);
    std::vector<Users> published;
    std::vector<ServerErrors> publishedServerErrors;

private:
    // Declared last, so destroyed first: the sinks capture this and write to the vectors above.
    Platform::CancellableBag m_subscriptions;
};

} // namespace LumoraTest
