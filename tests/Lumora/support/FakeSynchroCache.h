#pragma once

#include "LumoraCore/ServerBridge/Cache/CoherentCacheObservable.h"
#include "LumoraCore/ServerBridge/Cache/Observation/UsersObservation.h"
#include "Platform/Async/OneShot.h"
#include "Platform/Reactive/PassthroughSubject.h"
#include "support/NullCoherentCache.h"

#include <vector>

namespace LumoraTest {

// Both sides of the coherent cache over one users tree: publish() stores a tree and sends it like
// the real cache (no replay). The synchronisation reads answer from the tree held when they
// complete; the first available user is the tree's first. Server errors are sent with
// publishErrors(). With holdAnswers set, each read waits until the test releases it by its index, so a
// test chooses the order in which the reads of several switches complete.
class FakeSynchroCache final : public NullCoherentCache, public Lumora::CoherentCacheObservable {
public:
    using Users = Platform::OrderedDictionary<qint32, Lumora::User>;

    bool holdAnswers = false;
    // One per read, in call order: "getSynchroContexts()", "getSynchroContext(2)", "getSynchro(2)",
    // "getSynchroNodeContexts(2)".
    QStringList reads;

    void publish(Users tree)
    {
        users = std::move(tree);
        subject.send(users);
    }
    void publishErrors(ServerErrors errors)
    {
        serverErrors = std::move(errors);
        errorsSubject.send(serverErrors);
    }
    // Changes the tree the reads answer from without publishing it.
    void store(Users tree) { users = std::move(tree); }
    void release(std::size_t readIndex) { held.at(readIndex).resolve(); }
    std::size_t subscriberCount() const { return subject.subscriberCount(); }

    QCoro::Task<QList<Lumora::SynchroContext>> getSynchroContexts() override
    {
        const Platform::OneShot<> turn = answerTurn(QStringLiteral("getSynchroContexts()"));
        co_await turn;
        co_return Lumora::UsersObservation::allSynchros(users).toList();
    }
    QCoro::Task<std::optional<Lumora::SynchroContext>> getSynchroContext(qint32 synchroDbId) override
    {
        const Platform::OneShot<> turn = answerTurn(QStringLiteral("getSynchroContext(%1)").arg(synchroDbId));
        co_await turn;
        for (const auto &context : Lumora::UsersObservation::allSynchros(users)) {
            if (context.synchro->dbId == synchroDbId)
                co_return context;
        }
        co_return std::nullopt;
    }
    QCoro::Task<std::optional<Lumora::Synchro>> getSynchro(qint32 synchroDbId) override
    {
        const Platform::OneShot<> turn = answerTurn(QStringLiteral("getSynchro(%1)").arg(synchroDbId));
        co_await turn;
        co_return Lumora::UsersObservation::synchro(users, synchroDbId);
    }
    QCoro::Task<QList<Lumora::SynchroNodeContext>> getSynchroNodeContexts(qint32 synchroDbId) override
    {
        const Platform::OneShot<> turn = answerTurn(QStringLiteral("getSynchroNodeContexts(%1)").arg(synchroDbId));
        co_await turn;
        co_return Lumora::UsersObservation::synchroNodes(users, synchroDbId).toList();
    }

    Platform::Publisher<Users> usersPublisher() const override { return subject.publisher(); }
    QCoro::Task<std::optional<Lumora::User>> getFirstAvailableUser() override
    {
        const Platform::OneShot<> turn = answerTurn(QStringLiteral("getFirstAvailableUser()"));
        co_await turn;
        if (users.isEmpty())
            co_return std::nullopt;
        co_return users.values().front();
    }

    Platform::Publisher<ServerErrors> serverErrorsPublisher() const override { return errorsSubject.publisher(); }
    Users usersSnapshot() const override { return users; }
    ServerErrors serverErrorsSnapshot() const override { return serverErrors; }

private:
    Platform::OneShot<> answerTurn(const QString &read)
    {
        reads.append(read);
        Platform::OneShot<> turn;
        if (holdAnswers)
            held.push_back(turn);
        else
            turn.resolve();
        return turn;
    }

    Users users;
    ServerErrors serverErrors;
    Platform::PassthroughSubject<Users> subject;
    Platform::PassthroughSubject<ServerErrors> errorsSubject;
    std::vector<Platform::OneShot<>> held;
};

} // namespace LumoraTest
