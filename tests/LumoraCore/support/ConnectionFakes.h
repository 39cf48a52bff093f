#pragma once

#include "LumoraCore/ServerBridge/Cache/CoherentCache.h"
#include "LumoraCore/ServerBridge/Cache/SettingsCaching.h"
#include "LumoraCore/ServerBridge/Cache/VFSConversionCaching.h"
#include "LumoraCore/ServerBridge/Signal/SignalProcessing.h"
#include "support/ScriptedOutcomes.h"

#include <functional>
#include <vector>

namespace LumoraTest {

// A coherent cache whose reload does what the test scripted; nothing else of it is used by the
// connection.
class ScriptedCoherentCache final : public Lumora::CoherentCache {
public:
    ScriptedOutcomes clearAndRefreshOutcomes;

    QCoro::Task<> clearAndRefresh() override { return clearAndRefreshOutcomes.run(); }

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
};

class ScriptedSettingsCache final : public Lumora::SettingsCaching {
public:
    ScriptedOutcomes refreshOutcomes;

    QCoro::Task<> refresh() override { return refreshOutcomes.run(); }
    QCoro::Task<std::optional<Lumora::ParametersInfo>> getSettings() override { co_return std::nullopt; }
    QCoro::Task<> update(Lumora::ParametersInfo) override { co_return; }
};

// Counts clears; onClear lets a test note when one happens relative to other events.
class RecordingConversionCache final : public Lumora::VFSConversionCaching {
public:
    int clears = 0;
    std::function<void()> onClear;

    QCoro::Task<> clear() override
    {
        ++clears;
        if (onClear)
            onClear();
        co_return;
    }
    QCoro::Task<QUuid> beginConversion(qint32) override { co_return QUuid::createUuid(); }
    QCoro::Task<> finishConversion(qint32, QUuid) override { co_return; }
    QCoro::Task<bool> isConverting(qint32) override { co_return false; }
    QCoro::Task<> removeConversion(qint32) override { co_return; }
};

class RecordingSignalIntake final : public Lumora::SignalProcessing {
public:
    std::vector<QByteArray> received;

    void enqueue(const QByteArray &data) override { received.push_back(data); }
};

} // namespace LumoraTest
