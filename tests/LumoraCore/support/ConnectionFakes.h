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

    QCoro::Task<> clearAndRefresh() override;
};

class ScriptedSettingsCache final : public Lumora::SettingsCaching {
public:
    ScriptedOutcomes refreshOutcomes;

    QCoro::Task<> refresh() override;
    QCoro::Task<std::optional<Lumora::ParametersInfo>> getSettings() override;
    QCoro::Task<> update(Lumora::ParametersInfo) override;
};

// Counts clears; onClear lets a test note when one happens relative to other events.
class RecordingConversionCache final : public Lumora::VFSConversionCaching {
public:
    int clears = 0;
    std::function<void()> onClear;

    QCoro::Task<> clear() override;
    QCoro::Task<QUuid> beginConversion(qint32) override;
    QCoro::Task<> finishConversion(qint32, QUuid) override;
    QCoro::Task<bool> isConverting(qint32) override;
    QCoro::Task<> removeConversion(qint32) override;
};

class RecordingSignalIntake final : public Lumora::SignalProcessing {
public:
    std::vector<QByteArray> received;

    void enqueue(const QByteArray &data) override;
};

} // namespace LumoraTest
