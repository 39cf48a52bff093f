#pragma once

#include "Lumora/UI/MainWindow/ScreenServices/UpdaterRequesting.h"
#include "Platform/Async/OneShot.h"

#include <QList>
#include <QStringList>

#include <optional>

namespace LumoraTest {

// The engine's updater for screens: records every request in order, answers the state query with
// `state` (fails it when empty), holds the skip and install requests until `release` completes
// (unless `holdRequests` is false) and keeps each version fetch open until the test answers it.
class FakeUpdaterRequests final : public Lumora::UpdaterRequesting {
public:
    struct VersionFetch {
        LMC::DistributionChannel channel;
        Platform::OneShot<Lumora::VersionInfo> answer;
    };

    QStringList sent;
    std::optional<LMC::UpdateState> state = LMC::UpdateState{};
    int stateRequests = 0;
    bool holdRequests = true;
    Platform::OneShot<> release;
    QList<VersionFetch> versionFetches;

    QCoro::Task<> skipVersion(QString version) override;
    QCoro::Task<> startInstaller() override;
    QCoro::Task<LMC::UpdateState> updaterState() override;
    QCoro::Task<Lumora::VersionInfo> versionInfo(LMC::DistributionChannel channel) override;

    // Answers the fetch at `index` with a version tagged `tag`.
    void answerVersion(qsizetype index, const QString &tag);
    // Settles the held skip and install requests; a failure makes them throw.
    void releaseRequests() { release.resolve(); }
    void failRequests();
};

} // namespace LumoraTest
