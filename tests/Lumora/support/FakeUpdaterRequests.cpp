/*
 * Records updater requests and lets a test decide when and how they finish: skip and install wait
 * on the shared `release`, each version fetch on a OneShot of its own.
 */
#include "support/FakeUpdaterRequests.h"

#include <stdexcept>

namespace LumoraTest {

QCoro::Task<> FakeUpdaterRequests::skipVersion(QString version)
{
    sent << QStringLiteral("skipVersion(%1)").arg(version);
    if (!holdRequests)
        co_return;
    // The local copy ties this request to the current `release`; assigning a new one to the member
    // later leaves this wait untouched.
    const Platform::OneShot<> answer = release;
    co_await answer;
}

QCoro::Task<> FakeUpdaterRequests::startInstaller()
{
    sent << QStringLiteral("startInstaller");
    if (!holdRequests)
        co_return;
    const Platform::OneShot<> answer = release;
    co_await answer;
}

QCoro::Task<LMC::UpdateState> FakeUpdaterRequests::updaterState()
{
    ++stateRequests;
    if (!state)
        throw std::runtime_error("engine unreachable");
    co_return *state;
}

QCoro::Task<Lumora::VersionInfo> FakeUpdaterRequests::versionInfo(LMC::DistributionChannel channel)
{
    sent << QStringLiteral("versionInfo(%1)").arg(qint32(channel));
    versionFetches.append({channel, {}});
    // Copied out because later fetches append to the list and may move its entries while this one
    // waits.
    const Platform::OneShot<Lumora::VersionInfo> answer = versionFetches.constLast().answer;
    co_return co_await answer;
}

void FakeUpdaterRequests::answerVersion(qsizetype index, const QString &tag)
{
    Lumora::VersionInfo info;
    info.tag = tag;
    // Echoes the channel that was asked for, so answers given out of order still match their
    // fetch.
    info.channel = versionFetches.at(index).channel;
    versionFetches.at(index).answer.resolve(std::move(info));
}

void FakeUpdaterRequests::failRequests()
{
    release.fail(std::make_exception_ptr(std::runtime_error("engine unreachable")));
}

} // namespace LumoraTest
