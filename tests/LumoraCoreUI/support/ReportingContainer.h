#pragma once

#include "LumoraCore/Logging/LogService.h"
#include "LumoraCore/Logging/SentryLogReporter.h"
#include "QuorvantixDI/SimpleResolver.h"
#include "support/RecordingFileWriter.h"
#include "support/RecordingReporters.h"

#include <QStringList>
#include <QTimeZone>

namespace LumoraTest {

// A container whose logger and error-reporting client record what the models report.
struct ReportingContainer {
    ReportingContainer()
    {
        container.store(QuorvantixDI::Factory::of<Platform::ErrorReportingClient>(
            [client = client](const auto &, auto &) { return client; }));
        container.store(QuorvantixDI::Factory::of<Lumora::LogService>([client = client, lines = lines](const auto &,
                                                                                                       auto &) {
            return std::make_shared<Lumora::LogService>(
                Lumora::LogLineFormatter(QTimeZone(QByteArrayLiteral("UTC"))),
                std::make_unique<RecordingFileWriter>(lines), std::make_shared<Lumora::SentryLogReporter>(client),
                &Lumora::LogService::currentDate, [] { return QStringLiteral("1"); }, Lumora::LogLevel::debug, true);
        }));
    }

    // The texts handed to ReportHelper, in order: its own captures carry no level (the logger's
    // error line is captured a second time, at error level).
    QStringList reports()
    {
        std::lock_guard lock(client->mutex);
        QStringList messages;
        for (const auto &capture : client->captures) {
            if (!capture.scope.level)
                messages << capture.message;
        }
        return messages;
    }

    // Every log line's message, from the breadcrumbs each line leaves.
    QStringList logMessages()
    {
        std::lock_guard lock(client->mutex);
        QStringList messages;
        for (const auto &breadcrumb : client->breadcrumbs)
            messages << breadcrumb.message;
        return messages;
    }

    // The reports since the last take (or clear), in order.
    QStringList take()
    {
        const QStringList taken = reports();
        clear();
        return taken;
    }

    void clear()
    {
        std::lock_guard lock(client->mutex);
        client->captures.clear();
        client->breadcrumbs.clear();
    }

    std::shared_ptr<RecordingErrorReportingClient> client = std::make_shared<RecordingErrorReportingClient>();
    std::shared_ptr<RecordedLines> lines = std::make_shared<RecordedLines>();
    QuorvantixDI::SimpleResolver container;
};

} // namespace LumoraTest
