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

    QCoro::Task<QUuid> beginConversion(qint32 synchroDbId) override
    {
        events.append(QStringLiteral("begin(%1)").arg(synchroDbId));
        const QUuid token = QUuid::createUuid();
        open[synchroDbId].insert(token);
        co_return token;
    }
    QCoro::Task<> finishConversion(qint32 synchroDbId, QUuid token) override
    {
        events.append(QStringLiteral("finish(%1)").arg(synchroDbId));
        open[synchroDbId].remove(token);
        if (onFinish)
            onFinish();
        co_return;
    }
    QCoro::Task<bool> isConverting(qint32 synchroDbId) override { co_return converting(synchroDbId); }
    QCoro::Task<> removeConversion(qint32 synchroDbId) override
    {
        open.erase(synchroDbId);
        co_return;
    }
    QCoro::Task<> clear() override
    {
        open.clear();
        co_return;
    }

    bool converting(qint32 synchroDbId) const
    {
        const auto found = open.find(synchroDbId);
        return found != open.end() && !found->second.isEmpty();
    }
};

} // namespace LumoraTest
