#pragma once

#include "LumoraCore/ServerBridge/Cache/Protocols/VFSConversionCaching.h"

#include <QSet>
#include <QStringList>

#include <functional>
#include <map>

namespace LumoraTest {

// Counts the open conversions per synchronisation by token and records "begin(3)" and
// "finish(3)" in order.
class TrackingConversionCache final : public Lumora::VFSConversionCaching {
public:
    QStringList events;
    std::map<qint32, QSet<QUuid>> open;
    // Runs when a conversion is finished, before the caller goes on.
    std::function<void()> onFinish;

    QCoro::Task<QUuid> beginConversion(qint32 synchroDbId) override;
    QCoro::Task<> finishConversion(qint32 synchroDbId, QUuid token) override;
    QCoro::Task<bool> isConverting(qint32 synchroDbId) override;
    QCoro::Task<> removeConversion(qint32 synchroDbId) override;
    QCoro::Task<> clear() override;

    bool converting(qint32 synchroDbId) const;
};

} // namespace LumoraTest
