/*
 * Answers cache reads from one in-memory users tree. Each read logs its name through answerTurn(),
 * waits for the turn it gets back, and looks at `users` only then, so a tree stored or published
 * during the wait is the one it answers from. Publishing replaces that tree and sends it to the
 * current subscribers.
 */
#include "support/FakeSynchroCache.h"

#include "LumoraCore/ServerBridge/Cache/UsersTree.h"

#include <utility>

namespace LumoraTest {

void FakeSynchroCache::publish(Users tree)
{
    // Stored before it is sent, so a subscriber that reads back while being notified finds the new
    // tree.
    users = std::move(tree);
    subject.send(users);
}

void FakeSynchroCache::publishErrors(ServerErrors errors)
{
    serverErrors = std::move(errors);
    errorsSubject.send(serverErrors);
}

QCoro::Task<FakeSynchroCache::Users> FakeSynchroCache::getUsers()
{
    const Platform::OneShot<> turn = answerTurn(QStringLiteral("getUsers()"));
    co_await turn;
    // A copy spelled out: GCC 12 moves from a member named in co_return.
    const Users tree = users;
    co_return tree;
}

QCoro::Task<QList<Lumora::SynchroContext>> FakeSynchroCache::getSynchroContexts()
{
    const Platform::OneShot<> turn = answerTurn(QStringLiteral("getSynchroContexts()"));
    co_await turn;
    co_return Lumora::UsersObservation::allSynchros(users).toList();
}

QCoro::Task<std::optional<Lumora::SynchroContext>> FakeSynchroCache::getSynchroContext(qint32 synchroDbId)
{
    const Platform::OneShot<> turn = answerTurn(QStringLiteral("getSynchroContext(%1)").arg(synchroDbId));
    co_await turn;
    co_return Lumora::UsersTree::synchroContext(users, synchroDbId);
}

QCoro::Task<std::optional<Lumora::Synchro>> FakeSynchroCache::getSynchro(qint32 synchroDbId)
{
    const Platform::OneShot<> turn = answerTurn(QStringLiteral("getSynchro(%1)").arg(synchroDbId));
    co_await turn;
    co_return Lumora::UsersObservation::synchro(users, synchroDbId);
}

QCoro::Task<QList<Lumora::SynchroNodeContext>> FakeSynchroCache::getSynchroNodeContexts(qint32 synchroDbId)
{
    const Platform::OneShot<> turn = answerTurn(QStringLiteral("getSynchroNodeContexts(%1)").arg(synchroDbId));
    co_await turn;
    co_return Lumora::UsersObservation::synchroNodes(users, synchroDbId).toList();
}

QCoro::Task<std::optional<Lumora::Drive>> FakeSynchroCache::getDrive(qint32 driveDbId)
{
    const Platform::OneShot<> turn = answerTurn(QStringLiteral("getDrive(%1)").arg(driveDbId));
    co_await turn;
    co_return Lumora::UsersObservation::drive(users, driveDbId);
}

QCoro::Task<std::optional<Lumora::AvailableDrive>> FakeSynchroCache::getAvailableDrive(qint32 driveId)
{
    const Platform::OneShot<> turn = answerTurn(QStringLiteral("getAvailableDrive(%1)").arg(driveId));
    co_await turn;
    // Two steps over the same tree: first the user who holds the drive, then that user's entry.
    // With no holder the answer is nullopt.
    const std::optional<qint32> holder = Lumora::UsersTree::findUserHoldingAvailableDrive(users, driveId);
    co_return holder ? std::as_const(users).find(*holder)->availableDrives.value(driveId) : std::nullopt;
}

QCoro::Task<std::optional<Lumora::AvailableDrive>> FakeSynchroCache::getAvailableDrive(qint32 driveId, qint32 userDbId)
{
    const Platform::OneShot<> turn = answerTurn(QStringLiteral("getAvailableDrive(%1, %2)").arg(driveId).arg(userDbId));
    co_await turn;
    const Lumora::User *user = std::as_const(users).find(userDbId);
    // An unknown user gives nullopt, without falling back to another user who has the drive.
    co_return user ? user->availableDrives.value(driveId) : std::nullopt;
}

QCoro::Task<> FakeSynchroCache::removeUser(qint32 dbId)
{
    // Edits a copy and leaves storing and sending to publish(). It takes no turn: nothing is added
    // to `reads`, and holdAnswers does not delay it.
    Users tree = users;
    tree.remove(dbId);
    publish(std::move(tree));
    co_return;
}

QCoro::Task<std::optional<Lumora::User>> FakeSynchroCache::getFirstAvailableUser()
{
    const Platform::OneShot<> turn = answerTurn(QStringLiteral("getFirstAvailableUser()"));
    co_await turn;
    // front() below needs at least one user.
    if (users.isEmpty())
        co_return std::nullopt;
    co_return users.values().front();
}

Platform::OneShot<> FakeSynchroCache::answerTurn(const QString &read)
{
    reads.append(read);
    Platform::OneShot<> turn;
    // Turns are kept only while holdAnswers is set, and release() indexes `held`, not `reads`. Set
    // the flag before the first read to keep the two aligned: after two unheld reads, a third that
    // is held is reads[2] but needs release(0).
    if (holdAnswers)
        held.push_back(turn);
    else
        turn.resolve();
    // The returned copy and the one in `held` share their state, so resolving the held one wakes
    // the reader.
    return turn;
}

} // namespace LumoraTest
