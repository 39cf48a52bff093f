#pragma once

#include "LumoraCore/ServerBridge/Cache/Protocols/CoherentCache.h"

namespace LumoraTest {

// A coherent cache that holds nothing and accepts every write; fakes override what their test
// looks at.
class NullCoherentCache : public Lumora::CoherentCache {
public:
    QCoro::Task<Users> getUsers() override { co_return Users(); }
    QCoro::Task<std::optional<Lumora::User>> getUserByApiId(qint32) override { co_return std::nullopt; }
    QCoro::Task<std::optional<Lumora::User>> getUserByDbId(qint32) override { co_return std::nullopt; }
    QCoro::Task<std::optional<Lumora::User>> getFirstAvailableUser() override { co_return std::nullopt; }
    QCoro::Task<> addUser(Lumora::User) override { co_return; }
    QCoro::Task<> removeUser(qint32) override { co_return; }
    QCoro::Task<> updateUser(Lumora::User, Lumora::User::UpdateOptions) override { co_return; }
    QCoro::Task<> updateAvailableDrives(QList<Lumora::AvailableDrive>, qint32) override { co_return; }
    QCoro::Task<std::optional<Lumora::Account>> getAccount(qint32, qint32) override { co_return std::nullopt; }
    QCoro::Task<std::optional<Lumora::Account>> getAccount(qint32) override { co_return std::nullopt; }
    QCoro::Task<> addOrUpdateAccount(Lumora::Account) override { co_return; }
    QCoro::Task<> removeAccount(qint32) override { co_return; }
    QCoro::Task<std::optional<Lumora::Drive>> getDrive(qint32, qint32, qint32) override { co_return std::nullopt; }
    QCoro::Task<std::optional<Lumora::Drive>> getDrive(qint32) override { co_return std::nullopt; }
    QCoro::Task<> addDrive(Lumora::Drive, qint32) override { co_return; }
    QCoro::Task<> removeDrive(qint32, qint32, qint32) override { co_return; }
    QCoro::Task<> removeDrive(qint32) override { co_return; }
    QCoro::Task<> updateDrive(Lumora::Drive) override { co_return; }
    QCoro::Task<std::optional<Lumora::AvailableDrive>> getAvailableDrive(qint32, qint32) override
    {
        co_return std::nullopt;
    }
    QCoro::Task<std::optional<Lumora::AvailableDrive>> getAvailableDrive(qint32) override { co_return std::nullopt; }
    QCoro::Task<std::optional<Lumora::Synchro>> getSynchro(qint32, qint32, qint32, qint32) override
    {
        co_return std::nullopt;
    }
    QCoro::Task<std::optional<Lumora::Synchro>> getSynchro(qint32) override { co_return std::nullopt; }
    QCoro::Task<> addSynchro(Lumora::Synchro) override { co_return; }
    QCoro::Task<> removeSynchro(qint32, qint32) override { co_return; }
    QCoro::Task<> removeSynchro(qint32) override { co_return; }
    QCoro::Task<> updateSynchro(Lumora::Synchro) override { co_return; }
    QCoro::Task<QList<Lumora::SynchroContext>> getSynchroContexts() override { co_return {}; }
    QCoro::Task<std::optional<Lumora::SynchroContext>> getSynchroContext(qint32) override { co_return std::nullopt; }
    QCoro::Task<QList<Lumora::SynchroNodeContext>> getSynchroNodeContexts(qint32) override { co_return {}; }
    QCoro::Task<> addOrUpdateError(Lumora::ErrorInfo) override { co_return; }
    QCoro::Task<> updateErrors(QList<Lumora::ErrorInfo>) override { co_return; }
    QCoro::Task<> removeError(qint32) override { co_return; }
    QCoro::Task<> clearErrors() override { co_return; }
    QCoro::Task<> refresh() override { co_return; }
    QCoro::Task<> clearAndRefresh() override { co_return; }
};

} // namespace LumoraTest
