#pragma once

#include "LumoraCore/Logging/LogService.h"
#include "LumoraCore/support/RecordingFileWriter.h"
#include "LumoraCore/support/RecordingReporters.h"
#include "QuorvantixDI/SimpleResolver.h"

#include <QStringList>
#include <QTimeZone>

namespace LumoraTest {

// A container whose error reporting records what the code under test reports as unexpected.
// The logger's own copy of each report goes to a separate recorder, so reports() holds each
// report exactly once.
struct RecordedReports {
    RecordedReports()
    {
        container.store(QuorvantixDI::Factory::of<Platform::ErrorReportingClient>(
            [client = client](const auto &, auto &) { return client; }));
        container.store(QuorvantixDI::Factory::of<Lumora::LogService>([](const auto &, auto &) {
            return std::make_shared<Lumora::LogService>(
                Lumora::LogLineFormatter(QTimeZone(QByteArrayLiteral("UTC"))),
                std::make_unique<RecordingFileWriter>(std::make_shared<RecordedLines>()),
                std::make_shared<RecordingSentryLogReporter>(), &Lumora::LogService::currentDate,
                [] { return QStringLiteral("1"); }, Lumora::LogLevel::debug, true);
        }));
    }

    // What was reported since the last take, in order.
    QStringList take()
    {
        std::lock_guard lock(client->mutex);
        QStringList messages;
        for (const auto &capture : client->captures)
            messages.append(capture.message);
        client->captures.clear();
        return messages;
    }

    QuorvantixDI::SimpleResolver container;
    std::shared_ptr<RecordingErrorReportingClient> client = std::make_shared<RecordingErrorReportingClient>();
};

} // namespace LumoraTest
