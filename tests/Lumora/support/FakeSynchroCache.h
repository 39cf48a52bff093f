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
    // One per read, in call order: "getUsers()", "getSynchroContexts()", "getSynchroContext(2)",
    // "getSynchro(2)", "getSynchroNodeContexts(2)",
    // "getAvailableDrive(7)", "getDrive(3)".
    QStringList reads;

    void publish(Users tree);
    void publishErrors(ServerErrors errors);
    // Changes the tree the reads answer from without publishing it.
    void store(Users tree) { users = std::move(tree); }
    void release(std::size_t readIndex) { held.at(readIndex).resolve(); }
    std::size_t subscriberCount() const { return subject.subscriberCount(); }

    QCoro::Task<Users> getUsers() override;
    QCoro::Task<QList<Lumora::SynchroContext>> getSynchroContexts() override;
    QCoro::Task<std::optional<Lumora::SynchroContext>> getSynchroContext(qint32 synchroDbId) override;
    QCoro::Task<std::optional<Lumora::Synchro>> getSynchro(qint32 synchroDbId) override;
    QCoro::Task<QList<Lumora::SynchroNodeContext>> getSynchroNodeContexts(qint32 synchroDbId) override;
    QCoro::Task<std::optional<Lumora::AvailableDrive>> getAvailableDrive(qint32 driveId) override;
    // "getAvailableDrive(7, 1)": the drive among that user's available ones.
    QCoro::Task<std::optional<Lumora::AvailableDrive>> getAvailableDrive(qint32 driveId, qint32 userDbId) override;
    // Publishes the tree without the user, as the real cache does after a user's deletion.
    QCoro::Task<> removeUser(qint32 dbId) override;
    using NullCoherentCache::getDrive;
    QCoro::Task<std::optional<Lumora::Drive>> getDrive(qint32 driveDbId) override;

    Platform::Publisher<Users> usersPublisher() const override { return subject.publisher(); }
    QCoro::Task<std::optional<Lumora::User>> getFirstAvailableUser() override;

    Platform::Publisher<ServerErrors> serverErrorsPublisher() const override { return errorsSubject.publisher(); }
    Users usersSnapshot() const override { return users; }
    ServerErrors serverErrorsSnapshot() const override { return serverErrors; }

private:
    Platform::OneShot<> answerTurn(const QString &read);

    Users users;
    ServerErrors serverErrors;
    Platform::PassthroughSubject<Users> subject;
    Platform::PassthroughSubject<ServerErrors> errorsSubject;
    std::vector<Platform::OneShot<>> held;
};

} // namespace LumoraTest
