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
    ReportingContainer();

    // The texts handed to ReportHelper, in order: its own captures carry no level (the logger's
    // error line is captured a second time, at error level).
    QStringList reports();

    // Every log line's message, from the breadcrumbs each line leaves.
    QStringList logMessages();

    // The reports since the last take (or clear), in order.
    QStringList take();

    void clear();

    std::shared_ptr<RecordingErrorReportingClient> client = std::make_shared<RecordingErrorReportingClient>();
    std::shared_ptr<RecordedLines> lines = std::make_shared<RecordedLines>();
    QuorvantixDI::SimpleResolver container;
};

} // namespace LumoraTest
