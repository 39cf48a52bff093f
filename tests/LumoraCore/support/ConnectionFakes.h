#pragma once

#include "LumoraCore/ServerBridge/Cache/Protocols/VFSConversionCaching.h"
#include "LumoraCore/ServerBridge/Cache/SettingsCaching.h"
#include "LumoraCore/ServerBridge/Signal/SignalProcessing.h"
#include "support/NullCoherentCache.h"
#include "support/ScriptedOutcomes.h"

#include <functional>
#include <vector>

namespace LumoraTest {

// A coherent cache whose reload does what the test scripted; nothing else of it is used by the
// connection.
class ScriptedCoherentCache : public NullCoherentCache {
public:
    ScriptedOutcomes clearAndRefreshOutcomes;

    QCoro::Task<> clearAndRefresh() override { return clearAndRefreshOutcomes.run(); }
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
