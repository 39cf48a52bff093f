#pragma once

#include "LumoraCore/ServerBridge/Cache/CoherentCacheObservable.h"
#include "LumoraCore/ServerBridge/Cache/Observation/UsersObservation.h"
#include "Platform/Async/OneShot.h"
#include "Platform/Reactive/PassthroughSubject.h"
#include "support/NullCoherentCache.h"

namespace LumoraTest {

// A coherent cache whose users tree the test publishes by hand. getSynchroContexts answers from
// the last published tree at once, or, while holdFetches is set, with the tree given to
// answerFetch, so a test chooses whether the first fetch completes before or after the
// publisher delivers.
class PublishingCoherentCache : public NullCoherentCache, public Lumora::CoherentCacheObservable {
public:
    using Users = Lumora::CoherentCacheObservable::Users;

    void publish(const Users &users)
    {
        snapshot = users;
        usersSubject.send(users);
    }

    void answerFetch(const Users &users) { pendingFetch.resolve(users); }

    QCoro::Task<QList<Lumora::SynchroContext>> getSynchroContexts() override
    {
        ++fetchCount;
        if (!holdFetches)
            co_return Lumora::UsersObservation::allSynchros(snapshot);
        const Platform::OneShot<Users> answer = pendingFetch;
        const Users users = co_await answer;
        co_return Lumora::UsersObservation::allSynchros(users);
    }

    Platform::Publisher<Users> usersPublisher() const override { return usersSubject.publisher(); }
    Platform::Publisher<ServerErrors> serverErrorsPublisher() const override { return errorsSubject.publisher(); }
    Users usersSnapshot() const override { return snapshot; }
    ServerErrors serverErrorsSnapshot() const override { return {}; }

    bool holdFetches = false;
    int fetchCount = 0;
    Users snapshot;
    Platform::OneShot<Users> pendingFetch;
    Platform::PassthroughSubject<Users> usersSubject;
    Platform::PassthroughSubject<ServerErrors> errorsSubject;
};

} // namespace LumoraTest
