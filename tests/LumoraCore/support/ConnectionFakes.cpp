/*
 * Fakes for the connection's collaborators: reloads run the outcomes a test scripted, clears and
 * incoming signals are recorded, and the remaining operations finish at once with an empty or
 * neutral result.
 */
#include "support/ConnectionFakes.h"

namespace LumoraTest {

QCoro::Task<> ScriptedCoherentCache::clearAndRefresh()
{
    return clearAndRefreshOutcomes.run();
}

QCoro::Task<> ScriptedSettingsCache::refresh()
{
    return refreshOutcomes.run();
}

QCoro::Task<std::optional<Lumora::ParametersInfo>> ScriptedSettingsCache::getSettings()
{
    co_return std::nullopt;
}

QCoro::Task<> ScriptedSettingsCache::update(Lumora::ParametersInfo)
{
    co_return;
}

QCoro::Task<> RecordingConversionCache::clear()
{
    ++clears;
    // The count is already raised when the callback runs. Calling an empty std::function would
    // throw, hence the test.
    if (onClear)
        onClear();
    co_return;
}

QCoro::Task<QUuid> RecordingConversionCache::beginConversion(qint32)
{
    // The id is new on each call and is not remembered, so isConverting stays false afterwards.
    co_return QUuid::createUuid();
}

QCoro::Task<> RecordingConversionCache::finishConversion(qint32, QUuid)
{
    co_return;
}

QCoro::Task<bool> RecordingConversionCache::isConverting(qint32)
{
    co_return false;
}

QCoro::Task<> RecordingConversionCache::removeConversion(qint32)
{
    co_return;
}

void RecordingSignalIntake::enqueue(const QByteArray &data)
{
    received.push_back(data);
}

} // namespace LumoraTest
