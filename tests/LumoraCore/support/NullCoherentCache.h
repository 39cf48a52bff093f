/*
 * Gives cache fakes a base with ready-made empty answers, so that a derived fake writes only the
 * operations its test depends on. RecordingCoherentCache builds on it to log writes and keep a
 * little state, PublishingCoherentCache to answer from a tree the test supplies. An operation left
 * alone in such a fake silently does nothing, so a test sees neither an error nor a record of it.
 */
#pragma once

#include "LumoraCore/ServerBridge/Cache/Protocols/CoherentCache.h"

namespace LumoraTest {

// A coherent cache that holds nothing and accepts every write; fakes override what their test
// looks at.
class NullCoherentCache : public Lumora::CoherentCache {
public:
    QCoro::Task<Users> getUsers() override;
    QCoro::Task<std::optional<Lumora::User>> getUserByApiId(qint32) override;
    QCoro::Task<std::optional<Lumora::User>> getUserByDbId(qint32) override;
    QCoro::Task<std::optional<Lumora::User>> getFirstAvailableUser() override;
    // Arguments come by value because a coroutine keeps its own copy of them: an override that
    // suspends does not depend on the caller's object staying alive.
    QCoro::Task<> addUser(Lumora::User) override;
    QCoro::Task<> removeUser(qint32) override;
    QCoro::Task<> updateUser(Lumora::User, Lumora::User::UpdateOptions) override;
    QCoro::Task<> updateAvailableDrives(QList<Lumora::AvailableDrive>, qint32) override;
    QCoro::Task<std::optional<Lumora::Account>> getAccount(qint32, qint32) override;
    QCoro::Task<std::optional<Lumora::Account>> getAccount(qint32) override;
    QCoro::Task<> addOrUpdateAccount(Lumora::Account) override;
    QCoro::Task<> removeAccount(qint32) override;
    QCoro::Task<std::optional<Lumora::Drive>> getDrive(qint32, qint32, qint32) override;
    QCoro::Task<std::optional<Lumora::Drive>> getDrive(qint32) override;
    QCoro::Task<> addDrive(Lumora::Drive, qint32) override;
    QCoro::Task<> removeDrive(qint32, qint32, qint32) override;
    QCoro::Task<> removeDrive(qint32) override;
    QCoro::Task<> updateDrive(Lumora::Drive) override;
    QCoro::Task<std::optional<Lumora::AvailableDrive>> getAvailableDrive(qint32, qint32) override;
    QCoro::Task<std::optional<Lumora::AvailableDrive>> getAvailableDrive(qint32) override;
    QCoro::Task<std::optional<Lumora::Synchro>> getSynchro(qint32, qint32, qint32, qint32) override;
    // Overriding one overload hides the others of that name in the derived class.
    // RecordingCoherentCache overrides this one, so the form with four ids is reached through a
    // base reference, not directly on that class.
    QCoro::Task<std::optional<Lumora::Synchro>> getSynchro(qint32) override;
    QCoro::Task<> addSynchro(Lumora::Synchro) override;
    QCoro::Task<> removeSynchro(qint32, qint32) override;
    QCoro::Task<> removeSynchro(qint32) override;
    QCoro::Task<> updateSynchro(Lumora::Synchro) override;
    QCoro::Task<QList<Lumora::SynchroContext>> getSynchroContexts() override;
    QCoro::Task<std::optional<Lumora::SynchroContext>> getSynchroContext(qint32) override;
    QCoro::Task<QList<Lumora::SynchroNodeContext>> getSynchroNodeContexts(qint32) override;
    QCoro::Task<> addOrUpdateError(Lumora::ErrorInfo) override;
    QCoro::Task<> updateErrors(QList<Lumora::ErrorInfo>) override;
    QCoro::Task<> removeError(qint32) override;
    QCoro::Task<> clearErrors() override;
    QCoro::Task<> refresh() override;
    QCoro::Task<> clearAndRefresh() override;
};

} // namespace LumoraTest
