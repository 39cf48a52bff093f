/*
 * Implements the cache operations as coroutines that wait for nothing: lookups answer an empty
 * optional, list queries an empty list, and writes drop their arguments. No state is kept, so a
 * written value is not found by a later read and calls can come in any order. Nothing here throws
 * a cache error, so a test that needs a failure or a stored value uses a derived fake.
 */
#include "support/NullCoherentCache.h"

namespace LumoraTest {

QCoro::Task<NullCoherentCache::Users> NullCoherentCache::getUsers()
{
    co_return Users();
}

QCoro::Task<std::optional<Lumora::User>> NullCoherentCache::getUserByApiId(qint32)
{
    co_return std::nullopt;
}

QCoro::Task<std::optional<Lumora::User>> NullCoherentCache::getUserByDbId(qint32)
{
    co_return std::nullopt;
}

QCoro::Task<std::optional<Lumora::User>> NullCoherentCache::getFirstAvailableUser()
{
    co_return std::nullopt;
}

QCoro::Task<> NullCoherentCache::addUser(Lumora::User)
{
    // The lone co_return makes the body a coroutine; with an empty body the function would be a
    // plain one that returns no task.
    co_return;
}

QCoro::Task<> NullCoherentCache::removeUser(qint32)
{
    co_return;
}

QCoro::Task<> NullCoherentCache::updateUser(Lumora::User, Lumora::User::UpdateOptions)
{
    co_return;
}

QCoro::Task<> NullCoherentCache::updateAvailableDrives(QList<Lumora::AvailableDrive>, qint32)
{
    co_return;
}

QCoro::Task<std::optional<Lumora::Account>> NullCoherentCache::getAccount(qint32, qint32)
{
    co_return std::nullopt;
}

QCoro::Task<std::optional<Lumora::Account>> NullCoherentCache::getAccount(qint32)
{
    co_return std::nullopt;
}

QCoro::Task<> NullCoherentCache::addOrUpdateAccount(Lumora::Account)
{
    co_return;
}

QCoro::Task<> NullCoherentCache::removeAccount(qint32)
{
    co_return;
}

// The overloads do not forward to each other. A fake that overrides only one of them still gets
// the empty answer from the other.
QCoro::Task<std::optional<Lumora::Drive>> NullCoherentCache::getDrive(qint32, qint32, qint32)
{
    co_return std::nullopt;
}

QCoro::Task<std::optional<Lumora::Drive>> NullCoherentCache::getDrive(qint32)
{
    co_return std::nullopt;
}

QCoro::Task<> NullCoherentCache::addDrive(Lumora::Drive, qint32)
{
    co_return;
}

QCoro::Task<> NullCoherentCache::removeDrive(qint32, qint32, qint32)
{
    co_return;
}

QCoro::Task<> NullCoherentCache::removeDrive(qint32)
{
    co_return;
}

QCoro::Task<> NullCoherentCache::updateDrive(Lumora::Drive)
{
    co_return;
}

QCoro::Task<std::optional<Lumora::AvailableDrive>> NullCoherentCache::getAvailableDrive(qint32, qint32)
{
    co_return std::nullopt;
}

QCoro::Task<std::optional<Lumora::AvailableDrive>> NullCoherentCache::getAvailableDrive(qint32)
{
    co_return std::nullopt;
}

QCoro::Task<std::optional<Lumora::Synchro>> NullCoherentCache::getSynchro(qint32, qint32, qint32, qint32)
{
    co_return std::nullopt;
}

QCoro::Task<std::optional<Lumora::Synchro>> NullCoherentCache::getSynchro(qint32)
{
    co_return std::nullopt;
}

QCoro::Task<> NullCoherentCache::addSynchro(Lumora::Synchro)
{
    co_return;
}

QCoro::Task<> NullCoherentCache::removeSynchro(qint32, qint32)
{
    co_return;
}

// Completes even for an id that was never added, unlike the override in RecordingCoherentCache,
// which throws when there is nothing to erase.
QCoro::Task<> NullCoherentCache::removeSynchro(qint32)
{
    co_return;
}

QCoro::Task<> NullCoherentCache::updateSynchro(Lumora::Synchro)
{
    co_return;
}

// Stays empty whatever addSynchro was given; PublishingCoherentCache overrides it to derive the
// contexts from its published tree.
QCoro::Task<QList<Lumora::SynchroContext>> NullCoherentCache::getSynchroContexts()
{
    co_return {};
}

QCoro::Task<std::optional<Lumora::SynchroContext>> NullCoherentCache::getSynchroContext(qint32)
{
    co_return std::nullopt;
}

QCoro::Task<QList<Lumora::SynchroNodeContext>> NullCoherentCache::getSynchroNodeContexts(qint32)
{
    co_return {};
}

QCoro::Task<> NullCoherentCache::addOrUpdateError(Lumora::ErrorInfo)
{
    co_return;
}

QCoro::Task<> NullCoherentCache::updateErrors(QList<Lumora::ErrorInfo>)
{
    co_return;
}

QCoro::Task<> NullCoherentCache::removeError(qint32)
{
    co_return;
}

QCoro::Task<> NullCoherentCache::clearErrors()
{
    co_return;
}

QCoro::Task<> NullCoherentCache::refresh()
{
    co_return;
}

// Does not call refresh, so a derived fake that overrides only refresh does not notice this call.
QCoro::Task<> NullCoherentCache::clearAndRefresh()
{
    co_return;
}

} // namespace LumoraTest
