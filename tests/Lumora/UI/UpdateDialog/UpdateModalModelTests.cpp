/*
 * Runs an update dialog model for version 3.6.1 against a fake updater whose skip and install
 * requests stay open until `release` is settled. An action on the model records a request in
 * `sent` and leaves it waiting; the test then resolves or fails `release`, drains the events so
 * the waiting code resumes, and reads the dismissed signal, the log and the captured reports.
 */
#include "Lumora/UI/MainWindow/ScreenServices/UpdaterRequesting.h"
#include "Lumora/UI/UpdateDialog/UpdateModalModel.h"
#include "Platform/Async/OneShot.h"
#include "Platform/Async/VirtualClock.h"
#include "support/FakeUpdaterRequests.h"
#include "support/ReportingContainer.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <stdexcept>

using namespace Lumora;

namespace {

struct UpdateModelFixture : ::testing::Test {
    // Members are built in this order: the model takes the updater and the container, and the spy
    // connects to the model, so each must come after what it uses.
    LumoraTest::ReportingContainer reporting;
    std::shared_ptr<LumoraTest::FakeUpdaterRequests> updater = std::make_shared<LumoraTest::FakeUpdaterRequests>();
    UpdateModalModel model{[] {
                               VersionInfo info;
                               info.tag = QStringLiteral("3.6.1");
                               return info;
                           }(),
                           updater, reporting.container};
    QSignalSpy dismissals{&model, &UpdateModalModel::dismissed};
};

} // namespace

TEST_F(UpdateModelFixture, ADoubleClickSendsOneRequestAndDismissesAfterIt)
{
    model.ignoreVersion();
    model.ignoreVersion();
    // The first request is still held here, so a different action is dropped just like the
    // repeated one.
    model.installNow();
    EXPECT_EQ(updater->sent, QStringList{QStringLiteral("skipVersion(3.6.1)")});
    EXPECT_TRUE(model.isRequestRunning());
    EXPECT_EQ(dismissals.count(), 0) << "dismissed only once the request has returned";

    updater->release.resolve();
    Platform::VirtualClock::drainEvents();
    EXPECT_EQ(dismissals.count(), 1);
    EXPECT_FALSE(model.isRequestRunning());
    EXPECT_TRUE(reporting.logMessages().filter(QStringLiteral("[LM] Failed")).isEmpty());
}

TEST_F(UpdateModelFixture, AFailureIsReportedLoggedOnceAndStillDismisses)
{
    struct Row {
        void (UpdateModalModel::*action)();
        const char *line;
        const char *report;
    };
    const std::vector<Row> rows = {
        {&UpdateModalModel::ignoreVersion, "[LM] Failed to skip version: engine unreachable",
         "[LM] Failed to skip version:"},
        {&UpdateModalModel::installNow, "[LM] Failed to start installer: engine unreachable",
         "[LM] Failed to start installer:"},
    };
    for (const auto &row : rows) {
        reporting.clear();
        dismissals.clear();
        // Set before the action, because the fake copies `release` when the request begins; the
        // one failed in the previous row is already settled and would not hold a new request.
        updater->release = Platform::OneShot<>();
        (model.*row.action)();
        updater->release.fail(std::make_exception_ptr(std::runtime_error("engine unreachable")));
        Platform::VirtualClock::drainEvents();
        EXPECT_EQ(reporting.logMessages().filter(QStringLiteral("[LM] Failed")),
                  QStringList{QString::fromUtf8(row.line)});
        std::lock_guard lock(reporting.client->mutex);
        int reports = 0;
        // Whole messages are compared: the log line ends in the exception text while the report
        // stops at the colon, so a report carrying that text would not count.
        for (const auto &capture : reporting.client->captures)
            if (capture.message == QString::fromUtf8(row.report))
                ++reports;
        EXPECT_EQ(reports, 1) << row.line;
        EXPECT_EQ(dismissals.count(), 1) << row.line;
    }
}

TEST_F(UpdateModelFixture, RemindLaterOnlyDismisses)
{
    model.remindLater();
    EXPECT_EQ(dismissals.count(), 1);
    EXPECT_TRUE(updater->sent.isEmpty());
}
